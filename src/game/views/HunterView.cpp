/*
 * Answers whether the heron's path still leads on, and plays his throw of an item as one timed
 * sequence. ThrowItemAway works out direction and landing point before anything moves. After that
 * the item passes from the level to his hand, back to the level for its flight, and at the end to
 * the hand again, switched off.
 */
#include "game/views/HunterView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "game/views/LevelView.h"

namespace game {

namespace {

const DataTypes<HunterView> kDataTypes;

constexpr float kShortestStep = 0.05f; // Metres.

// Seconds into the pick-up clip.
constexpr float kTurnedAt = 0.7f;
constexpr float kGrabsAt = 1.4f;
constexpr float kHoldsAt = 1.5f;
constexpr float kLetsGoAt = 2.3f;
constexpr float kLandsAt = 3.3f;

// Metres. The item sinks through the floor behind him.
constexpr float kThrowHeight = 3;
constexpr float kThrowLength = 3;
constexpr float kLandingDepth = 2;

} // namespace

// With 0.06 m of path left this is true, with 0.04 m false.
bool HunterView::CanGetNearer() const {
    return _walker->GetNavMeshAgent().RemainingDistance() > kShortestStep;
}

void HunterView::ThrowItemAway(SceneObject& item, std::function<void()> onPicking,
                               std::function<void()> onThrowComplete) {
    _animation->PlayPickingUp();
    // Points from the item to the heron and on past him. With him at (0, 0, 0) and the item at (0,
    // 0, 1) it is (0, 0, -1), so the landing is (0, -2, -3), and he turns towards -backwards,
    // which faces the item.
    const Vector3 backwards = Normalized(Owner().Position() - item.Position());
    const Vector3 landing = Owner().Position() + backwards * kThrowLength - kUp * kLandingDepth;
    DetachToLevel(item);

    // The callbacks run up to 3.3 s later, so each checks that the item still exists.
    const Ref thrown(&item);
    const auto takeInHand = [this, thrown] {
        if (thrown)
            thrown->SetParent(*_throwingHandTransform);
    };
    const TweenSequence sequence = tween::Sequence(*this);
    sequence.Append(tween::Rotate(Owner(), {0, Yaw(-backwards), 0}, kTurnedAt));
    sequence.InsertCallback(kGrabsAt, takeInHand);
    // By now the hand is the parent, so local zero is the hand itself, reached in 0.1 s.
    sequence.Insert(kGrabsAt, tween::LocalMove(item, kZero, kHoldsAt - kGrabsAt));
    if (onPicking)
        sequence.InsertCallback(kHoldsAt, std::move(onPicking));
    sequence.InsertCallback(kLetsGoAt, [thrown] {
        if (thrown)
            DetachToLevel(*thrown);
    });
    // Called as the item leaves the hand, one second before it lands.
    if (onThrowComplete)
        sequence.InsertCallback(kLetsGoAt, std::move(onThrowComplete));
    sequence.Insert(kLetsGoAt, tween::Jump(item, landing, kThrowHeight, 1, kLandsAt - kLetsGoAt));
    sequence.OnComplete([takeInHand, thrown] {
        takeInHand();
        if (thrown)
            thrown->SetActive(false);
    });
}

void HunterView::Describe(Fields& fields) {
    fields.Required("circleTimerView", _circleTimerView);
    fields.Required("throwingHandTransform", _throwingHandTransform);
    fields.Required("detectionCameraView", _detectionCameraView);
    fields.Required("hunterControllerControllableComponent", _steering);
    fields.Required("hunterNavMeshControllableComponent", _walker);
    fields.Required("triggerEvents", _trigger);
    fields.Required("hunterAnimationComponent", _animation);
    fields.Required("characterController", _characterController);
    fields.Required("hunterSoundController", _voice);
}

} // namespace game
