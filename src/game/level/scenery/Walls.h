#pragma once

#include "game/level/scenery/FloorPlan.h"

namespace game {

/// A plan's walls, cut at its doorways.
struct Walls {
    /// An unbroken straight length. Its footprint's x runs along it.
    struct Stretch {
        std::string piece;
        Vector2 from, to;

        Footprint GetFootprint() const;
    };

    /// Throws for a doorway that is in no wall or too near a corner.
    explicit Walls(const FloorPlan& plan);

    std::vector<Stretch> stretches;
    std::vector<Vector2> posts; ///< At the ends of the stretches, each place once.

private:
    void AddStretch(const std::string& piece, Vector2 from, Vector2 to);
};

inline constexpr float kDoorwayWidth = 2.8f; ///< Metres between the middles of its posts.

} // namespace game
