#pragma once

#include "game/Prelude.h"

namespace platform {}

namespace services {
using namespace game;
using namespace platform;
} // namespace services
