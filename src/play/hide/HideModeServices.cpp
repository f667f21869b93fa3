/*
 * Runs the small services that set up and time a hiding match. One countdown leads to the
 * hide-mode state and another to the win, both tied to their state's disposables. The others set
 * the camera, the game mode and the level's zones, supply the player's speed, and turn standing
 * still into a noise.
 */
#include "play/hide/HideModeServices.h"

#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "play/StateRequest.h"
#include "ui/input/InputController.h"

namespace play {

Task<> OpenInputScreenService::OnStateEnter() {
    return _screens.ShowScreen<InputView>();
}

Task<> PreparingHideModeChangeStateService::OnStateEnter() {
    return _timer.StartTimer({.Delay = _settings.HideModeActivationDelay(),
                              .Color = kRed,
                              .OnDelayComplete = [this] { ChangeStateAfterDelay(); },
                              .Disposables = StateDisposables()});
}

void PreparingHideModeChangeStateService::ChangeStateAfterDelay() {
    RequestState<AppStatePlayingHideMode>(_appStates, StateDisposables(),
                                          [](ABaseAppState& state) { state.SetTargetScreen<InputView>(false); });
}

Task<> GameplayCameraService::OnStateEnter() {
    _camera.Configure(_player.PlayerModel()->View()->Transform(),
                      _level.LevelModel()->GetCameraForGameProcessState(EGameState::PlayingHideMode));
    return {};
}

Task<> SetHunterModeFalseSerivce::OnStateEnter() {
    _gameState.SetIsHunterMode(false);
    return {};
}

IVelocityControllableModel& PlayerMovingService::GetModel() const {
    return *_player.PlayerModel();
}

float PlayerMovingService::GetMovingSpeed() const {
    // Read on each call, so a change of disguise counts the next time the speed is asked for.
    return _player.PlayerModel()->IsDisguised().Value() ? _settings.DisguisingSpeed() : _settings.NormalSpeed();
}

Task<> HideModeInitializationService::OnStateEnter() {
    for (const Ref<BoxCollider>& zone : _level.LevelModel()->GetLevelView()->NonSpawnableZones())
        zone->Owner().SetActive(false);
    return {};
}

Task<> OpenMainTimerWindowService::OnStateEnter() {
    return _timer.StartTimer({.Delay = _settings.GameDuration(),
                              .OnDelayComplete = [this] { ChangeStateAfterDelay(); },
                              .Disposables = StateDisposables()});
}

void OpenMainTimerWindowService::ChangeStateAfterDelay() {
    RequestState<AppStateWin>(_appStates, StateDisposables());
}

Task<> PlayerMovingSoundControlService::OnStateEnter() {
    // Makes a player who is already still on entry count as having just stopped, so the first
    // update starts the wait.
    _isStandingStill = false;
    EveryUpdate().Subscribe([this] { OnPlayerVelocityChanged(); }).AddTo(StateDisposables());
    return {};
}

void PlayerMovingSoundControlService::Dispose() {
    AStateExecuteService::Dispose();
    // The waiting noise sits in its own bag, apart from the state's disposables, and has to be
    // cleared separately.
    _pendingNoise.Clear();
}

void PlayerMovingSoundControlService::OnPlayerVelocityChanged() {
    const bool standsStill = _player.PlayerModel()->View()->MovingState() == EPlayerViewState::Static;
    // Runs every update but goes on only when the player stops or sets off. If he is still for
    // three updates in a row, the first starts the wait and the other two return here, which keeps
    // it from restarting.
    if (std::exchange(_isStandingStill, standsStill) == standsStill)
        return;
    // Setting off cancels the wait: with a limit of 5 seconds, standing for 4 and then moving
    // makes no noise.
    _pendingNoise.Clear();
    if (standsStill)
        _cooldowns.InvokeWithDelay(_settings.TimeInStaticForHunterToHear(), [this] { MakeNoise(); }, _pendingNoise);
}

void PlayerMovingSoundControlService::MakeNoise() const {
    const IPlayerModel& player = *_player.PlayerModel();
    player.View()->PlayStepVFX();
    player.MakeNoise().Execute({.isFatalNoise = true, .position = player.View()->Transform().Position()});
}

} // namespace play
