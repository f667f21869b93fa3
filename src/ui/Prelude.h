#pragma once

#include "game/Prelude.h"

namespace services {}

namespace ui {
using namespace game;
using namespace services;
} // namespace ui
