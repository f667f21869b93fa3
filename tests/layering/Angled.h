#pragma once

#include <game/flow/AppStates.h>
