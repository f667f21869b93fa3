/*
 * Makes marker objects for the keys, coins, decoys and cameras of a segment and adds them to the
 * lists of its LevelView. Apart from that, it answers which patches of floor must stay clear,
 * which Scenery asks for while it builds. Places in the data are relative to the owner, as are the
 * markers made from them.
 */
#include "game/level/scenery/Landmarks.h"

#include "game/settings/Limits.h"
#include "game/views/LevelView.h"

namespace game {
namespace {

const DataTypes<Landmarks> kDataTypes;

constexpr float kCoinSpacing = 1.5f;
/// Metres. A camera measures its cone in three dimensions, to the target's feet, so it has to be near the floor.
constexpr float kCameraHeight = 0.3f;
constexpr Vector2 kClearing{0.9f};
constexpr Vector2 kDeliveryClearing{2.8f};

} // namespace

void Landmarks::Describe(Fields& fields) {
    fields("keys", _keys);
    fields("coinTrails", _coinTrails, limits::kPlace);
    fields("decoys", _decoys);
    fields("cameras", _cameras);
}

// The level's points are turned from world positions into the owner's space and get yaw 0, so
// their squares stand along its axes. Its own places come from the data and not from the markers,
// so the answer does not wait for Awake. Coin trails add no clearing.
std::vector<Footprint> Landmarks::Clearings() const {
    const auto spotOf = [this](const SceneObject& object) {
        return Spot{OnPlan(Owner().InverseTransformPoint(object.Position()))};
    };
    const LevelView& level = Owner().RequireComponent<LevelView>();
    std::vector<Footprint> clearings{{spotOf(level.GetBonusReceiverZoneView()->Transform()), kDeliveryClearing}};
    for (const LevelPoints* points : {&level.PlayerSpawnPoints(), &level.PlayerWaitingPoints(),
                                      &level.BotSpawningPoints(), &level.HunterSpawnPoints()})
        for (const Ref<SceneObject>& point : *points)
            clearings.push_back({spotOf(*point), kClearing});
    for (const auto* spots : {&_keys, &_decoys, &_cameras})
        for (const Spot& spot : *spots)
            clearings.push_back({spot, kClearing});
    return clearings;
}

// Makes a child of the owner, posed in its space; `args` go on to the marker component.
template <class Marker, class... Args>
Marker& Landmarks::Mark(std::string name, Spot spot, float height, Args... args) {
    SceneObject& object = Owner().AddChild(std::move(name));
    object.SetLocalPose(OnFloor(spot.place, height), Euler(0, spot.yaw, 0), kOne);
    return object.AddComponent<Marker>(args...);
}

void Landmarks::Awake() {
    LevelView::Contents& level = Owner().RequireComponent<LevelView>().Edit();
    for (const Spot& key : _keys)
        level.keysSpawnPoints.emplace_back(
            Mark<CollectableItemSpawnPoint>("KeyPoint", key, 0, ECollectableType::Key).Owner());
    // A trail of one 4 m leg gets four coins, 1.33 m apart.
    for (const std::vector<Vector2>& trail : _coinTrails)
        for (const Vector2& coin : PointsAlong(trail, kCoinSpacing))
            level.coinsSpawnPoints.emplace_back(Mark<CollectableItemSpawnPoint>("CoinPoint", {coin}, 0).Owner());
    for (const Spot& decoy : _decoys)
        level.decoysSpawnPoints.emplace_back(Mark<DecoySpawnPoint>("DecoyPoint", decoy, 0).Owner());
    // This list takes the marker component itself, where the ones above take its object.
    for (const Spot& camera : _cameras)
        level.staticDetectingCamerasPoints.emplace_back(
            Mark<StaticDetectingCameraPoint>("CameraPoint", camera, kCameraHeight));
}

} // namespace game
