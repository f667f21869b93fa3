#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "game/audio/SoundControllers.h"
#include "game/views/CircleTimerView.h"
#include "game/views/DetectionCameraView.h"
#include "game/views/NavMeshComponents.h"
#include "game/views/SteeringComponents.h"
#include "game/views/ViewFacets.h"

namespace game {

/// The heron in the scene.
class IHunterView : public INavMeshControllableView, public IVelocityControllableView {
public:
    virtual SceneObject& Transform() const = 0;
    /// For inspection; null outside a hunt.
    virtual std::shared_ptr<BehaviourTree> BehaviorTree() const = 0;
    virtual void SetBehaviorTree(std::weak_ptr<BehaviourTree> tree) = 0;
    virtual DetectionCameraView& GetDetectionCameraView() const = 0;
    /// What he can reach when the player steers him.
    virtual Collider& TriggerEvents() const = 0;
    virtual CharacterController& GetCharacterController() const = 0;
    virtual CircleTimerView& GetCircleTimerView() const = 0;
    virtual HunterAnimationComponent& GetHunterAnimationComponent() const = 0;
    virtual HunterSoundControllerComponent& HunterSoundController() const = 0;

    /// Walks there, whatever the model's desired position is.
    virtual void ForceMovingTo(Vector3 position) = 0;
    /// False once his path has run out, whether or not it led to the point.
    virtual bool CanGetNearer() const = 0;
    /// Stops where he stands, as an arrival.
    virtual void MovingComplete() = 0;
    /// Turns to the item, has it in hand at 1.5 s and lets it fly over his shoulder at 2.3 s. At 3.3 s it is gone.
    virtual void ThrowItemAway(SceneObject& item, std::function<void()> onPicking = {},
                               std::function<void()> onThrowComplete = {}) = 0;
};

class HunterView final : public Component, public IHunterView {
public:
    SceneObject& Transform() const override { return Owner(); }
    std::shared_ptr<BehaviourTree> BehaviorTree() const override { return _behaviorTree.lock(); }
    void SetBehaviorTree(std::weak_ptr<BehaviourTree> tree) override { _behaviorTree = std::move(tree); }
    DetectionCameraView& GetDetectionCameraView() const override { return *_detectionCameraView; }
    Collider& TriggerEvents() const override { return *_trigger; }
    CharacterController& GetCharacterController() const override { return *_characterController; }
    CircleTimerView& GetCircleTimerView() const override { return *_circleTimerView; }
    HunterAnimationComponent& GetHunterAnimationComponent() const override { return *_animation; }
    HunterSoundControllerComponent& HunterSoundController() const override { return *_voice; }

    void ForceMovingTo(Vector3 position) override { _walker->MoveToDesiredPoint(position); }
    bool CanGetNearer() const override;
    void MovingComplete() override { _walker->OnMovingCompleted(); }
    void ThrowItemAway(SceneObject& item, std::function<void()> onPicking = {},
                       std::function<void()> onThrowComplete = {}) override;

    Observable<> OnMovingComplete() const override { return _walker->OnMoveComplete(); }
    void SetNavMeshStoppingDistance(float) override {}
    void SetSpeed(float speed) override { _walker->SetSpeed(speed); }
    void SubscribeOnChangeDesiredPosition(INavMeshControllableModel& model) override { _walker->Follow(model); }
    void MoveByMotion(Vector3 velocity) override { _steering->Move(velocity); }

    void Describe(Fields& fields) override;

private:
    Ref<CircleTimerView> _circleTimerView;
    Ref<SceneObject> _throwingHandTransform;
    Ref<DetectionCameraView> _detectionCameraView;
    Ref<HunterControllerControllableComponent> _steering;
    Ref<HunterNavmeshControllableComponent> _walker;
    Ref<Collider> _trigger;
    Ref<HunterAnimationComponent> _animation;
    Ref<CharacterController> _characterController;
    Ref<HunterSoundControllerComponent> _voice;
    std::weak_ptr<BehaviourTree> _behaviorTree;
};

} // namespace game
