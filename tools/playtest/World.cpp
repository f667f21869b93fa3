/*
 * Answers what is on the level by asking the session's root scope for the game's holders again on
 * every call, so nothing is remembered between frames. A model counts when it has a view, and an
 * object when it is an active direct child of the level's root. Without that root, the queries for
 * places give an empty result.
 */
#include "playtest/World.h"

#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/GameProcessModel.h"
#include "game/models/LevelModel.h"
#include "game/views/BonusView.h"
#include "game/views/CoinView.h"
#include "game/views/DecoyView.h"
#include "game/views/OrdinaryItemView.h"

namespace playtest {
namespace {

// The pointer is borrowed from the holder's shared_ptr, so ask again after a frame rather than
// keep it.
template <class Model>
Model* IfOnLevel(const std::shared_ptr<Model>& model) {
    return model && model->View() ? model.get() : nullptr;
}

/// Of the things that stand on the level itself, rather than being carried.
template <class View, class Keep>
Places PlacesOf(const SceneObject* level, Keep keep) {
    // Children of children are not searched, so a thing parented to a character is not found. keep
    // runs last, on a view known to exist.
    Places places;
    if (level)
        for (const SceneObject* object : level->Children())
            if (const View* view = object->GetComponent<View>(); view && object->IsActive() && keep(*view))
                places.push_back(object->Position());
    return places;
}

constexpr auto kEvery = [](const auto&) { return true; };

} // namespace

World::World(const Session& session) : _session(session) {
    // The result is dropped: Resolve throws if the root scope has no such model, so construction
    // fails rather than a later query.
    Get<IGameStateModel>();
}

EGameState World::State() const {
    return Get<IGameStateModel>().State().Value();
}

std::string World::Segment() const {
    return LevelRoot() ? Get<ILevelDataHolder>().LevelSegmentInfo().View->Owner().Name() : "";
}

IPlayerModel* World::Player() const {
    return IfOnLevel(Get<IPlayerDataHolder>().PlayerModel());
}

IHunterModel* World::Hunter() const {
    return IfOnLevel(Get<IHunterDataHolder>().HunterModel());
}

std::vector<IHidingBotModel*> World::Bots() const {
    std::vector<IHidingBotModel*> bots;
    for (const auto& bot : Get<IHidingBotDataHolder>().HidingBotModels())
        if (IfOnLevel(bot))
            bots.push_back(bot.get());
    return bots;
}

SceneObject* World::Steered() const {
    // The player wins if both have a view.
    if (Player())
        return &Player()->View()->Transform();
    return Hunter() ? &Hunter()->View()->Transform() : nullptr;
}

std::vector<const DetectionCameraInfo*> World::Cameras() const {
    auto& holder = Get<IDetectionCamerasDataHolder>();
    std::vector<const DetectionCameraInfo*> cameras;
    for (const auto* models : {&holder.DetectionHuntersCamerasModels(), &holder.DetectionStaticCamerasModels()})
        for (const auto& camera : *models)
            if (IfOnLevel(camera))
                cameras.push_back(&camera->Info());
    return cameras;
}

Places World::Items() const {
    return PlacesOf<OrdinaryItemView>(LevelRoot(), [](const auto& item) { return !item.IsFounded(); });
}

Places World::Keys() const {
    return PlacesOf<BonusView>(LevelRoot(), kEvery);
}

Places World::Coins() const {
    // A coin whose collider is off is left out even while its object is active.
    return PlacesOf<CoinView>(LevelRoot(), [](const auto& coin) { return coin.GetBoxCollider().IsEnabled(); });
}

Places World::Decoys() const {
    return PlacesOf<DecoyView>(LevelRoot(), kEvery);
}

std::optional<Vector3> World::Zone() const {
    if (!LevelRoot())
        return std::nullopt;
    return Get<ILevelDataHolder>().LevelModel()->GetBonusReceiverZoneView()->Transform().Position();
}

SceneObject* World::LevelRoot() const {
    const auto& levels = Get<ILevelDataHolder>();
    // The model is tested before its view, and the root is asked for only when both exist.
    return levels.LevelModel() && levels.LevelModel()->GetLevelView() ? &levels.LevelRoot() : nullptr;
}

} // namespace playtest
