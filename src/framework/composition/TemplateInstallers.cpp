/*
 * Defines two installers that scenes can list as assets. Each reads its settings in Describe and
 * hands them to the services that it registers in Install, so Describe has to have filled the
 * fields first.
 */
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/levels/LevelController.h"
#include "framework/loading/LoadingScreenLoader.h"
#include "framework/persistence/CommonDataService.h"
#include "framework/persistence/SettingsService.h"

namespace framework {

/// The loading screen's service and loader.
class LoadingScreenInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("loadingScreenView", _loadingScreenView); }

    void Install(ContainerBuilder& builder) override {
        builder.Register<LoadingScreenService>().As<ILoadingScreenService>();
        builder.Register<LoadingScreenLoader>(_loadingScreenView).As<ILoadingScreenLoader>();
    }

private:
    std::string _loadingScreenView;
};

/// Level scenes and the whole-object saves.
class MainServicesInstaller final : public AScriptableInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("saveConfiguration", _saveConfiguration); }

    void Install(ContainerBuilder& builder) override {
        // LevelController's constructor takes an ILevelLoader, so the loader has to be registered
        // under that interface.
        builder.Register<LevelLoader>().As<ILevelLoader>();
        builder.Register<LevelController>().As<ILevelController>();
        // This one has no interface, so it is asked for by its own type.
        builder.Register<FileUtils>();
        builder.Register<SaveService>().As<ISaveService>();
        // The names of the save files are read from the configuration here, while registering, and
        // passed as arguments to the two services.
        builder.Register<CommonDataService>(_saveConfiguration.CommonDataSavefile()).As<ICommonDataService>();
        builder.Register<SettingsService>(_saveConfiguration.SettingsSavefile()).As<ISettingsService>();
    }

private:
    SaveConfiguration _saveConfiguration;
};

const DataTypes<LoadingScreenInstaller, MainServicesInstaller> kTemplateInstallers;

} // namespace framework
