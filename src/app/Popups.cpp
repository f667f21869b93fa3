/*
 * Ties each popup's type to the scene that holds it and registers the controllers that go with the
 * popups. The scene names are read into a PopupConfiguration, which PopupInstaller registers for
 * PopupLoader to take by reference. The loader then fills the scene cache from it when its base
 * class asks.
 */
#include "app/Prelude.h"
#include "app/UiControllers.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/navigation/PopupService.h"
#include "framework/navigation/SceneLoaders.h"
#include "ui/debug/DebugController.h"
#include "ui/hud/HideModePointersPopupController.h"
#include "ui/hud/KeysUIController.h"
#include "ui/hud/MoneyUIController.h"
#include "ui/hud/NoInternetConnectionControll.h"
#include "ui/hud/RateMyAppController.h"
#include "ui/hud/SeekModeDecoyPointersUIController.h"
#include "ui/hud/SeekModeProgressController.h"
#include "ui/timers/TimerController.h"
#include "ui/tutorial/TutorialUIController.h"

namespace app {

/// The scene of each popup.
struct PopupConfiguration {
    // A new popup needs a name here, a line in Describe, one in RegisterPopups and, if it has a
    // controller, one in RegisterPopupControllers. Nothing links the four, so the compiler won't
    // notice one left out.
    std::string tutorialPopup, noInternetConnectionPopup, levelProgressBarPopup, keysBarPopup, moneyBarPopup,
        seekModePointersPopup, seekModeProgressPopup, timerPopup, debugPopup, hideModePointersPopup, rateMyAppPopup;

    void Describe(Fields& fields) {
        fields.Required("tutorialPopup", tutorialPopup);
        fields.Required("noInternetConnectionPopup", noInternetConnectionPopup);
        fields("levelProgressBarPopup", levelProgressBarPopup); // The bar is part of the menu screen.
        fields.Required("keysBarPopup", keysBarPopup);
        fields.Required("moneyBarPopup", moneyBarPopup);
        fields.Required("seekModePointersPopup", seekModePointersPopup);
        fields.Required("seekModeProgressPopup", seekModeProgressPopup);
        fields.Required("timerPopup", timerPopup);
        fields.Required("debugPopup", debugPopup);
        fields.Required("hideModePointersPopup", hideModePointersPopup);
        fields.Required("rateMyAppPopup", rateMyAppPopup);
    }
};

/// Knows which scene holds which popup.
class PopupLoader final : public APopupLoader {
public:
    explicit PopupLoader(const PopupConfiguration& popupConfiguration) : _popupConfiguration(popupConfiguration) {}

private:
    // Ten of the eleven names are registered; levelProgressBarPopup gets no scene. Every name is a
    // plain string, so swapping two of them would still compile and would open the wrong scene for
    // a type.
    void RegisterPopups(SceneCache<IPopup>& cache) override {
        const PopupConfiguration& scenes = _popupConfiguration;
        cache.RegisterScene<TutorialUIPopup>(scenes.tutorialPopup);
        cache.RegisterScene<NoInternetConnectionPopup>(scenes.noInternetConnectionPopup);
        cache.RegisterScene<SeekModeProgressView>(scenes.seekModeProgressPopup);
        cache.RegisterScene<SeekModeDecoyPointersUIView>(scenes.seekModePointersPopup);
        cache.RegisterScene<MoneyUIView>(scenes.moneyBarPopup);
        cache.RegisterScene<DebugView>(scenes.debugPopup);
        cache.RegisterScene<KeysUIView>(scenes.keysBarPopup);
        cache.RegisterScene<TimerView>(scenes.timerPopup);
        cache.RegisterScene<HideModePointersPopup>(scenes.hideModePointersPopup);
        cache.RegisterScene<RateMyAppPopup>(scenes.rateMyAppPopup);
    }

    // Not owned: the configuration must outlive the loader. PopupInstaller registers it in the
    // same container.
    const PopupConfiguration& _popupConfiguration;
};

// PopupInstaller doesn't call this, so installing the popup service alone brings in no
// controllers.
void RegisterPopupControllers(ContainerBuilder& builder) {
    builder.Register<TutorialUIController>();
    builder.Register<NoInternetConnectionControll>();
    builder.Register<SeekModeDecoyPointersUIController>();
    builder.Register<SeekModeProgressController>();
    builder.Register<MoneyUIController>();
    builder.Register<DebugController>();
    builder.Register<KeysUIController>();
    builder.Register<TimerController>();
    builder.Register<HideModePointersPopupController>();
    builder.Register<RateMyAppController>();
}

/// The popup service and its loader.
class PopupInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("popupConfiguration", _popupConfiguration); }

    void Install(ContainerBuilder& builder) override {
        // Registered under its own type, which is what the constructor of PopupLoader takes.
        builder.RegisterInstance(_popupConfiguration);
        builder.Register<PopupLoader>().As<IPopupLoader>();
        builder.Register<PopupService>().As<IPopupService>();
    }

private:
    std::shared_ptr<PopupConfiguration> _popupConfiguration;
};

const DataTypes<PopupInstaller> kPopupInstaller;

} // namespace app
