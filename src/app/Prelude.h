#pragma once

#include "game/Prelude.h"

namespace services {}
namespace ui {}
namespace play {}

namespace app {
using namespace game;
using namespace services;
using namespace ui;
using namespace play;
} // namespace app
