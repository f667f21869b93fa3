/*
 * Builds a playable level step by step: clears the old one, spawns the next segment, scatters
 * ordinary items and places the player. The spawn step feeds the others: it fills the level
 * holder, caches the rooms, bakes the navigation mesh and sets up the path finder. Item placement
 * draws on all of these, so it must wait until the spawn task has finished. The player's step
 * needs the level model and its root.
 */
#include "game/level/LevelConfigurationServices.h"

#include "engine/async/Wait.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/holders/RoomDataHolder.h"
#include "game/level/DisguisingObjectPositionFindingUtils.h"
#include "game/level/LevelParameterCalculator.h"
#include "game/level/NavMeshPathFinder.h"
#include "game/models/HunterGoalModel.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "game/models/PointData.h"
#include "game/saves/ProfileState.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/views/LevelView.h"
#include "game/views/OrdinaryItemView.h"
#include "game/views/PlayerView.h"

namespace game {

namespace {

// A level fills in its lists as it wakes, so they cannot be checked when its file is read.
void RequirePoints(const ILevelView& level, int bots) {
    // Compares signed sizes with a signed minimum. The key goes into the message, so that the
    // short list can be found in the level's data.
    const auto require = [&](const LevelPoints& points, int least, std::string_view key) {
        if (std::ssize(points) < least)
            throw Error("The level {} needs at least {} in {}", level.RootObject().Name(), least, key);
    };
    require(level.PlayerSpawnPoints(), 1, "playerSpawningPoints");
    require(level.PlayerWaitingPoints(), 1, "playerWaitingPoints");
    require(level.HunterSpawnPoints(), 1, "hunterSpawnPoints");
    require(level.BotSpawningPoints(), bots, "botBotSpawningPoints");
}

} // namespace

Task<> ClearDataHolders::OnStateEnter() {
    // The root is destroyed before the resets run, while the holder can still name it. On the
    // first run there is no model and nothing to destroy.
    if (_levelDataHolder.LevelModel())
        _levelDataHolder.LevelRoot().Destroy();
    LogInfo("Reset {} servises", _resettables.size());
    std::ranges::for_each(_resettables, &IResettable::Reset);
    return {};
}

Task<> LevelSpawnService::OnStateEnter() {
    const int level = _profileState.CurrentLevel().Value();
    const LevelInfo& info = _gameModelDatabase.GetLevelInfo(level);
    // Victories index the segments, so with 3 segments the valid counts are 0 to 2. At 3 the level
    // is set anew, and the count is read again afterwards because the old value would be out of
    // range for at().
    if (_profileState.CountVictoriesOnLevel().Value() >= std::ssize(info.Segments))
        _profileState.SetLevel(level);
    const int wins = _profileState.CountVictoriesOnLevel().Value();
    const LevelSegment& segment = info.Segments.at(wins);
    LogInfo("CurrentLevel {}.{}", level, wins);
    // Shows the level counted from 1; widening before the addition keeps the largest int from
    // overflowing.
    LogInfo("Load {}.{} level with name {}", std::int64_t{level} + 1, wins, segment.View->Owner().Name());

    co_await NextFrame(); // The last level is gone by then.
    const Ref<LevelView> view = Instantiate(segment.View);

    co_await NextFrame();
    // Checked before anything reaches the holders, so a level with too few points throws without
    // being registered.
    RequirePoints(*view, _hidingBotSettingDatabase.OrdinaryBotsCount());
    const auto model = std::make_shared<LevelModel>();
    model->Configure(view);
    _levelDataHolder.SetType(info.Type);
    _levelDataHolder.SetLevelSegmentInfo(segment);
    _levelDataHolder.SetLevelModel(model);
    // Must come before any random point is asked for, since the calculator throws while it has no
    // rooms.
    _levelParameterCalculator.CashLevel(*view);
    _roomDataHolder.SetRoomsCount(static_cast<int>(model->RoomsColliders().size()));
    view->LevelNavMeshSurface().SetLayerMask(_hidingBotSettingDatabase.NonWalkableLayers());

    co_await NextFrame();
    // The mask set before the wait applies to this bake. The finder is created after it, so that
    // its agent has a mesh to plan on.
    view->LevelNavMeshSurface().BuildNavMesh();
    _navMeshPathFinder.CreateFinderView(view->BotSpawningPoints().front()->Position());
}

Task<> OrdinaryPointsInitializationService::OnStateEnter() {
    // The search gives up on keeping items apart at its 15th pass.
    constexpr int kCriticalTries = 15;
    for (int placed = 0; placed < _disguisingSettingDatabase.CountOrdinaryItemsOnLevel(); ++placed) {
        const Ref<SceneObject> prefab =
            _disguisingSettingDatabase.GetRandomDisguizedObjectByLevel(_levelDataHolder.Type());
        const PointData point = _disguisingObjectPositionFindingUtils.GetPoint(0, kCriticalTries);
        SceneObject& item =
            *Instantiate(*prefab, point.position, prefab->LocalRotation(), &_levelDataHolder.LevelRoot());
        auto& view = item.AddComponent<OrdinaryItemView>();

        // The goal carries the room that the point was drawn from, so the hunter's goals can be
        // told apart by room.
        const auto goal = std::make_shared<HunterGoalModel>(EHunterGoalType::Ordinary, point.roomID);
        goal->SetOrdinaryItemView(view);
        _hunterGoalsDataHolder.OrdinaryItemViews().emplace_back(view);
        _hunterGoalsDataHolder.AddHunterGoalModel(goal);
        // The prefab must bring a box collider of its own; nothing here adds one.
        _hidingBotDataHolder.BoxColliders().emplace_back(item.RequireComponent<BoxCollider>());
    }
    return {};
}

Task<> PlayerSpawnService::OnStateEnter() {
    // Both position and rotation come from the point, so the level's data decides which way the
    // player looks at first.
    const SceneObject& start = *_levelDataHolder.LevelModel()->PlayerSpawnPoints().at(0);
    const auto model =
        std::make_shared<PlayerModel>(Instantiate(_gameModelDatabase.GetPlayerByName(EPlayerType::Main),
                                                  start.Position(), start.Rotation(), &_levelDataHolder.LevelRoot()));
    _playerDataHolder.SetPlayerModel(model);
    return {};
}

} // namespace game
