#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "ui/Prelude.h"

namespace ui {

/// Shows live models in the Image beside it. Its stage, an inactive child that holds them and their camera, moves out
/// of the canvas, where a unit is a pixel, into the world. The stage runs only while the widget does.
class Showroom final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("stage", _stage);
        fields.Required("camera", _camera);
    }

private:
    void Start() override {
        _stage->SetParent(nullptr, EKeep::Local);
        _stage->SetActive(true);
        Owner().RequireComponent<Image>().SetTexture(_camera->TargetTexture());
    }

    void OnEnable() override { SetStageActive(true); }
    void OnDisable() override { SetStageActive(false); }

    void OnDestroy() override {
        if (HasMovedOut())
            _stage->Destroy();
    }

    void SetStageActive(bool active) const {
        if (HasMovedOut())
            _stage->SetActive(active);
    }

    bool HasMovedOut() const { return _stage && !_stage->Parent(); }

    Ref<SceneObject> _stage;
    Ref<Camera> _camera;
};

const DataTypes<Showroom> kShowroom;

} // namespace ui
