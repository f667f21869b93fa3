#pragma once

#include "engine/di/LifetimeScope.h"
#include "framework/composition/ScriptableInstaller.h"

namespace framework {

/// The scope of a scene that is loaded under the root scope. Started alone, without one, the scene is in test mode:
/// it gets stand-in services and its test objects, and becomes the parent of later scopes.
class SceneInstaller : public LifetimeScope {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Install(ContainerBuilder&) {}
    virtual void TestModeInstall(ContainerBuilder&) {}
    virtual void Initialize() {}
    virtual void TestModeInitialize() {}

private:
    void Configure(ContainerBuilder& builder) final;
    void Awake() final;

    Installers _mainInstallers, _testModeInstallers;
    Ref<SceneObject> _testModeObjects;
};

} // namespace framework
