/*
 * Declares the switch between virtual cameras and the component that carries it out, with a camera
 * brain and a pool of the cameras used so far. Callers hand Configure a camera, with or without a
 * target to follow, and reach the real camera as the brain's output.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "framework/Prelude.h"

namespace framework {

/// Decides which virtual camera the game is seen through. Given no camera, Configure changes nothing.
class IGameCamera {
public:
    virtual ~IGameCamera() = default;
    virtual SceneObject& Transform() const = 0;
    virtual CameraBrain& GetCameraBrain() const = 0;
    virtual Camera& MainCamera() const = 0;
    virtual void Configure(SceneObject& followTarget, const Ref<VirtualCamera>& camera) = 0;
    /// Leaves the camera following whatever it did.
    virtual void Configure(const Ref<VirtualCamera>& camera) = 0;
};

class GameCamera final : public Component, public IGameCamera {
public:
    SceneObject& Transform() const override { return Owner(); }
    CameraBrain& GetCameraBrain() const override { return *_cameraBrain; }
    Camera& MainCamera() const override { return _cameraBrain->OutputCamera(); }
    void Configure(SceneObject& followTarget, const Ref<VirtualCamera>& camera) override;
    void Configure(const Ref<VirtualCamera>& camera) override;

    void Describe(Fields& fields) override;

private:
    // With no parent, the screen camera stops moving with the object it was placed under.
    void Awake() override { screenCamera->Owner().SetParent(nullptr); }
    void SwitchCamera(const Ref<VirtualCamera>& camera);

    Ref<CameraBrain> _cameraBrain;
    Ref<VirtualCamera> screenCamera;
    // Holds each camera once; the current one is last.
    std::vector<Ref<VirtualCamera>> _camerasPool;
};

} // namespace framework
