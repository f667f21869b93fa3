/*
 * Ties the fields of a level's markers to their names in the data, and adjusts the menu camera's
 * target when it wakes. Markers that are mere tags have no fields, so they appear in the type list
 * alone.
 */
#include "game/views/LevelMarkers.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

namespace {

const DataTypes<BotSpawnPoint, DecoySpawnPoint, HunterSpawnPoint, PlayerSpawnPoint, PlayerWaitingPoint,
                CollectableItemSpawnPoint, StaticDetectingCameraPoint, CameraPositionView, RoomCollider,
                MenuCameraTargetPoint, SpawnStackCameraDebug, NavMeshPathFinderView>
    kDataTypes;

constexpr float kMenuTargetYOffset = 0.1f;
constexpr float kMenuTargetPitch = -36;

} // namespace

void CollectableItemSpawnPoint::Describe(Fields& fields) {
    fields("collectableType", _collectableType);
}

void StaticDetectingCameraPoint::Describe(Fields& fields) {
    fields("modelTransform", _modelTransform);
}

void CameraPositionView::Describe(Fields& fields) {
    fields.Required("virtualCamera", _virtualCamera);
    fields.Required("state", _state);
}

void RoomColliderData::Describe(Fields& fields) {
    fields.Required("BoxCollider", boxCollider);
    // The default, 0, is a real room too, so it cannot mark a box that has none.
    fields("RoomID", roomID, limits::kCount);
}

void RoomCollider::Describe(Fields& fields) {
    fields.Required("roomColliderData", _roomColliderData);
}

// A target at height 1 with angles (10, 90, 0) ends at height 1.1 with (-36, 90, 0). The pitch is
// replaced but the lift is added, so running this twice would raise it twice.
void MenuCameraTargetPoint::Awake() {
    const Vector3 angles = EulerAngles(Owner().Rotation());
    Owner().SetPosition(Owner().Position() + kUp * kMenuTargetYOffset);
    Owner().SetRotation(Euler(kMenuTargetPitch, angles.y, angles.z));
}

void SpawnStackCameraDebug::Describe(Fields& fields) {
    fields("virtualCamera", _virtualCamera);
    fields("targets", _targets);
    fields("obstacles", _obstacles);
}

void NavMeshPathFinderView::Describe(Fields& fields) {
    fields("navMeshAgent", _navMeshAgent);
}

} // namespace game
