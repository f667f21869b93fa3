#pragma once

#include "engine/physics/Collider.h"
#include "game/level/scenery/FloorPlan.h"

namespace game {

/// Builds a segment's floor plan below its object when it wakes: colliders, no-disguise zones and, if there is a
/// display, everything to look at.
class Scenery final : public Component {
public:
    void Describe(Fields& fields) override { _plan.Describe(fields); }
    void Validate() const override;

    const FloorPlan& Plan() const { return _plan; }
    /// Its own and any others below its object.
    std::vector<Ref<BoxCollider>> NoDisguiseZones() const;
    void AddNoDisguiseZone(const Footprint& footprint);

private:
    void Awake() override;

    const SceneObject& Model(const std::string& piece) const;
    std::optional<Footprint> FootprintOf(const Placement& placement) const;
    BoxCollider& AddBox(std::string name, std::string_view layer, const Footprint& footprint, float bottom, float top);
    void AddSolid(std::string name, std::string_view layer, const Footprint& footprint);
    void ShowAll();
    void ShowWalls();
    void Show(const Placement& placement, Vector3 scale = kOne);

    FloorPlan _plan;
    std::vector<Footprint> _solids;
    std::vector<Vector2> _lamps;
    Ref<SceneObject> _looks;
};

} // namespace game
