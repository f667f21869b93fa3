#pragma once

#include "game/Prelude.h"

namespace game {

/// A chosen place in a level. All zero stands for none.
struct PointData {
    Vector3 position = kZero;
    int roomID = 0;
};

} // namespace game
