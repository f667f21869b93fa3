/*
 * Searches every 0.03 seconds for characters that the registered cameras can see, and raises an
 * event on the view of each one found. A search narrows step by step: a sphere overlap gathers
 * colliders in range, WearerOf finds somebody to tell, and Sees checks the angle before it casts
 * rays. Hunter cameras report each sighting, while static ones go quiet for a target that is still
 * on cooldown.
 */
#include "play/detection/CameraDetectionService.h"

#include "engine/physics/Physics.h"
#include "framework/utilities/ColliderExtensions.h"
#include "game/models/PlayerModel.h"

namespace play {

namespace {
constexpr float kSearchPeriod = 0.03f;
constexpr float kStaticSightingCooldown = 1; // For each character, over all static cameras.
} // namespace

Task<> CameraDetectionService::OnStateEnter() {
    // Both lists are read afresh on each run, so a camera registered after this state was entered
    // is searched too.
    const auto search = [this] {
        for (const auto& camera : _cameras.DetectionStaticCamerasModels())
            FindVisibleTargets(*camera);
        for (const auto& camera : _cameras.DetectionHuntersCamerasModels())
            FindVisibleTargets(*camera);
    };
    _cooldowns.InvokeEvery(kSearchPeriod, search, StateDisposables());
    return {};
}

void CameraDetectionService::OnStateExit() {
    for (const auto& camera : _cameras.DetectionStaticCamerasModels())
        camera->View()->StopRotatingAnimation();
    AStateExecuteService::OnStateExit();
}

void CameraDetectionService::FindVisibleTargets(const IDetectionCameraModel& camera) {
    const DetectionCameraInfo& info = camera.Info();
    // The hiding layers are added to the targets because a disguised player is found through the
    // item being worn.
    const LayerMask layers = info.targetMask | _settings.HidingObjectsMask();
    for (Collider* collider : OverlapSphere(info.transform->Position(), info.viewDistance, layers))
        TryToDetectTarget(camera, *collider);
}

bool CameraDetectionService::TryToDetectTarget(const IDetectionCameraModel& camera, Collider& collider) {
    // Most of what is in range is an item with nobody to tell, and costs no rays.
    IDetectableView* target = WearerOf(collider.Owner());
    if (!target || !Sees(camera.Info(), collider))
        return false;
    OnDetectedByCamera(camera, *target);
    return true;
}

IDetectableView* CameraDetectionService::WearerOf(const SceneObject& object) const {
    IPlayerView& player = *_player.PlayerModel()->View();
    // The worn item is matched by identity and leads to the player's view. Other objects must
    // carry a detectable view themselves.
    return player.DisguisedComponentTransform() == &object ? &player : object.GetComponent<IDetectableView>();
}

bool CameraDetectionService::Sees(const DetectionCameraInfo& info, Collider& collider) const {
    SceneObject& object = collider.Owner();
    const Vector3 origin = info.transform->Position();
    const Vector3 toTarget = object.Position() - origin;
    const float distance = Length(toTarget);
    // A target is dropped only when it is both outside the half angle and beyond the circle. With
    // a view angle of 90 and a radius of 2, one standing 60 degrees off is still tested at 1.5
    // metres, but not at 3.
    if (Angle(info.transform->Forward(), toTarget) > info.viewAngle / 2 &&
        distance > _hunterSettings.DetectingCircleRadius())
        return false;

    const auto anyInSight = [&](const ColliderExtensions::Points& points) {
        return std::ranges::any_of(
            points, [&](Vector3 point) { return !Raycast(origin, point - origin, distance, info.obstacleMask); });
    };
    if (!_settings.HidingObjectsMask().Contains(object.Layer()))
        return anyInSight(ColliderExtensions::GetColliderVertexPositions(collider, object));
    // An item on a hiding layer is judged by the box that the bot holder gives for it, and counts
    // as unseen if there is none.
    const Ref<BoxCollider> item = _bots.GetBoxCollider(collider);
    return item && anyInSight(ColliderExtensions::GetColliderVertexPositions(*item, object));
}

void CameraDetectionService::OnDetectedByCamera(const IDetectionCameraModel& camera, IDetectableView& target) {
    // There is no cooldown on this branch, so a listener that wants a single event has to take
    // just the first.
    if (camera.Info().type == EDetectionCameraType::Hunter) {
        target.OnDetectedByHunterCamera().Execute(camera.View());
    } else if (!target.IsOnCameraDetectionCooldown()) {
        const auto rearm = [seen = Ref(&target)] { seen->SetIsOnCameraDetectionCooldown(false); };
        _cooldowns.InvokeWithDelay(kStaticSightingCooldown, rearm, StateDisposables());
        target.SetIsOnCameraDetectionCooldown(true);
        target.OnDetectedByStaticCamera().Execute(camera.View());
    }
}

} // namespace play
