/*
 * Creates the detection cameras and keeps their fans drawn. The two initialization services wrap a
 * view in a model through MakeCamera and append it to the shared holder, one for the hunter and
 * one for each camera point of the level. CameraZoneDrawService works from those same lists: it
 * starts drawing the static fans in OnStateEnter and the hunter's in ExecuteAfterDelay.
 */
#include "play/detection/CameraServices.h"

#include "engine/async/Wait.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/render/Camera.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "play/detection/FieldOfView.h"

namespace play {

namespace {

/// Metres beyond a fan's reach that still count as in sight, for a main camera that moves later in the frame.
constexpr float kFanSightMargin = 2;

std::shared_ptr<IDetectionCameraModel> MakeCamera(DetectionCameraView& view, EDetectionCameraType type,
                                                  const IDetectingCameraSettingsDatabase& settings) {
    // Each view gets a mesh of its own. DrawFieldOfView refills that mesh in place, so it has to
    // exist before the first draw, and sharing one would make the cameras overwrite each other's
    // fans.
    view.MeshFilter().SetMesh(std::make_shared<Mesh>("View Mesh"));
    const DetectionCameraInfo info{.type = type,
                                   .transform = view.Transform(),
                                   .viewDistance = settings.ViewDistance(),
                                   .viewAngle = settings.ViewAngle(),
                                   .targetMask = settings.TargetMask(),
                                   .obstacleMask = settings.ObstacleMask(),
                                   .meshResolution = settings.MeshResolution(),
                                   .edgeResolveIterations = settings.EdgeResolveIterations(),
                                   .viewMeshFilter = view.MeshFilter(),
                                   .edgeDistanceThreshold = settings.EdgeDistanceThreshold()};
    return std::make_shared<DetectionCameraModel>(view, info);
}

} // namespace

Task<> DetectionHuntersCamerasInitializtionService::OnStateEnter() {
    DetectionCameraView& view = _hunter.HunterModel()->View()->GetDetectionCameraView();
    _cameras.DetectionHuntersCamerasModels().push_back(MakeCamera(view, EDetectionCameraType::Hunter, _settings));
    return {};
}

Task<> DetectionStaticCamerasInitializationService::OnStateEnter() {
    const auto& kind = _level.Type() == ELevelType::Camping ? _settings.CameraViewCamping() : _settings.CameraView();
    for (const Ref<StaticDetectingCameraPoint>& point : _level.LevelModel()->StaticDetectingCamerasPoints()) {
        const SceneObject& place = point->Owner();
        DetectionCameraView& view = *Instantiate(kind, place.Position(), place.Rotation(), &_level.LevelRoot());
        // A point without a model transform leaves the camera's model where the prefab has it.
        if (point->ModelTransform())
            view.SetModelLocalPosition(point->ModelTransform()->LocalPosition());
        view.StartRotationAnimation(_settings.RotatingDuration(), _settings.RotatingAngle());
        // This colour lasts until ExecuteAfterDelay switches the fan to the active one.
        view.ChangeMaterialColor(_settings.UnactiveColor());
        _cameras.DetectionStaticCamerasModels().push_back(MakeCamera(view, EDetectionCameraType::Static, _settings));
    }
    return {};
}

Task<> CameraZoneDrawService::OnStateEnter() {
    co_await AExecuteWithDelayStateService::OnStateEnter();
    KeepDrawing(_cameras.DetectionStaticCamerasModels(), true);
    // Entry finishes a frame after the static fans were subscribed for drawing.
    co_await NextFrame();
}

void CameraZoneDrawService::ExecuteAfterDelay() {
    for (const auto& camera : _cameras.DetectionStaticCamerasModels())
        camera->View()->ChangeMaterialColor(_settings.ActiveColor());
    for (const auto& camera : _cameras.DetectionHuntersCamerasModels()) {
        camera->View()->ChangeMaterialColor(_settings.ActiveColor());
        SceneObject& circle = camera->View()->CircleDetectionZoneContainer();
        circle.SetActive(true);
        // The circle is scaled by the same radius within which the detection service disregards
        // the view angle, so the picture and the rule change together.
        circle.SetLocalScale(_hunterSettings.DetectingCircleRadius());
    }
    KeepDrawing(_cameras.DetectionHuntersCamerasModels(), false);
}

void CameraZoneDrawService::KeepDrawing(const DetectionCameraModels& cameras, bool turnInPlace) {
    // The list is captured by reference: cameras added later are drawn as well, and the holder
    // must outlive the subscription.
    const auto draw = [this, &cameras, turnInPlace] {
        // A fan out of sight is left as it was: one that could come into sight this frame is drawn again in time.
        const Camera* eye = Camera::Main();
        // Without a main camera there is nothing to cull against, so all fans are drawn.
        const std::optional<Frustum> sight = eye ? std::optional(eye->GetFrustum()) : std::nullopt;
        for (const auto& camera : cameras) {
            const DetectionCameraInfo& info = camera->Info();
            // Half the size of a box around the lens, the same along each axis. With a view
            // distance of 8 it is 10, so the box is 20 metres across and holds the fan whichever
            // way the camera has turned.
            const Vector3 reach(info.viewDistance + kFanSightMargin);
            const Vector3 lens = info.transform->Position();
            // Looking up the ring creates an empty one the first time a static camera is drawn.
            // The hunter's camera travels, which would keep emptying a ring, so it casts directly.
            if (!sight || sight->Intersects({lens - reach, lens + reach}))
                DrawFieldOfView(info, turnInPlace ? &_rings[camera.get()] : nullptr);
        }
    };
    EveryLateUpdate().Subscribe(draw).AddTo(StateDisposables());
}

void CameraZoneDrawService::OnStateExit() {
    for (const auto& camera : _cameras.DetectionStaticCamerasModels())
        camera->View()->StopRotatingAnimation();
    // Rings are keyed by the model's address. If they stayed, a later camera at the same address
    // and place could pick up rays cast for an earlier one.
    _rings.clear();
    AExecuteWithDelayStateService::OnStateExit();
}

} // namespace play
