/*
 * Fills a scene's container in Configure and starts the scene in Awake, both taking the lack of a
 * parent scope as the sign of test mode.
 */
#include "framework/composition/SceneInstaller.h"

#include "engine/assets/Fields.h"

namespace framework {

void SceneInstaller::Describe(Fields& fields) {
    fields("mainInstallers", _mainInstallers);
    fields("testModeInstallers", _testModeInstallers);
    fields("testModeObjects", _testModeObjects);
}

void SceneInstaller::Configure(ContainerBuilder& builder) {
    const bool testMode = !HasParent();
    Install(builder);
    InstallAll(_mainInstallers, builder);
    if (testMode) {
        TestModeInstall(builder);
        InstallAll(_testModeInstallers, builder);
    }
    // The reference may be unset. Under a parent the objects are switched off, even if they were
    // active before.
    if (_testModeObjects)
        _testModeObjects->SetActive(testMode);
}

void SceneInstaller::Awake() {
    LifetimeScope::Awake();
    Initialize();
    if (HasParent())
        return;
    TestModeInitialize();
    if (_testModeObjects)
        InjectHierarchy(GetContainer(), *_testModeObjects);
    BecomeGlobalParent();
}

} // namespace framework
