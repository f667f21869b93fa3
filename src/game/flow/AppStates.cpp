/*
 * Arranges the loading screen, screens and popups around each change of game state. The shared
 * step is the base OnEnterAsync, which passes the state to the controller and then shows the
 * target screen, if one was set; the derived states put their own work before or after it. An
 * awaited call holds up the transition, while one that ends in Forget runs beside it. Inject has
 * to come before the first entry, as the service pointers start out null.
 */
#include "game/flow/AppStates.h"

#include "engine/core/Engine.h"
#include "framework/loading/LoadingScreenService.h"
#include "framework/navigation/PopupService.h"
#include "game/flow/GameStateController.h"
#include "game/saves/ProfileState.h"

namespace ui {
class DebugView;
class HideModePointersPopup;
class KeysUIView;
class MenuView;
class MoneyUIView;
class SeekModeDecoyPointersUIView;
class SeekModeProgressView;
class WinUIView;
} // namespace ui

namespace game {

namespace {
constexpr bool kInstantly = true;
} // namespace

void ABaseAppState::Inject(IGameStateController& gameStateController, IUiScreenService& screenService,
                           IPopupService& popupService) {
    _gameStateController = &gameStateController;
    _screenService = &screenService;
    _popupService = &popupService;
}

Task<> ABaseAppState::OnEnterAsync() {
    co_await _gameStateController->SetGameProcessState(_state);
    // The controller's task is done by now, so the state's services have entered before the screen
    // appears.
    if (_showScreenTask)
        co_await _showScreenTask();
}

void AppStateLevelConfiguration::Inject(Container& container, ILoadingScreenService& loadingScreenService,
                                        IAppStateService& appStateService) {
    // This Inject hides the base one, so the base's services have to be requested here as well.
    container.Inject<ABaseAppState>(*this);
    _loadingScreenService = &loadingScreenService;
    _appStateService = &appStateService;
}

Task<> AppStateLevelConfiguration::OnEnterAsync() {
    // Has to come first, so that the old screen and popups go away behind it. FinishLoadingAsync
    // later gets the same pointer.
    co_await _loadingScreenService->StartLoadingAsync(this);
    co_await _screenService->HideCurrentScreen(kInstantly);
    co_await _popupService->HideAllPopups();
    co_await ABaseAppState::OnEnterAsync();
}

Task<> AppStateLevelConfiguration::OnPostEnterAsync() {
    co_await _screenService->HideCurrentScreen(kInstantly);
    // The menu is entered in full before the loading screen is taken down.
    co_await _appStateService->GoToStateAsync<AppStateMenu>(
        [](AppStateMenu& menu) { menu.SetTargetScreen<ui::MenuView>(kInstantly); });
    co_await _loadingScreenService->FinishLoadingAsync(this);
}

Task<> AppStateMenu::OnEnterAsync() {
    if (Engine::Current().Options().developmentBuild)
        _popupService->ShowPopup<ui::DebugView>().Forget();
    _popupService->ShowPopup<ui::MoneyUIView>().Forget();
    _popupService->ShowPopup<ui::KeysUIView>().Forget();
    return ABaseAppState::OnEnterAsync();
}

Task<> AppStateMenu::OnExitAsync() {
    return _popupService->HideAllPopups();
}

void AppStatePreparingForHideMode::Inject(Container& container, IProfileState& profileState) {
    container.Inject<ABaseAppState>(*this);
    _profileState = &profileState;
}

Task<> AppStatePreparingForHideMode::OnEnterAsync() {
    _screenService->Prepare<ui::WinUIView>(); // While the countdown runs, so that the win comes without a stall.
    if (_profileState->IsLooseMode())
        _popupService->ShowPopup<ui::HideModePointersPopup>(kInstantly).Forget();
    return ABaseAppState::OnEnterAsync();
}

Task<> AppStatePreparingForSeekMode::OnEnterAsync() {
    _screenService->Prepare<ui::WinUIView>();
    // Has to be finished before the pointers are shown, or it could hide them too.
    co_await _popupService->HideAllPopups(kInstantly);
    co_await _popupService->ShowPopup<ui::SeekModeDecoyPointersUIView>();
    co_await ABaseAppState::OnEnterAsync();
}

Task<> AppStatePlayingSeekMode::OnEnterAsync() {
    // The progress popup opens only after this state's services have entered.
    co_await ABaseAppState::OnEnterAsync();
    _popupService->ShowPopup<ui::SeekModeProgressView>().Forget();
}

Task<> AppStateWin::OnEnterAsync() {
    co_await _screenService->ShowScreen<ui::WinUIView>();
    co_await _popupService->HideAllPopups();
    co_await ABaseAppState::OnEnterAsync();
}

Task<> AppStateGameOver::OnEnterAsync() {
    // Not awaited, so closing popups do not delay the state's services.
    _popupService->HideAllPopups().Forget();
    return ABaseAppState::OnEnterAsync();
}

Task<> AppStateGameOver::OnExitAsync() {
    return _screenService->HideCurrentScreen();
}

} // namespace game
