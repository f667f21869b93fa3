#pragma once

#include "game/Prelude.h"

namespace ui {}

namespace play {
using namespace game;
using namespace ui;
} // namespace play
