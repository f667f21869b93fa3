#pragma once

// clang-format off: the space after the hash is what this file tests.
#  include "game/flow/AppStates.h"
// clang-format on
