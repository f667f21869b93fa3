#include "game/views/DetectionCameraView.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/models/PlayerModel.h"

namespace game {

namespace {

const DataTypes<DetectionCameraView> kDataTypes;

constexpr float kBlinkDimAlpha = 0.2f;
constexpr float kBlinkBrightAlpha = 0.8f;
constexpr float kBlinkFadeSeconds = 0.1f;
constexpr int kBlinkPasses = 3;

// The portrait, in metres.
constexpr float kSubjectMiddle = 0.75f;
constexpr float kSubjectHalfSize = 1.15f; // With room for a hat.
constexpr float kBestDistance = 3;
constexpr float kLeastDistance = 1.2f;
constexpr float kWallClearance = 0.2f;
constexpr float kLensAboveSubject = 0.8f;

} // namespace

void DetectionCameraView::StartRotationAnimation(float duration, float angle) {
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(0, -angle / 2, 0));
    const auto turn = [&](float yaw) {
        return tween::RotateBy(Owner(), {0, yaw, 0}, duration / 2).SetEase(EEase::Linear);
    };
    _sweep = tween::Sequence(*this).Append(turn(angle)).Append(turn(-angle)).SetLoops(kEndlessLoops);
}

void DetectionCameraView::PlayFlashVFXAndSFX() {
    if (_flashVFX)
        _flashVFX->Play();
    _speaker.Play(_speaker.Sounds().DetectionCameraFlashSoundData());
}

void DetectionCameraView::PlayBlinkingVFXAndSFX() {
    if (_cameraVFX)
        _cameraVFX->Play();
    tween::Sequence(*this)
        .Append(FadeFan(kBlinkDimAlpha))
        .Append(FadeFan(kBlinkBrightAlpha))
        .SetLoops(kBlinkPasses, ELoop::Yoyo)
        .OnComplete([this] {
            if (_cameraVFX)
                _cameraVFX->Stop();
        });
    _speaker.Play(_speaker.Sounds().DetectionCameraBlinkingoundData());
}

Tween DetectionCameraView::FadeFan(float alpha) {
    return tween::To(
        *_meshRenderer, [](MeshRenderer& fan) { return fan.GetMaterial().color.a; },
        [](MeshRenderer& fan, float value) { fan.GetMaterial().color.a = value; }, alpha, kBlinkFadeSeconds);
}

std::shared_ptr<RenderTexture> DetectionCameraView::TakeScreenshot(IPlayerModel& playerModel) {
    if (playerModel.PlayerHasBeenScreenshoted())
        LogError("PlayerHasBeenScreenshoted");
    FrameSubjectAt(playerModel.View()->Transform().Position());
    _cameraForScreenshot->Render();
    playerModel.SetPlayerHasBeenScreenshoted(true);
    if (!_cameraForScreenshot->TargetTexture())
        LogError("renderTexture == null");
    return _cameraForScreenshot->TargetTexture();
}

// A catch happens anywhere from the tip of the fan to under the heron's feet. The picture is always taken from his
// side, but from where it makes a portrait: a few steps off, or as far as the room allows.
void DetectionCameraView::FrameSubjectAt(Vector3 feet) const {
    const Vector3 subject = feet + kUp * kSubjectMiddle;
    Vector3 side = Normalized(Flat(Owner().Position() - feet));
    if (side == kZero)
        side = -Owner().Forward();
    const auto wall = Raycast(subject, side, kBestDistance, _photoObstacles);
    const float distance = wall ? std::max(wall->distance - kWallClearance, kLeastDistance) : kBestDistance;

    SceneObject& lens = _cameraForScreenshot->Owner();
    lens.SetPosition(subject + side * distance + kUp * kLensAboveSubject);
    lens.LookAt(subject);
    const float halfAngle = std::atan(kSubjectHalfSize / Distance(lens.Position(), subject));
    _cameraForScreenshot->SetFieldOfView(2 * glm::degrees(halfAngle));
}

void DetectionCameraView::Describe(Fields& fields) {
    fields("cameraVFX", _cameraVFX);
    _speaker.AddFields(fields);
    fields("flashVFX", _flashVFX);
    fields.Required("cameraForScreenshot", _cameraForScreenshot);
    fields("photoObstacles", _photoObstacles);
    fields.Required("meshRenderer", _meshRenderer);
    fields("cameraMeshFilter", _cameraMeshFilter);
    fields.Required("circleDetectionZoneContainer", _circleDetectionZoneContainer);
}

} // namespace game
