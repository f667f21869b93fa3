/*
 * Builds the colliders, room markers and no-disguise zones of a segment from its plan, and its
 * looks where there is a graphics device. One set of footprints runs through it all: walls and
 * furniture become solids, and these join the clearings and doorways as zones. Dress gets the
 * solids for shading and the whole list to keep plants away.
 */
#include "game/level/scenery/Scenery.h"

#include "engine/render/Graphics.h"
#include "game/level/scenery/Dressing.h"
#include "game/level/scenery/Landmarks.h"
#include "game/views/LevelView.h"

namespace game {
namespace {

const DataTypes<Scenery> kDataTypes;

/// Metres. Far above what is drawn, so that nobody sees or walks over a wall.
constexpr float kSolidHeight = 3;
constexpr float kFloorThickness = 0.5f;

} // namespace

// The walls are laid out just so that whatever their constructor rejects comes up here and not
// first in Awake.
void Scenery::Validate() const {
    _plan.Validate();
    [[maybe_unused]] const Walls checked(_plan);
}

void Scenery::Awake() {
    LevelView::Contents& level = Owner().RequireComponent<LevelView>().Edit();
    for (const Room& room : _plan.rooms) {
        const Footprint floor{{room.area.Center()}, room.area.Size()};
        AddBox("Floor", "Floor", floor, -kFloorThickness, 0);

        // Only its bounds are ever read, so no query or trigger should meet it.
        BoxCollider& box = AddBox("Room", "Default", floor, -kFloorThickness, kFloorThickness);
        box.SetEnabled(false);
        RoomCollider& marker = box.Owner().AddComponent<RoomCollider>();
        // The index is read before the marker is added, so it equals the marker's position in the
        // list.
        marker.SetRoomColliderData({box, static_cast<int>(level.levelColliders.size())});
        level.levelColliders.emplace_back(marker);
    }

    const Walls walls(_plan);
    std::vector<Footprint> solids;
    for (const Walls::Stretch& stretch : walls.stretches)
        AddBox("Wall", "Walls", solids.emplace_back(stretch.GetFootprint()), 0, kSolidHeight);
    // Furniture whose template has no footprint marker gets no collider, zone or shade at its
    // foot.
    for (const Placement& placement : _plan.furniture)
        if (const auto footprint = FootprintOf(placement))
            AddBox(placement.piece, "Furniture", solids.emplace_back(*footprint), 0, kSolidHeight);

    // The zones that the segment lists itself, such as the floor seen behind the character in the menu, are already
    // zones; they keep the strewn plants off as well.
    std::vector<Footprint> listed;
    // Has to run before new zones are added to this same list, or they would be picked up as well.
    // The boxes may sit anywhere, so center and yaw are brought into the owner's space.
    for (const Ref<BoxCollider>& zone : level.nonSpawnableZones) {
        const SceneObject& box = zone->Owner();
        listed.push_back({{OnPlan(Owner().InverseTransformPoint(box.TransformPoint(zone->Center()))),
                           EulerAngles(glm::inverse(Owner().Rotation()) * box.Rotation()).y},
                          OnPlan(zone->Size() * box.LocalScale())});
    }

    std::vector<Footprint> taken = Owner().RequireComponent<Landmarks>().Clearings();
    taken.insert(taken.end(), solids.begin(), solids.end());
    for (const Vector2& doorway : _plan.doorways)
        taken.push_back({{doorway}, Vector2(kDoorwayWidth * 0.75f)});
    for (const Footprint& footprint : taken)
        level.nonSpawnableZones.emplace_back(AddBox("NoDisguise", "NoDisguise", footprint, 0, kSolidHeight))
            ->SetTrigger(true);

    // Joined only now, after the zones are made, so that no second zone is laid over a listed one.
    taken.insert(taken.end(), listed.begin(), listed.end());
    if (Use<Graphics>().HasDevice())
        Dress(Owner().AddChild("Looks"), _plan, walls, solids, std::move(taken));
}

// The object's scale carries the dimensions and the collider keeps its default size. A floor from
// -0.5 to 0 is centred at -0.25 with a height of 0.5.
BoxCollider& Scenery::AddBox(std::string name, std::string_view layer, const Footprint& footprint, float bottom,
                             float top) {
    SceneObject& object = Owner().AddChild(std::move(name));
    object.SetLayer(LayerNamed(layer));
    object.SetLocalPose(OnFloor(footprint.spot.place, (bottom + top) / 2), Euler(0, footprint.spot.yaw, 0),
                        OnFloor(footprint.size, top - bottom));
    return object.AddComponent<BoxCollider>();
}

// Reads the marker from the template, so no copy is needed. Its offset turns with the piece: 1 m
// along x, for a piece at (5, 5) with yaw 180, puts the middle at (4, 5). The marker's own
// rotation is not used.
std::optional<Footprint> Scenery::FootprintOf(const Placement& placement) const {
    const SceneObject* marker = LoadTemplate(_plan.theme->PathOf(placement.piece))->Find("Footprint");
    if (!marker)
        return std::nullopt;
    const auto [place, yaw] = placement.spot;
    return Footprint{{place + OnPlan(Euler(0, yaw, 0) * marker->LocalPosition()), yaw}, OnPlan(marker->LocalScale())};
}

} // namespace game
