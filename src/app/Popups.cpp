#include "app/Prelude.h"
#include "app/UiControllers.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/navigation/PopupService.h"
#include "framework/navigation/SceneLoaders.h"

namespace app {

/// The scene of each popup.
struct PopupConfiguration {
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
    void RegisterPopups([[maybe_unused]] SceneCache<IPopup>& cache) override {
        [[maybe_unused]] const PopupConfiguration& scenes = _popupConfiguration;
    }

    const PopupConfiguration& _popupConfiguration;
};

void RegisterPopupControllers([[maybe_unused]] ContainerBuilder& builder) {}

/// The popup service and its loader.
class PopupInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("popupConfiguration", _popupConfiguration); }

    void Install(ContainerBuilder& builder) override {
        builder.RegisterInstance(_popupConfiguration);
        builder.Register<PopupLoader>().As<IPopupLoader>();
        builder.Register<PopupService>().As<IPopupService>();
    }

private:
    std::shared_ptr<PopupConfiguration> _popupConfiguration;
};

const DataTypes<PopupInstaller> kPopupInstaller;

} // namespace app
