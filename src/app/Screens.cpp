/*
 * Ties each screen's view type to the scene that holds it and registers what is needed to show
 * screens. The scene names come from data into UiConfigurationTemplate, which UiInstaller puts in
 * the container beside the loader and the screen service. UiLoader then maps view types to those
 * names in a cache and loads two of the scenes at once. The controllers are registered apart from
 * this, by a free function, so a new screen needs a scene field, a mapping and a controller.
 */
#include "app/Prelude.h"
#include "app/UiControllers.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/navigation/SceneLoaders.h"
#include "framework/navigation/UiScreenService.h"
#include "ui/chests/ChestsUIController.h"
#include "ui/chests/RewardFromChestUIController.h"
#include "ui/choice/WaitingForChooseUIController.h"
#include "ui/customization/CustomizationMenuUIController.h"
#include "ui/gameover/GameOverUIController.h"
#include "ui/hud/BlinkingController.h"
#include "ui/input/InputController.h"
#include "ui/menu/MenuController.h"
#include "ui/screenshot/ScreenshotUIController.h"
#include "ui/settings/SettingsUIController.h"
#include "ui/win/WinUIController.h"

namespace app {

/// The scene of each screen.
struct UiConfigurationTemplate {
    // Each name is used once, by UiLoader's RegisterScreens. A new screen needs a field here, a
    // line in Describe and a mapping there.
    std::string inputScreen, menuScreen, fadingScreen, screenshotScreen, gameOverScreen, winScreen,
        customozationMenuScreen, chestsScreen, rewardFromChestScreen, offerScreen, freeOfferScreen, settingsScreen,
        waitingForChooseScreen;

    void Describe(Fields& fields) {
        fields.Required("inputScreen", inputScreen);
        fields.Required("menuScreen", menuScreen);
        fields.Required("fadingScreen", fadingScreen);
        fields.Required("screenshotScreen", screenshotScreen);
        fields.Required("gameOverScreen", gameOverScreen);
        fields.Required("winScreen", winScreen);
        // The key is spelled as the member is, and data has to use the same spelling. Correcting
        // it here alone would leave the required field unfilled.
        fields.Required("customozationMenuScreen", customozationMenuScreen);
        fields.Required("chestsScreen", chestsScreen);
        fields.Required("rewardFromChestScreen", rewardFromChestScreen);
        fields.Required("offerScreen", offerScreen);
        fields.Required("freeOfferScreen", freeOfferScreen);
        fields.Required("settingsScreen", settingsScreen);
        fields.Required("waitingForChooseScreen", waitingForChooseScreen);
    }
};

/// Knows which scene holds which screen.
class UiLoader final : public AUiLoader {
public:
    explicit UiLoader(const UiConfigurationTemplate& uiConfiguration) : _uiConfiguration(uiConfiguration) {}

private:
    // Maps every view type before anything loads, because the loads below name only a type and
    // depend on the cache knowing its scene.
    Task<> RegisterScreens(SceneCache<IScreen>& cache) override {
        const UiConfigurationTemplate& scenes = _uiConfiguration;
        cache.RegisterScene<InputView>(scenes.inputScreen);
        cache.RegisterScene<MenuView>(scenes.menuScreen);
        cache.RegisterScene<BlinkingView>(scenes.fadingScreen);
        cache.RegisterScene<ScreenshotUIView>(scenes.screenshotScreen);
        cache.RegisterScene<GameOverUIView>(scenes.gameOverScreen);
        cache.RegisterScene<WinUIView>(scenes.winScreen);
        cache.RegisterScene<CustomozationMenuUIView>(scenes.customozationMenuScreen);
        cache.RegisterScene<ChestsUIView>(scenes.chestsScreen);
        cache.RegisterScene<RewardFromChestUIView>(scenes.rewardFromChestScreen);
        cache.RegisterScene<OfferUIView>(scenes.offerScreen);
        cache.RegisterScene<FreeOfferUIView>(scenes.freeOfferScreen);
        cache.RegisterScene<SettingsUIView>(scenes.settingsScreen);
        cache.RegisterScene<WaitingForChooseUIView>(scenes.waitingForChooseScreen);

        // The two loads run one after the other, and the task completes only when both are done.
        // The other screens are just mapped here, not loaded.
        co_await cache.LoadAndMakeNonUnloadable<ScreenshotUIView>();
        co_await cache.LoadAndMakeNonUnloadable<SettingsUIView>();
    }

    // A reference, not a copy, so the configuration must outlive the loader. UiInstaller registers
    // both in the same container.
    const UiConfigurationTemplate& _uiConfiguration;
};

// Registers one controller for each view that UiLoader maps, in the same order. They go in under
// their concrete types, with no interface, so whoever resolves one must name its class.
void RegisterScreenControllers(ContainerBuilder& builder) {
    builder.Register<InputController>();
    builder.Register<MenuController>();
    builder.Register<BlinkingController>();
    builder.Register<ScreenshotUIController>();
    builder.Register<GameOverUIController>();
    builder.Register<WinUIController>();
    builder.Register<CustomizationMenuUIController>();
    builder.Register<ChestsUIController>();
    builder.Register<RewardFromChestUIController>();
    builder.Register<OfferUIController>();
    builder.Register<FreeOfferUIController>();
    builder.Register<SettingsUIController>();
    builder.Register<WaitingForChooseUIController>();
}

/// The screen service and its loader.
class UiInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("uiConfiguration", _uiConfiguration); }

    void Install(ContainerBuilder& builder) override {
        // Puts the loaded configuration in the container so that it can supply the argument of
        // UiLoader's constructor.
        builder.RegisterInstance(_uiConfiguration);
        builder.Register<UiLoader>().As<IUiLoader>();
        builder.Register<UiScreenService>().As<IUiScreenService>();
    }

private:
    std::shared_ptr<UiConfigurationTemplate> _uiConfiguration;
};

const DataTypes<UiInstaller> kUiInstaller;

} // namespace app
