#include "game/level/scenery/Scenery.h"

#include "engine/render/MergedGeometry.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/scenery/Planting.h"
#include "game/level/scenery/Terrain.h"
#include "game/level/scenery/Walls.h"

namespace game {
namespace {

const DataTypes<Scenery> kDataTypes;

/// Metres. Far above what is drawn, so that nobody sees or walks over a wall.
constexpr float kSolidHeight = 3;
constexpr float kFloorThickness = 0.5f;
constexpr float kWallSectionLength = 2;

} // namespace

void Scenery::Validate() const {
    _plan.Validate();
    [[maybe_unused]] const Walls checked(_plan);
}

void Scenery::Awake() {
    for (const Room& room : _plan.rooms)
        AddBox("Floor", "Floor", {{room.area.Center()}, room.area.Size()}, -kFloorThickness, 0);

    const Walls walls(_plan);
    for (const Walls::Stretch& stretch : walls.stretches)
        AddSolid("Wall", "Walls", stretch.GetFootprint());
    for (const Vector2& doorway : _plan.doorways)
        AddNoDisguiseZone({{doorway}, Vector2(kDoorwayWidth * 0.75f)});
    for (const Placement& placement : _plan.furniture)
        if (const auto footprint = FootprintOf(placement))
            AddSolid(placement.piece, "Furniture", *footprint);

    if (Use<Graphics>().HasDevice())
        ShowAll();
}

void Scenery::ShowAll() {
    _looks = Owner().AddChild("Looks");
    ShowWalls();

    std::vector<Footprint> taken;
    for (const Ref<BoxCollider>& zone : NoDisguiseZones()) {
        const Vector3 center = Owner().InverseTransformPoint(zone->Owner().Position()),
                      size = zone->Owner().WorldScale();
        taken.push_back({{{center.x, center.z}, Yaw(zone->Owner().Forward())}, {size.x, size.z}});
    }
    for (const auto* list : {&_plan.furniture, &_plan.surroundings}) {
        for (const Placement& placement : *list) {
            Show(placement);
            const Vector3 size = Model(placement.piece).GetComponentInChildren<MeshRenderer>()->WorldBounds().Size();
            taken.push_back({placement.spot, {size.x, size.z}});
        }
    }
    for (const Plant& plant : PlantGrowth(_plan, std::move(taken)))
        Show(plant.placement, Vector3(plant.scale));

    MeshRenderer& terrain = _looks->AddChild("Terrain").AddComponent<MeshRenderer>();
    terrain.SetMesh(BuildTerrain(_plan, _solids, _lamps));
    terrain.SetCastsShadows(false);
    _looks->AddComponent<MergedGeometry>();
}

std::vector<Ref<BoxCollider>> Scenery::NoDisguiseZones() const {
    std::vector<Ref<BoxCollider>> zones;
    for (BoxCollider* box : Owner().GetComponentsInChildren<BoxCollider>())
        if (box->Owner().Layer() == LayerNamed("NoDisguise"))
            zones.emplace_back(*box);
    return zones;
}

void Scenery::AddNoDisguiseZone(const Footprint& footprint) {
    AddBox("NoDisguise", "NoDisguise", footprint, 0, kSolidHeight).SetTrigger(true);
}

const SceneObject& Scenery::Model(const std::string& piece) const {
    return *LoadTemplate(_plan.theme->PathOf(piece));
}

std::optional<Footprint> Scenery::FootprintOf(const Placement& placement) const {
    const SceneObject* marker = Model(placement.piece).Find("Footprint");
    if (!marker)
        return std::nullopt;
    const Vector3 offset = Euler(0, placement.spot.yaw, 0) * marker->LocalPosition();
    const Vector3 size = marker->LocalScale();
    return Footprint{{placement.spot.place + Vector2(offset.x, offset.z), placement.spot.yaw}, {size.x, size.z}};
}

BoxCollider& Scenery::AddBox(std::string name, std::string_view layer, const Footprint& footprint, float bottom,
                             float top) {
    SceneObject& object = Owner().AddChild(std::move(name));
    object.SetLayer(LayerNamed(layer));
    object.SetLocalPose(OnFloor(footprint.spot.place, (bottom + top) / 2), Euler(0, footprint.spot.yaw, 0),
                        OnFloor(footprint.size, top - bottom));
    return object.AddComponent<BoxCollider>();
}

void Scenery::AddSolid(std::string name, std::string_view layer, const Footprint& footprint) {
    AddBox(std::move(name), layer, footprint, 0, kSolidHeight);
    AddNoDisguiseZone(footprint);
    _solids.push_back(footprint);
}

void Scenery::ShowWalls() {
    const Walls walls(_plan);
    for (const Walls::Stretch& stretch : walls.stretches) {
        const std::vector<Vector2> joints = PointsAlong(std::array{stretch.from, stretch.to}, kWallSectionLength);
        for (std::size_t end = 1; end < joints.size(); ++end) {
            const Spot middle{(joints[end - 1] + joints[end]) / 2.0f, stretch.GetFootprint().spot.yaw};
            Show({stretch.piece, middle}, {Distance(joints[end - 1], joints[end]) / kWallSectionLength, 1, 1});
        }
    }
    for (const Vector2& post : walls.posts)
        Show({"post", {post}});
}

void Scenery::Show(const Placement& placement, Vector3 scale) {
    const Spot& spot = placement.spot;
    if (std::ranges::count(_plan.theme->lamps, placement.piece))
        _lamps.push_back(spot.place);
    const float height = _plan.RoomAt(spot.place) ? 0 : kLandHeight;
    Instantiate(*Model(placement.piece).Find("Mesh"), _looks.Get())
        ->SetLocalPose(OnFloor(spot.place, height), Euler(0, spot.yaw, 0), scale);
}

} // namespace game
