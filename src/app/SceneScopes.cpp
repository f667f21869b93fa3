/*
 * Declares the dependency scopes of four kinds of scene. Each one names its scene references in
 * Describe and then hands them on, either as constructor arguments of an entry point or as the
 * root of an object tree to inject. The screen and popup scopes do the latter in Initialize, using
 * their own container. TestModeInstall holds the registrations meant for test mode, so a service
 * added there belongs to that mode's setup alone.
 */
#include "engine/assets/Limits.h"
#include "framework/composition/SceneInstaller.h"
#include "testmode/Currencies.h"
#include "testmode/EntryPoints.h"
#include "testmode/TestServices.h"

namespace app {

using namespace testmode;

/// The scope of a screen's scene.
class UISceneInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override {
        SceneInstaller::Describe(fields);
        fields.Required("uiScreen", _uiScreen);
    }

private:
    // Dereferences the reference that Describe declares as required, so the fields must have been
    // read before this runs.
    void Initialize() override { InjectHierarchy(GetContainer(), *_uiScreen); }

    void TestModeInstall(ContainerBuilder& builder) override {
        builder.Register<TestAppStateService>().As<IAppStateService>();
        builder.Register<TestSettingsService>().As<ISettingsService>();
        builder.Register<TestLevelController>().As<ILevelController>();
        builder.Register<TestPaymentService>().As<IPaymentService>();
        // The entry point receives the IScreen component rather than the scene object, so the
        // object in uiScreen must carry one.
        builder.Register<TestUiScreenEntryPoint>(Ref<IScreen>(_uiScreen->RequireComponent<IScreen>()));
        RegisterTestScreenInitializers<TestHomeScreenInitializer, TestLevelsScreenInitializer,
                                       TestLoseScreenInitializer, TestMainGameModeScreenInitializer,
                                       TestSecondGameModeScreenInitializer, TestSettingsScreenInitializer,
                                       TestShopScreenInitializer, TestWinScreenInitializer>(builder);
    }

    // The fold expands to one registration for each type, in the order listed. All share the one
    // interface, so a further initializer needs only its name added to the call.
    template <class... Initializers>
    static void RegisterTestScreenInitializers(ContainerBuilder& builder) {
        (builder.Register<Initializers>().template As<ITestScreenInitializer>(), ...);
    }

    Ref<SceneObject> _uiScreen;
};

/// The scope of a popup's scene.
class PopupSceneInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override {
        SceneInstaller::Describe(fields);
        fields.Required("popupContainer", _popupContainer);
    }

private:
    void Initialize() override { InjectHierarchy(GetContainer(), *_popupContainer); }
    void TestModeInstall(ContainerBuilder& builder) override {
        builder.Register<TestAppStateService>().As<IAppStateService>();
    }

    Ref<SceneObject> _popupContainer;
};

/// The scope of a level that is a scene of its own.
class GameSceneInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override {
        SceneInstaller::Describe(fields);
        fields.Required("levelContextContainer", _levelContextContainer);
    }

private:
    void TestModeInstall(ContainerBuilder& builder) override {
        builder.Register<TestGameEntryPoint>(_levelContextContainer);
    }

    Ref<ILevelContext> _levelContextContainer;
};

/// The scope of the loading screen's scene.
class LoadingScreenSceneInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override {
        SceneInstaller::Describe(fields);
        fields.Required("loadingScreenView", _loadingScreenView);
        // Not a required field: data that leaves it out keeps the default of 2 seconds.
        fields("testLoadingTime", _testLoadingTime, engine::limits::kSeconds);
    }

private:
    void TestModeInstall(ContainerBuilder& builder) override {
        builder.Register<LoadingScreenService>().As<ILoadingScreenService>();
        builder.Register<TestLoadingScreenEntryPoint>(_loadingScreenView, _testLoadingTime);
    }

    Ref<ILoadingScreenView> _loadingScreenView;
    float _testLoadingTime = 2; // Seconds.
};

// A new scope in this namespace has to be added to this list as well.
const DataTypes<UISceneInstaller, PopupSceneInstaller, GameSceneInstaller, LoadingScreenSceneInstaller> kSceneScopes;

} // namespace app
