#pragma once

#include "game/flow/CharacterMovingService.h"
#include "game/models/GameProcessModel.h"
#include "game/settings/HideModeSettingsDatabase.h"
#include "game/settings/PlayerSettingsDatabase.h"
#include "play/waiting/WaitingServices.h"

namespace play {

class IGameplayCameraService {};
class IPlayerMovingService {};
class IHideModeInitializationService {};
class IPlayerMovingSoundControlService {};

/// Brings up the joystick.
class OpenInputScreenService final : public AStateExecuteService {
public:
    explicit OpenInputScreenService(IUiScreenService& screens) : _screens(screens) {}
    Task<> OnStateEnter() override;

private:
    IUiScreenService& _screens;
};

/// The red countdown: the head start before the hunt.
class PreparingHideModeChangeStateService final : public AStateExecuteService {
public:
    PreparingHideModeChangeStateService(IHunterSettingsDatabase& settings, TimerController& timer,
                                        IAppStateService& appStates)
        : _settings(settings), _timer(timer), _appStates(appStates) {}
    Task<> OnStateEnter() override;

private:
    void ChangeStateAfterDelay();

    IHunterSettingsDatabase& _settings;
    TimerController& _timer;
    IAppStateService& _appStates;
};

/// Has the camera follow the player.
class GameplayCameraService final : public AStateExecuteService, public IGameplayCameraService {
public:
    GameplayCameraService(IGameCamera& camera, ILevelDataHolder& level, IPlayerDataHolder& player)
        : _camera(camera), _level(level), _player(player) {}
    Task<> OnStateEnter() override;

private:
    IGameCamera& _camera;
    ILevelDataHolder& _level;
    IPlayerDataHolder& _player;
};

/// Notes that the player is hiding, not hunting.
class SetHunterModeFalseSerivce final : public AStateExecuteService {
public:
    explicit SetHunterModeFalseSerivce(IGameStateModel& gameState) : _gameState(gameState) {}
    Task<> OnStateEnter() override;

private:
    IGameStateModel& _gameState;
};

/// Lets the joystick move the player, more slowly in disguise.
class PlayerMovingService final : public ACharacterMovingService, public IPlayerMovingService {
public:
    PlayerMovingService(IInputHandler& input, IGameCamera& camera, IPlayerDataHolder& player,
                        IPlayerSettingsDatabase& settings)
        : ACharacterMovingService(input, camera), _player(player), _settings(settings) {}

private:
    IVelocityControllableModel& GetModel() const override;
    float GetMovingSpeed() const override;

    IPlayerDataHolder& _player;
    IPlayerSettingsDatabase& _settings;
};

/// Opens up the places that were kept clear while everybody first hid.
class HideModeInitializationService final : public AStateExecuteService, public IHideModeInitializationService {
public:
    explicit HideModeInitializationService(ILevelDataHolder& level) : _level(level) {}
    Task<> OnStateEnter() override;

private:
    ILevelDataHolder& _level;
};

/// The match timer. A player who outlasts it wins.
class OpenMainTimerWindowService final : public AStateExecuteService, public IOpenMainTimerWindowService {
public:
    OpenMainTimerWindowService(IHideModeSettingsDatabase& settings, TimerController& timer, IAppStateService& appStates)
        : _settings(settings), _timer(timer), _appStates(appStates) {}
    Task<> OnStateEnter() override;

private:
    void ChangeStateAfterDelay();

    IHideModeSettingsDatabase& _settings;
    TimerController& _timer;
    IAppStateService& _appStates;
};

/// Makes a fatal noise when the player has stood still for too long, once for each time they stop.
class PlayerMovingSoundControlService final : public AStateExecuteService, public IPlayerMovingSoundControlService {
public:
    PlayerMovingSoundControlService(IPlayerDataHolder& player, ICooldownService& cooldowns,
                                    IHideModeSettingsDatabase& settings)
        : _player(player), _cooldowns(cooldowns), _settings(settings) {}
    Task<> OnStateEnter() override;
    void Dispose() override;

private:
    void OnPlayerVelocityChanged();
    void MakeNoise() const;

    IPlayerDataHolder& _player;
    ICooldownService& _cooldowns;
    IHideModeSettingsDatabase& _settings;
    Bag _pendingNoise;
    bool _isStandingStill = false;
};

} // namespace play
