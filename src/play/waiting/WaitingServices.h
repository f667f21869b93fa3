/*
 * Declares the services that act while the game waits for the player to choose a mode. They share
 * no state of their own and meet through the data holders, which give them the player, the bots
 * and the level, and through the hunter settings, which time both the countdown and the
 * disguising. The work starts on entering the state or after a delay, not in the constructors,
 * which only store references.
 */
#pragma once

#include "framework/navigation/UiScreenService.h"
#include "framework/states/AppStateService.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/level/StateCameraService.h"
#include "game/saves/ProfileState.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/ViewFacets.h"
#include "play/Prelude.h"
#include "ui/timers/TimerController.h"

namespace play {

// These interfaces have no methods: each only gives its service a distinct base type.
class IMovingDogsToHunterService {};
class IWaitingForChooseCameraService {};
class IOpenMainTimerWindowService {};

/// Walks the player over to the others, in front of the hunter.
class MovingDogsToHunterService final : public AStateExecuteService, public IMovingDogsToHunterService {
public:
    MovingDogsToHunterService(ILevelDataHolder& level, IPlayerDataHolder& player) : _level(level), _player(player) {}
    Task<> OnStateEnter() override;

private:
    // Held by reference, so both holders must outlive the service. The models are fetched from
    // them on entering the state, so they need not be there when the service is built.
    ILevelDataHolder& _level;
    IPlayerDataHolder& _player;
};

/// Turns the camera on the gathering.
class WaitingForChooseCameraService final : public AStateCameraService<EGameState::WaitingForChoiceMode>,
                                            public IWaitingForChooseCameraService {
public:
    using AStateCameraService::AStateCameraService;
};

/// Counts down to hide mode. After the tutorial, the player may choose to be the hunter meanwhile.
class WaitingForChooseModeOpenTimerWindowService final : public AStateExecuteService,
                                                         public IOpenMainTimerWindowService {
public:
    WaitingForChooseModeOpenTimerWindowService(IHunterSettingsDatabase& settings, TimerController& timer,
                                               IProfileState& profile, IAppStateService& appStates,
                                               IUiScreenService& screens)
        : _settings(settings), _timer(timer), _profile(profile), _appStates(appStates), _screens(screens) {}
    Task<> OnStateEnter() override;

private:
    // Runs as the timer's completion callback, through a lambda that captures this service. The
    // timer is handed the state's disposables along with it.
    void ChangeStateAfterDelay();

    IHunterSettingsDatabase& _settings;
    TimerController& _timer;
    IProfileState& _profile;
    IAppStateService& _appStates;
    IUiScreenService& _screens;
};

/// Gives everybody an item of their own, and shows them in it for the last second of the wait.
class CharacterDisguisingService final : public AExecuteWithDelayStateService {
public:
    CharacterDisguisingService(ICooldownService& cooldowns, IDisguisingSettingDatabase& disguises,
                               IPlayerDataHolder& player, IHunterSettingsDatabase& settings, IHidingBotDataHolder& bots,
                               ILevelDataHolder& level)
        : AExecuteWithDelayStateService(cooldowns), _disguises(disguises), _player(player), _settings(settings),
          _bots(bots), _level(level) {}
    void OnStateExit() override;

private:
    // The main countdown reads the same setting and adds its extra second to it. Changing the time
    // here alone would change how long the disguises are seen: with 2 s more here, they would come
    // after the hide state was requested.
    float Delay() const override { return _settings.TimeForHunterModeChoosing(); }
    void ExecuteAfterDelay() override;
    // Takes the disguising facets instead of a player or a bot, so one routine serves both.
    void DisguiseCharacter(IDisguisingModel& model, IDisguisingView& view);

    IDisguisingSettingDatabase& _disguises;
    IPlayerDataHolder& _player;
    // Read only by Delay().
    IHunterSettingsDatabase& _settings;
    // Gives the bots to disguise, the occupied items that the draw takes into account, and the
    // list that collects the colliders.
    IHidingBotDataHolder& _bots;
    ILevelDataHolder& _level;
};

} // namespace play
