#pragma once

#include "engine/physics/Collider.h"
#include "game/level/scenery/Walls.h"

namespace game {

/// Builds a segment's floor plan below its object when it wakes: colliders, the room boxes and no-disguise zones of
/// its LevelView and, if there is a display, everything to look at.
class Scenery final : public Component {
public:
    void Describe(Fields& fields) override { _plan.Describe(fields); }
    void Validate() const override;

    /// What it builds as it wakes, so that a segment can be checked before.
    const FloorPlan& Plan() const { return _plan; }

private:
    void Awake() override;

    BoxCollider& AddBox(std::string name, std::string_view layer, const Footprint& footprint, float bottom, float top);
    std::optional<Footprint> FootprintOf(const Placement& placement) const;

    FloorPlan _plan;
};

} // namespace game
