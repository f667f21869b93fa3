/*
 * Runs a level, a loading screen or a UI screen by itself, each as one sequence of awaited steps
 * in which a later step relies on the earlier ones.
 */
#include "testmode/EntryPoints.h"

#include "engine/async/Wait.h"

namespace testmode {

Task<> TestGameEntryPoint::StartAsync() {
    co_await _levelContext->PostLoad();
    // First limits each outcome to one log line, however often its button is clicked.
    _levelContext->OnWin().First().Subscribe([] { LogInfo("Level won"); });
    _levelContext->OnLose().First().Subscribe([] { LogInfo("Level lost"); });
}

Task<> TestLoadingScreenEntryPoint::StartAsync() {
    _loadingScreenService.AttachView(_loadingScreenView);
    LogInfo("[TestLoadingScreenEntryPoint] Started loading");
    co_await _loadingScreenService.StartLoadingAsync(this);
    co_await Delay(_loadingTime);
    co_await _loadingScreenService.FinishLoadingAsync(this);
    LogInfo("[TestLoadingScreenEntryPoint] Finished loading");
}

Task<> TestUiScreenEntryPoint::StartAsync() {
    // The settings are loaded before the screen is initialized, because SettingsScreen binds its
    // toggles to them there.
    co_await _settingsService.InitializeAsync();
    co_await _screen->Initialize();
    // Wiring has to follow the screen's Initialize, as ABaseScreen::ClicksOf throws before it.
    for (ITestScreenInitializer* initializer : _screenInitializers)
        co_await initializer->Initialize(_screen.Get());
    co_await _screen->Show(false);
}

} // namespace testmode
