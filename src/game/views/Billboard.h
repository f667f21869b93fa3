#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// Keeps its object turned to the main camera.
class Billboard : public Component {
public:
    const Ref<Camera>& MainCamera() const { return _mainCamera; }

    void Describe(Fields& fields) override;

protected:
    void Start() override;
    /// Puts the object into a container of its own, which is turned in its place.
    virtual void NestThisObject();
    virtual void GrabMainCamera() { _mainCamera = Camera::Main(); }
    void Update() override;

private:
    Ref<Camera> _mainCamera;
    bool _grabMainCameraOnStart = true;
    bool _nestObject = true;
    Vector3 _offsetDirection = -kForward;
    Vector3 _up = kUp;
    Ref<SceneObject> _parentContainer;
};

} // namespace game
