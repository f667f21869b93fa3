/*
 * Registers the services that outlast a single match, sets the frame rate, and has the persistent
 * scene objects copied once the container starts its services. ProjectInstaller reads its two
 * fields in Describe and binds everything in Install. It also passes the list of originals to
 * PersistentObjects, which does its cloning later, in Start, when the container can supply the
 * services that the copies need.
 */
#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/Scenes.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/persistence/CrashChecker.h"
#include "framework/utilities/Cooldown.h"
#include "framework/utilities/InputHandler.h"
#include "framework/utilities/InternetProvider.h"
#include "framework/utilities/RandomProvider.h"
#include "framework/utilities/ScreenUtils.h"
#include "game/flow/LevelTutorialChecker.h"
#include "game/holders/LevelDataHolder.h"
#include "game/level/LevelParameterCalculator.h"
#include "game/level/NavMeshPathFinder.h"
#include "game/views/LevelMarkers.h"
#include "services/advertising/InterstitialAdExecuteService.h"
#include "services/advertising/MediationAdvertisementService.h"
#include "services/age/ATTService.h"
#include "services/analytics/AnalyticServices.h"
#include "services/connectivity/InternetConnectionProvider.h"
#include "ui/chests/ChestRandomizeService.h"

namespace app {

/// Makes the objects that survive scene loads, each with its services before it wakes.
class PersistentObjects final : public IStartable {
public:
    // Keeps a reference to the container, which must therefore outlive this object, and its own
    // list of originals.
    PersistentObjects(Container& container, std::vector<Ref<SceneObject>> originals)
        : _container(container), _originals(std::move(originals)) {}

    // CloneInto is given the injection as a callback and applies it to the copy, so the original
    // stays without services. Injecting after CloneInto had returned would be too late for code
    // that uses its services on waking. An empty list makes nothing, and an original listed twice
    // is copied twice.
    void Start() override {
        const auto inject = [this](SceneObject& copy) { InjectHierarchy(_container, copy); };
        for (const Ref<SceneObject>& original : _originals)
            original->CloneInto(Use<Scenes>().Persistent().Root(), inject);
    }

private:
    Container& _container;
    std::vector<Ref<SceneObject>> _originals;
};

/// The services that know nothing of a match.
class ProjectInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override {
        fields.Required("navMeshPathFinderView", _navMeshPathFinderView);
        // Optional, unlike the path finder: without it PersistentObjects has nothing to copy.
        fields("persistentObjects", _persistentObjects);
    }

    void Install(ContainerBuilder& builder) override {
        SetSetting();
        BindHandlers(builder);
        BindUtils(builder);
        BindProviders(builder);
        BindServices(builder);
        BindOther(builder);
        BindWrappers(builder);
        // The list is given here for the constructor's second parameter; the container itself
        // supplies the first.
        builder.Register<PersistentObjects>(_persistentObjects);
    }

private:
    // Acts on the running engine as soon as Install is called, not when the container is built, so
    // an engine must already exist.
    static void SetSetting() { Engine::Current().SetTargetFrameRate(60); }

    static void BindHandlers(ContainerBuilder& builder) { builder.Register<InputHandler>().As<IInputHandler>(); }

    static void BindUtils(ContainerBuilder& builder) {
        builder.Register<ScreenUtils>().As<IScreenUtils>();
        builder.Register<CrashChecker>().As<ICrashChecker>();
    }

    static void BindProviders(ContainerBuilder& builder) {
        builder.Register<MediationAdvertisementService>().As<IAdvertisementService>();
        builder.Register<RandomProvider>().As<IRandomProvider>();
        builder.Register<InternetProvider>().As<IInternetProvider>();
        builder.Register<InternetConnectionProvider>().As<IInternetConnectionProvider>();
        builder.Register<LevelTutorialChecker>().As<ILevelTutorialChecker>();
        builder.Register<AdsForLevelChecker>().As<IAdsForLevelChecker>();
    }

    static void BindServices(ContainerBuilder& builder) {
        builder.Register<ATTService>().As<IATTService>();
        builder.Register<AnalyticServise>().AsSelf();
        builder.Register<ChestRandomizeService>().As<IChestRandomizeService>();
        builder.Register<CooldownService>().As<ICooldownService, IResettable>();
        builder.Register<BannerAdExecuteService>().AsSelf();
        builder.Register<InterstitialAdExecuteService>().AsSelf();
        builder.Register<AnalyticService>().As<IAnalyticService>();
    }

    void BindOther(ContainerBuilder& builder) const {
        // Registers the object that the field refers to, so the reference must be set by now;
        // Describe requires it.
        builder.RegisterInstance(*_navMeshPathFinderView).As<INavMeshPathFinderView>();
        builder.Register<LevelParameterCalculator>().As<ILevelParameterCalculator>();
        builder.Register<NavMeshPathFinder>().As<INavMeshPathFinder>();
    }

    static void BindWrappers(ContainerBuilder& builder) {
        builder.Register<AdInterstitialWrapper>().As<IAdInterstitialWrapper>();
        builder.Register<AdRewardedVideoWrapper>().As<IAdRewardedVideoWrapper>();
        builder.Register<AdWrapper>().As<IAdWrapper>();
    }

    Ref<NavMeshPathFinderView> _navMeshPathFinderView;
    std::vector<Ref<SceneObject>> _persistentObjects;
};

const DataTypes<ProjectInstaller> kProjectInstaller;

} // namespace app
