#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

class IPlayerModel;

/// The heron's camera or a static one, with the fan that shows what it watches.
class IDetectionCameraView {
public:
    /// Metres round the feet of the player in a photo: whatever stands nearer would be in the way of his picture, so it
    /// is cleared away or left out of it.
    static constexpr float kClearingRoundSubject = 0.6f;

    virtual ~IDetectionCameraView() = default;
    virtual SceneObject& Transform() const = 0;
    virtual const Subject<>& OnDrawFieldOfView() const = 0;
    virtual const Subject<>& OnSearchForTargets() const = 0;
    virtual Camera& CameraForScreenshot() const = 0;
    virtual SceneObject& CircleDetectionZoneContainer() const = 0;
    /// Of the fan.
    virtual void ChangeMaterialColor(Color color) = 0;
    /// Sweeps half the angle to either side of where it looks now, there and back in that many seconds.
    virtual void StartRotationAnimation(float duration, float angle) = 0;
    virtual void StopRotatingAnimation() = 0;
    virtual void PlayFlashVFXAndSFX() = 0;
    virtual void PlayBlinkingVFXAndSFX() = 0;
    /// Photographs the player. The picture outlives the level, until the next one is taken.
    virtual std::shared_ptr<RenderTexture> TakeScreenshot(IPlayerModel& playerModel) = 0;
};

class DetectionCameraView final : public Component, public IDetectionCameraView {
public:
    SceneObject& Transform() const override { return Owner(); }
    const Subject<>& OnDrawFieldOfView() const override { return _onDrawFieldOfView; }
    const Subject<>& OnSearchForTargets() const override { return _onSearchForTargets; }
    Camera& CameraForScreenshot() const override { return *_cameraForScreenshot; }
    SceneObject& CircleDetectionZoneContainer() const override { return *_circleDetectionZoneContainer; }
    void ChangeMaterialColor(Color color) override { _meshRenderer->GetMaterial().color = color; }
    void StartRotationAnimation(float duration, float angle) override;
    void StopRotatingAnimation() override { _sweep.Kill(); }
    void PlayFlashVFXAndSFX() override;
    void PlayBlinkingVFXAndSFX() override;
    std::shared_ptr<RenderTexture> TakeScreenshot(IPlayerModel& playerModel) override;

    /// The fan.
    MeshRenderer& MeshFilter() const { return *_meshRenderer; }
    /// The model of a static camera.
    void SetModelLocalPosition(Vector3 pos) const { _cameraMeshFilter->Owner().SetLocalPosition(pos); }

    void Describe(Fields& fields) override;

private:
    void FrameSubjectAt(Vector3 feet) const;
    /// As far as the lens can go from the subject towards `offset`, up to its end, with nothing solid in between.
    Vector3 ClearLensPosition(Vector3 subject, Vector3 offset) const;
    Vector3 ClearOfSolids(Vector3 subject, Vector3 offset) const;
    /// Drawn in from `lens` before the first piece of the level's fixed scenery on the way.
    static Vector3 ClearOfScenery(Vector3 subject, Vector3 lens);
    /// Once the lens is placed: what stands between it and the player is not drawn.
    void LeaveOutWhatHides(SceneObject& player) const;
    Tween FadeFan(float alpha);

    Subject<> _onDrawFieldOfView, _onSearchForTargets;
    Ref<ParticleEffect> _cameraVFX, _flashVFX;
    Speaker _speaker;
    Ref<Camera> _cameraForScreenshot;
    LayerMask _photoObstacles;
    Ref<MeshRenderer> _meshRenderer, _cameraMeshFilter;
    Ref<SceneObject> _circleDetectionZoneContainer;
    Tween _sweep;
};

} // namespace game
