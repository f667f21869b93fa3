#include "app/BootstrapEntryPoint.h"

#include "framework/states/FrameworkAppStates.h"

namespace app {

void AbandonStartUp(const std::exception& cause) {
    LogError("Fen Lowe can't start: {}", cause.what());
    Engine::Current().RequestQuit(EXIT_FAILURE);
}

Task<> BootstrapEntryPoint::StartAsync() {
    try {
        co_await _loadingScreenLoader.LoadAsync();
        co_await _loadingScreenService.StartLoadingAsync(this);
        co_await _settingsService.InitializeAsync();
        co_await _commonDataService.Initialize();
        co_await _uiLoader.InitializeAsync(*_containerbuilder);
        co_await _popupLoader.InitializeAsync(*_containerbuilder);
        co_await _levelLoader.InitializeAsync();
        RegisterAppStates();
        co_await _loadingScreenService.FinishLoadingAsync(this);
    } catch (const std::exception& error) {
        AbandonStartUp(error);
    }
}

void BootstrapEntryPoint::RegisterAppStates() {
    _appStateService.RegisterState(std::make_unique<AppStatePopup>());
}

} // namespace app
