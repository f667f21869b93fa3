/*
 * Declares the object that starts the game and the function that gives up on starting it. The
 * object is handed its services when it is built, gets the container builder through a separate
 * call, and does its work when StartAsync runs. That order matters, because the screen and popup
 * loaders are given the builder during the start. AbandonStartUp stands outside the class so that
 * a failure before the object exists can end the same way.
 */
#pragma once

#include "app/Prelude.h"
#include "framework/levels/LevelLoader.h"
#include "framework/loading/LoadingScreenLoader.h"
#include "framework/navigation/Loaders.h"
#include "framework/persistence/CommonDataService.h"
#include "framework/persistence/SettingsService.h"
#include "framework/states/AppStateService.h"
#include "services/age/ATTService.h"

namespace app {

/// Says plainly why the game cannot start, and has it exit with a failure.
void AbandonStartUp(const std::exception& cause);

/// The start-up sequence: from an empty display to the menu, behind the loading screen.
class BootstrapEntryPoint final : public IAsyncStartable {
public:
    // Keeps references and starts nothing. The services must outlive this object and its running
    // start.
    BootstrapEntryPoint(IAppStateService& appStateService, ILoadingScreenLoader& loadingScreenLoader,
                        ILoadingScreenService& loadingScreenService, IUiLoader& uiLoader,
                        ISettingsService& settingsService, ILevelLoader& levelLoader, IPopupLoader& popupLoader,
                        ICommonDataService& commonDataService, services::IATTService& attService)
        : _appStateService(appStateService), _loadingScreenLoader(loadingScreenLoader),
          _loadingScreenService(loadingScreenService), _uiLoader(uiLoader), _settingsService(settingsService),
          _levelLoader(levelLoader), _popupLoader(popupLoader), _commonDataService(commonDataService),
          _attService(attService) {}

    // Stores the address alone, so the builder has to stay alive until StartAsync has passed it to
    // both loaders.
    void LinkBuilder(ContainerBuilder& builder) { _containerbuilder = &builder; }
    Task<> StartAsync() override;

private:
    void RegisterAppStates();

    IAppStateService& _appStateService;
    ILoadingScreenLoader& _loadingScreenLoader;
    ILoadingScreenService& _loadingScreenService;
    IUiLoader& _uiLoader;
    ISettingsService& _settingsService;
    ILevelLoader& _levelLoader;
    IPopupLoader& _popupLoader;
    ICommonDataService& _commonDataService;
    services::IATTService& _attService;
    // Null until LinkBuilder is called, and StartAsync doesn't check it.
    ContainerBuilder* _containerbuilder = nullptr;
};

} // namespace app
