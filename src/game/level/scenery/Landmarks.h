#pragma once

#include "game/level/scenery/FloorPlan.h"

namespace game {

/// Turns a segment's short lists of places into marker objects when it wakes.
class Landmarks final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Spot> _keys;
    std::vector<std::vector<Vector2>> _coinTrails;
    std::vector<Spot> _decoys;
    std::vector<Spot> _cameras;
};

} // namespace game
