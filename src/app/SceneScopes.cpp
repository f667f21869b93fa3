#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "framework/composition/SceneInstaller.h"

namespace app {

/// The scope of a screen's scene.
class UISceneInstaller final : public SceneInstaller {
public:
    void Describe(Fields& fields) override {
        SceneInstaller::Describe(fields);
        fields.Required("uiScreen", _uiScreen);
    }

private:
    void Initialize() override { InjectHierarchy(GetContainer(), *_uiScreen); }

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

    Ref<SceneObject> _popupContainer;
};

const DataTypes<UISceneInstaller, PopupSceneInstaller> kSceneScopes;

} // namespace app
