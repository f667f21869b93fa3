/*
 * Brings the game from nothing to its menu as one coroutine, in which each awaited step finishes
 * before the next begins. The loading screen comes up first, then settings, saved data, screens,
 * popups and levels are prepared behind it. The app states are registered last, just before the
 * first of them is entered. An exception in any step ends in the same place, which logs the cause
 * and asks the engine to quit.
 */
#include "app/BootstrapEntryPoint.h"

#include "engine/render/Graphics.h"
#include "framework/states/FrameworkAppStates.h"
#include "game/flow/AppStates.h"

namespace app {

// It requests the quit and returns, so the caller runs on and must do nothing more that needs a
// started game.
void AbandonStartUp(const std::exception& cause) {
    LogError("Fen Lowe can't start: {}", cause.what());
    Engine::Current().RequestQuit(EXIT_FAILURE);
}

Task<> BootstrapEntryPoint::StartAsync() {
    // What the menu shows is drawn anyway; drawing the rest ahead can wait until it is up.
    const Subscription drawingAheadHeld = Use<Graphics>().HoldWarmup();
    // Catching in here keeps a failed step from leaving the coroutine as an exception in its task.
    try {
        // Not awaited, so the start goes on without an answer from this call.
        _attService.RequestAuthorizationTracking();
        co_await _loadingScreenLoader.LoadAsync();
        co_await _loadingScreenService.StartLoadingAsync(this);
        co_await _settingsService.InitializeAsync();
        co_await _commonDataService.Initialize();
        // Dereferences the pointer that LinkBuilder sets, so the link must be made before the
        // start reaches this step.
        co_await _uiLoader.InitializeAsync(*_containerbuilder);
        co_await _popupLoader.InitializeAsync(*_containerbuilder);
        co_await _levelLoader.InitializeAsync();
        // Must come before the change of state below, which looks for one of these states.
        RegisterAppStates();
        co_await _appStateService.GoToStateAsync<AppStateLevelConfiguration>();
        co_await _loadingScreenService.FinishLoadingAsync(this);
    } catch (const std::exception& error) {
        AbandonStartUp(error);
    }
    // Reached after a failed start too, since the handler above doesn't rethrow, so the hold on
    // the warm-up ends either way.
    drawingAheadHeld.Dispose();
}

// The service takes ownership of each state. The popup state is the one made without an EGameState
// value.
void BootstrapEntryPoint::RegisterAppStates() {
    _appStateService.RegisterState(std::make_unique<AppStateLevelConfiguration>(EGameState::LevelConfiguration));
    _appStateService.RegisterState(std::make_unique<AppStateMenu>(EGameState::Menu));
    _appStateService.RegisterState(std::make_unique<AppStateWaitingForChoice>(EGameState::WaitingForChoiceMode));
    _appStateService.RegisterState(std::make_unique<AppStatePreparingForHideMode>(EGameState::PreparingForHideMode));
    _appStateService.RegisterState(std::make_unique<AppStatePlayingHideMode>(EGameState::PlayingHideMode));
    _appStateService.RegisterState(std::make_unique<AppStatePreparingForSeekMode>(EGameState::PreparingForSeekMode));
    _appStateService.RegisterState(std::make_unique<AppStatePlayingSeekMode>(EGameState::PlayingSeekMode));
    _appStateService.RegisterState(std::make_unique<AppStateWin>(EGameState::Win));
    _appStateService.RegisterState(std::make_unique<AppStateGameOver>(EGameState::GameOver));
    _appStateService.RegisterState(std::make_unique<AppStatePopup>());
}

} // namespace app
