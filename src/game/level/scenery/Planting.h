#pragma once

#include "game/level/scenery/FloorPlan.h"

namespace game {

/// Something that the theme's growth has put down.
struct Plant {
    Placement placement;
    float scale = 1;
};

/// Strews the theme's growth, clear of trails and of what is `taken`. The same plan always gets the same plants.
std::vector<Plant> PlantGrowth(const FloorPlan& plan, std::vector<Footprint> taken);

} // namespace game
