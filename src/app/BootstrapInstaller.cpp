/*
 * Puts together the container that the rest of the game draws its services from. When the scope
 * awakes, the base class does its work and the scope then becomes the global parent; a failure in
 * either is handled as a failed start. Configure runs the first installers, adds the start-up
 * object, state service and controllers, and ends with the second set of installers.
 */
#include "app/BootstrapEntryPoint.h"
#include "app/UiControllers.h"
#include "engine/assets/Fields.h"
#include "engine/di/LifetimeScope.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/utilities/Cooldown.h"
#include "ui/timers/CircleTimerController.h"

namespace app {

/// The root scope: it holds every shared service for the whole run, and is the parent of every scene's scope.
class BootstrapInstaller final : public LifetimeScope {
public:
    void Describe(Fields& fields) override {
        fields.Required("installers", installers);
        fields("postInitializeInstallers", postInitializeInstallers);
    }

private:
    void Awake() override {
        try {
            LifetimeScope::Awake();
            // Comes after the base class has awoken without an exception, so a scope that failed
            // never becomes the parent.
            BecomeGlobalParent();
        } catch (const std::exception& error) {
            AbandonStartUp(error);
        }
    }

    void Configure(ContainerBuilder& builder) override {
        InstallAll(installers, builder);
        builder.Register<AppStateService>().As<IAppStateService>();
        builder.Register<BootstrapEntryPoint>();
        // Hands the builder over once the container exists, since the entry point doesn't take it
        // in its constructor. The lambda holds a reference, so the builder must still be alive
        // when the callback runs.
        builder.RegisterBuildCallback(
            [&builder](Container& container) { container.Resolve<BootstrapEntryPoint>().LinkBuilder(builder); });
        builder.Register<CircleTimerController>().WithoutEntryPoints();
        RegisterPopupControllers(builder);
        RegisterScreenControllers(builder);
        // Last, so these installers find everything above already registered.
        InstallAll(postInitializeInstallers, builder);
    }

    Installers installers, postInitializeInstallers;
};

const DataTypes<BootstrapInstaller> kBootstrapInstaller;

} // namespace app
