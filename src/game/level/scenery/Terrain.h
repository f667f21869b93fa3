#pragma once

#include "engine/render/Mesh.h"
#include "game/level/scenery/FloorPlan.h"

namespace game {

/// Metres. The land lies a little below the floors, with the ponds in between.
inline constexpr float kLandHeight = -0.04f;

/// All that is flat: floors, trails, ponds and the land out to the horizon, shaded at the foot of the `solids`
/// and lit around the `lamps`.
std::shared_ptr<Mesh> BuildTerrain(const FloorPlan& plan, std::span<const Footprint> solids,
                                   std::span<const Vector2> lamps);

} // namespace game
