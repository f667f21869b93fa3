#include "game/views/DetectionCameraView.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/MergedGeometry.h"
#include "engine/scene/Scenes.h"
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
constexpr float kLensAboveSubject = 0.8f;
/// Nearer than this a portrait is cramped, and other ways round the subject are tried.
constexpr float kLeastDistance = 1.2f;
/// How far the lens stays from walls and furniture, so that not even the corners of its picture touch them.
constexpr float kLensClearance = 0.25f;
/// How near the line from the lens to the middle of the subject something drawn may come: the subject's own girth.
constexpr float kSubjectRadius = 0.35f;
/// The ways round the subject that a portrait is tried from, in degrees from the heron's side.
constexpr std::array kWaysRound{0.0f, 35.0f, -35.0f, 70.0f, -70.0f};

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
    SceneObject& player = playerModel.View()->Transform();
    FrameSubjectAt(player.Position());
    LeaveOutWhatHides(player);
    _cameraForScreenshot->Render();
    playerModel.SetPlayerHasBeenScreenshoted(true);
    if (!_cameraForScreenshot->TargetTexture())
        LogError("renderTexture == null");
    return _cameraForScreenshot->TargetTexture();
}

// A catch happens anywhere from the tip of the fan to under the heron's feet. The picture is taken from his side, from
// where it makes a portrait: a few steps off and a little above, but drawn in before the first wall or piece of
// furniture on the way, or plant, so that nothing fixed stands between the lens and the subject. The colliders are far
// taller than what is drawn, so a lens that clears them sees the subject. Where his side leaves too little room, the
// ways a little round it are tried, then the camera's own line of sight, which was clear when it spotted the subject.
void DetectionCameraView::FrameSubjectAt(Vector3 feet) const {
    const Vector3 subject = feet + kUp * kSubjectMiddle;
    const Vector3 heron = Owner().Position();
    const float heronSide = Yaw(Flat(heron - feet) == kZero ? -Owner().Forward() : heron - feet);
    const auto roomAt = [&subject](Vector3 place) { return Distance(place, subject); };
    Vector3 lens = subject;
    const auto isFramedFrom = [&](Vector3 offset) {
        if (const Vector3 place = ClearLensPosition(subject, offset); roomAt(place) > roomAt(lens))
            lens = place;
        return roomAt(lens) >= kLeastDistance;
    };
    const bool isFramed = std::ranges::any_of(kWaysRound, [&](float turn) {
        return isFramedFrom(DirectionOfYaw(heronSide + turn) * kBestDistance + kUp * kLensAboveSubject);
    });
    if (!isFramed)
        isFramedFrom(Normalized(heron - subject) * std::min(roomAt(heron), kBestDistance));

    SceneObject& camera = _cameraForScreenshot->Owner();
    camera.SetPosition(lens);
    camera.LookAt(subject);
    const float halfAngle = std::atan(kSubjectHalfSize / std::max(roomAt(lens), kLeastDistance));
    _cameraForScreenshot->SetFieldOfView(2 * glm::degrees(halfAngle));
}

// Whatever else is drawn on the way from the lens to the subject, or right beside the subject, is left out of the
// picture: a friend in a cage, another animal, a key, the pennant. The level's fixed scenery, floor, walls and
// furniture, is the picture's setting; the framing keeps the lens clear of it.
void DetectionCameraView::LeaveOutWhatHides(SceneObject& player) const {
    const Vector3 lens = _cameraForScreenshot->Owner().Position();
    const Vector3 subject = player.Position() + kUp * kSubjectMiddle;
    _cameraForScreenshot->SetLeftOut([subject, lens, feet = player.Position(), caught = Ref<SceneObject>(player)](
                                         const SceneObject& object, const Bounds& bounds) {
        if ((caught && object.IsInside(*caught)) || object.GetComponentInParents<MergedGeometry>())
            return false;
        return bounds.Grown(kSubjectRadius).MeetsLine(lens, subject) ||
               Distance(bounds.ClosestPoint(feet), feet) < kClearingRoundSubject;
    });
}

Vector3 DetectionCameraView::ClearLensPosition(Vector3 subject, Vector3 offset) const {
    return ClearOfScenery(subject, ClearOfSolids(subject, offset));
}

Vector3 DetectionCameraView::ClearOfSolids(Vector3 subject, Vector3 offset) const {
    const float length = Length(offset);
    const Vector3 way = Normalized(offset);
    if (const auto ball = SphereCast(subject, kLensClearance, way, length, _photoObstacles);
        !ball || ball->distance > 0)
        return ball ? ball->point : subject + offset;
    // The subject is nearer than that to a wall, so keep to a thin line and stop short of what it meets.
    const auto wall = Raycast(subject, way, length, _photoObstacles);
    return subject + way * (wall ? std::max(wall->distance - kLensClearance, 0.0f) : length);
}

// Plants and the like have no colliders, so the boxes of their looks stand in for them. One round the subject itself,
// such as a tree's crown above, is not in the way; beside one, the lens keeps to a thin line, as it does by a wall.
Vector3 DetectionCameraView::ClearOfScenery(Vector3 subject, Vector3 lens) {
    for (const MergedGeometry* scenery : Use<Scenes>().FindAll<MergedGeometry>())
        for (const Bounds& piece : scenery->Pieces()) {
            if (piece.Contains(subject))
                continue;
            const Bounds room = piece.Grown(kLensClearance);
            if (const auto enters = room.Contains(subject) ? piece.Enters(subject, lens) : room.Enters(subject, lens))
                lens = Lerp(subject, lens, *enters);
        }
    return lens;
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
