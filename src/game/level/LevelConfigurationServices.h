/*
 * Declares the steps of level configuration, each run by entering its state. They pass their
 * results on through holders and helpers taken by reference, which must outlive the services.
 * Clearing has to precede spawning, because it destroys whatever level the holder names at that
 * moment. Items and player come after the spawn, since both are parented to the new level's root.
 */
#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/level/StateCameraService.h"

namespace game {

class IDisguisingObjectPositionFindingUtils;
class IDisguisingSettingDatabase;
class IGameModelDatabase;
class IHidingBotDataHolder;
class IHidingBotSettingDatabase;
class IHunterGoalsDataHolder;
class ILevelParameterCalculator;
class INavMeshPathFinder;
class IPlayerDataHolder;
class IProfileState;
class IRoomDataHolder;

// Empty interfaces that name a step without offering any calls on it.
class ILevelSpawnService {};
class IOrdinaryPointsInitializationService {};
class IPlayerSpawnService {};
class ICameraInitializationService {};

/// Removes the last level with everything on it, and resets whatever remembers it.
class ClearDataHolders final : public AStateExecuteService {
public:
    ClearDataHolders(const ILevelDataHolder& levelDataHolder, const std::vector<IResettable*>& resettables)
        : _levelDataHolder(levelDataHolder), _resettables(resettables) {}

    // Destroys the level root if there is a level model, then resets the listed objects in the
    // order of the list.
    Task<> OnStateEnter() override;

private:
    const ILevelDataHolder& _levelDataHolder;
    // A reference to the list, not a copy: objects added to it later are reset too. The pointers
    // are not owned and must not be null.
    const std::vector<IResettable*>& _resettables;
};

/// Spawns the segment that the profile has come to, and bakes its navigation mesh. The work is spread over frames.
class LevelSpawnService final : public AStateExecuteService, public ILevelSpawnService {
public:
    LevelSpawnService(IProfileState& profileState, const IGameModelDatabase& gameModelDatabase,
                      ILevelDataHolder& levelDataHolder, ILevelParameterCalculator& levelParameterCalculator,
                      INavMeshPathFinder& navMeshPathFinder, IRoomDataHolder& roomDataHolder,
                      const IHidingBotSettingDatabase& hidingBotSettingDatabase)
        : _profileState(profileState), _gameModelDatabase(gameModelDatabase), _levelDataHolder(levelDataHolder),
          _levelParameterCalculator(levelParameterCalculator), _navMeshPathFinder(navMeshPathFinder),
          _roomDataHolder(roomDataHolder), _hidingBotSettingDatabase(hidingBotSettingDatabase) {}

    // Waits for the next frame three times: before the level is created, before its lists are
    // read, and before the mesh is baked. During the last wait the holder already has the level
    // while paths cannot be planned yet, so the presence of a level model does not mean that this
    // step is done.
    Task<> OnStateEnter() override;

private:
    // Not const, because entering the state sets the level again once the victories have used up
    // its segments.
    IProfileState& _profileState;
    const IGameModelDatabase& _gameModelDatabase;
    ILevelDataHolder& _levelDataHolder;
    // Takes in the new level's rooms here and serves the item placement afterwards.
    ILevelParameterCalculator& _levelParameterCalculator;
    INavMeshPathFinder& _navMeshPathFinder;
    IRoomDataHolder& _roomDataHolder;
    // Serves two ends: the bot count sets how many bot spawn points the level must have, and the
    // layers become the mask for the bake.
    const IHidingBotSettingDatabase& _hidingBotSettingDatabase;
};

/// Spreads the ordinary items through the rooms, each a goal for the hunter.
class OrdinaryPointsInitializationService final : public AStateExecuteService,
                                                  public IOrdinaryPointsInitializationService {
public:
    OrdinaryPointsInitializationService(IHidingBotDataHolder& hidingBotDataHolder,
                                        IHunterGoalsDataHolder& hunterGoalsDataHolder,
                                        IDisguisingObjectPositionFindingUtils& disguisingObjectPositionFindingUtils,
                                        const IDisguisingSettingDatabase& disguisingSettingDatabase,
                                        const ILevelDataHolder& levelDataHolder)
        : _hidingBotDataHolder(hidingBotDataHolder), _hunterGoalsDataHolder(hunterGoalsDataHolder),
          _disguisingObjectPositionFindingUtils(disguisingObjectPositionFindingUtils),
          _disguisingSettingDatabase(disguisingSettingDatabase), _levelDataHolder(levelDataHolder) {}

    // Places the items in one go without waiting for frames. A count of zero or less places
    // nothing.
    Task<> OnStateEnter() override;

private:
    // Receives the box collider of each item placed.
    IHidingBotDataHolder& _hidingBotDataHolder;
    IHunterGoalsDataHolder& _hunterGoalsDataHolder;
    // Remembers the points it gives out, which is what keeps one item away from another.
    IDisguisingObjectPositionFindingUtils& _disguisingObjectPositionFindingUtils;
    const IDisguisingSettingDatabase& _disguisingSettingDatabase;
    const ILevelDataHolder& _levelDataHolder;
};

/// Puts the player's body on the level's first spawn point. The menu gives it a character.
class PlayerSpawnService final : public AStateExecuteService, public IPlayerSpawnService {
public:
    PlayerSpawnService(const ILevelDataHolder& levelDataHolder, const IGameModelDatabase& gameModelDatabase,
                       IPlayerDataHolder& playerDataHolder)
        : _levelDataHolder(levelDataHolder), _gameModelDatabase(gameModelDatabase),
          _playerDataHolder(playerDataHolder) {}

    // Needs at least one player spawn point, which the level spawn has checked by then.
    Task<> OnStateEnter() override;

private:
    const ILevelDataHolder& _levelDataHolder;
    const IGameModelDatabase& _gameModelDatabase;
    // Receives the new model, which the hunter's noise subscription later relies on.
    IPlayerDataHolder& _playerDataHolder;
};

/// Looks through the level's camera for configuration, if it has one. Unbound while the loading screen hides all that.
class CameraInitializationService final : public AStateCameraService<EGameState::LevelConfiguration>,
                                          public ICameraInitializationService {
public:
    using AStateCameraService::AStateCameraService;
};

} // namespace game
