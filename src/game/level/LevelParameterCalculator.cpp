/*
 * Sorts a level's room boxes by floor area and draws random points from them. CashLevel must run
 * first; after that each draw picks a box in the current room and then a place within its bounds.
 * The room changes when a caller moves the turn on, not with the draw.
 */
#include "game/level/LevelParameterCalculator.h"

#include "engine/physics/Collider.h"
#include "framework/utilities/RandomProvider.h"
#include "game/views/LevelView.h"

namespace game {

void LevelParameterCalculator::CashLevel(const ILevelView& levelView) {
    _rooms.clear();
    for (const Ref<RoomCollider>& collider : levelView.RoomColliders()) {
        const int room = collider->GetRoomColliderData().roomID;
        if (room < 0)
            continue;
        // Grows to fit the highest id seen, so ids may come in any order and a gap leaves an empty
        // room.
        _rooms.resize(std::max(RoomsCount(), room + 1));
        const Vector3 scale = collider->Owner().LocalScale();
        const float area = scale.x * scale.z; // Stands in for its share until the room is whole.
        _rooms[room].insert(std::ranges::upper_bound(_rooms[room], area, {}, &Box::share), {collider, area});
    }
    if (_rooms.empty())
        throw Error("The level {} has no rooms", levelView.RootObject().Name());

    for (std::vector<Box>& room : _rooms) {
        float area = 0;
        for (const Box& box : room)
            area += box.share;
        // Boxes of 2 by 3 and 6 by 3 have areas 6 and 18, and so shares of 25 and 75.
        for (Box& box : room)
            box.share = box.share / area * 100;
    }
}

Vector3 LevelParameterCalculator::GetRandomPointInsideLevel() {
    if (_rooms.empty())
        throw Error("No level has been cached");
    // The turn counts up without limit and outlasts a level, so it is wrapped to the present
    // number of rooms before use.
    _roomIDForPoint %= RoomsCount();
    ChooseBox(_rooms[_roomIDForPoint]);
    return {_randomProvider.Range(_bounds.min.x, _bounds.max.x), _bounds.Center().y,
            _randomProvider.Range(_bounds.min.z, _bounds.max.z)};
}

// Each share is held against the roll by itself, not as a running total, which favours the largest box.
void LevelParameterCalculator::ChooseBox(const std::vector<Box>& room) {
    if (room.empty())
        return;
    const auto roll = static_cast<float>(_randomProvider.Range(0, 101));
    // With shares 25 and 75, a roll of 20 finds the first box and 40 the second. A roll of 90 is
    // cut to 75; uncut, the search would run past the end.
    const Box& chosen = *std::ranges::lower_bound(room, std::min(roll, room.back().share), {}, &Box::share);
    if (const Ref<BoxCollider> box = chosen.collider->GetRoomColliderData().boxCollider)
        _bounds = box->WorldBounds();
    else
        LogWarning("(RoomColliderData.BoxCollider == null)");
}

} // namespace game
