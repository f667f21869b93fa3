#pragma once

#include "engine/../game/flow/AppStates.h"
