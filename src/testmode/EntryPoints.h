#pragma once

#include "framework/levels/LevelLoader.h"
#include "framework/loading/LoadingScreenService.h"
#include "testmode/ScreenInitializers.h"

// What runs when a scene is started alone.
namespace testmode {

/// Enters the level, and logs how it ends.
class TestGameEntryPoint final : public IAsyncStartable {
public:
    explicit TestGameEntryPoint(Ref<ILevelContext> levelContext) : _levelContext(std::move(levelContext)) {}
    Task<> StartAsync() override;

private:
    Ref<ILevelContext> _levelContext;
};

/// Pretends to load for some seconds.
class TestLoadingScreenEntryPoint final : public IAsyncStartable {
public:
    TestLoadingScreenEntryPoint(Ref<ILoadingScreenView> loadingScreenView, float loadingTime,
                                ILoadingScreenService& loadingScreenService)
        : _loadingScreenView(std::move(loadingScreenView)), _loadingTime(loadingTime),
          _loadingScreenService(loadingScreenService) {}
    Task<> StartAsync() override;

private:
    Ref<ILoadingScreenView> _loadingScreenView;
    float _loadingTime;
    ILoadingScreenService& _loadingScreenService;
};

/// Initialises the screen, lets the initialisers wire it, and shows it.
class TestUiScreenEntryPoint final : public IAsyncStartable {
public:
    TestUiScreenEntryPoint(Ref<IScreen> screen, ISettingsService& settingsService,
                           const std::vector<ITestScreenInitializer*>& screenInitializers)
        : _screen(std::move(screen)), _settingsService(settingsService), _screenInitializers(screenInitializers) {}
    Task<> StartAsync() override;

private:
    Ref<IScreen> _screen;
    ISettingsService& _settingsService;
    const std::vector<ITestScreenInitializer*>& _screenInitializers;
};

} // namespace testmode
