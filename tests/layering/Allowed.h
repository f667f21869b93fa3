#pragma once

#include "Quoted.h"
#include "engine/core/Engine.h"

#include <vector>
