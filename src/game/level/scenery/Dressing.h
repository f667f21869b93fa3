#pragma once

#include "game/level/scenery/Walls.h"

namespace game {

/// Fills an empty object with all that is seen of a plan, merged into a few draws. The floor is shaded at the foot of
/// the `solids`, and nothing grows on what is `taken`.
void Dress(SceneObject& root, const FloorPlan& plan, const Walls& walls, std::span<const Footprint> solids,
           std::vector<Footprint> taken);

} // namespace game
