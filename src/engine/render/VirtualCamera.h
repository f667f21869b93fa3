#pragma once

#include "engine/render/Camera.h"

namespace engine {

/// A point of view that a CameraBrain can take. It looks the way its object is turned, unless it has something to
/// look at, and stays where its object is, unless it has something to follow.
class VirtualCamera final : public GraphicsComponent<VirtualCamera> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// The highest is live; among equals, the one that was enabled first.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    const Ref<SceneObject>& Follow() const { return _follow; }
    void SetFollow(Ref<SceneObject> target) { _follow = std::move(target); }
    void SetLookAt(Ref<SceneObject> target) { _lookAt = std::move(target); }

private:
    friend class CameraBrain;

    /// Moves its object as far as it gets in that time.
    void Track(float seconds);

    int _priority = 0;
    float _fieldOfView = 45;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vector3 _offset = kZero; // From the target to the point that is kept in the middle, in world axes.
    float _distance = 23; // Metres back from that point.
    float _damping = 0.15f; // Seconds to close about two thirds of the gap; 0 follows rigidly.
    std::optional<float> _blendTime; // Replaces the brain's on the way to this camera.
};

/// Moves the Camera on its object to the live virtual camera, gliding when another takes over.
/// It cuts instead when the last one is gone, as with a new level.
class CameraBrain final : public GraphicsComponent<CameraBrain> {
public:
    void Describe(Fields& fields) override;

    Camera& OutputCamera() const { return Owner().RequireComponent<Camera>(); }
    const Ref<VirtualCamera>& LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendLeft > 0; }

private:
    friend class Graphics;

    struct Shot {
        Vector3 position = kZero;
        Quaternion rotation = kNoRotation;
        float fieldOfView = 0;
    };

    void Steer(float seconds);
    void SwitchTo(VirtualCamera& next);

    float _blendTime = 1; // Seconds.
    Ref<VirtualCamera> _live;
    Shot _blendStart;
    float _blendLength = 0;
    float _blendLeft = 0;
};

} // namespace engine
