#pragma once

#include "game/level/scenery/FloorPlan.h"

namespace game {

/// Turns a segment's short lists of places into marker objects when it wakes, and lists them in its LevelView.
class Landmarks final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The floor that no disguise or plant may take: around its own places, the actors' and the delivery zone.
    std::vector<Footprint> Clearings() const;

private:
    void Awake() override;

    template <class Marker, class... Args>
    Marker& Mark(std::string name, Spot spot, float height, Args... args);

    std::vector<Spot> _keys;
    std::vector<std::vector<Vector2>> _coinTrails;
    std::vector<Spot> _decoys;
    std::vector<Spot> _cameras;
};

} // namespace game
