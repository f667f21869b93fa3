/*
 * Each Move turns a frame's displacement into a speed for its animation, then passes the
 * displacement on to the shared Steer, which turns the body and moves the character controller.
 */
#include "game/views/SteeringComponents.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {

const DataTypes<PlayerControllerControllableComponent, HunterControllerControllableComponent> kDataTypes;

constexpr float kGravity = 1; // A steady fall, in metres a second.
constexpr float kPlayerRotatingVelocity = 14;
constexpr float kHunterRotatingVelocity = 12;
constexpr float kHunterRestingPace = 4; // What his walk fades out at.

float SpeedOf(Vector3 motion) {
    // A frame of no length gives 0 instead of a division by zero.
    return DeltaTime() > 0 ? Length(motion) / DeltaTime() : 0;
}

} // namespace

void ASteeringComponent::Steer(Vector3 motion, float turnRate) const {
    // This also skips the downward pull below, so a character is not pressed down while it stands
    // still.
    if (IsZeroMotion(motion))
        return;
    // At a rate of 14, a frame of 0.02 s closes 0.28 of the angle that is left. The clamp keeps a
    // long frame from turning past the goal.
    Owner().SetRotation(Lerp(Owner().Rotation(), LookRotation(motion), Clamp01(DeltaTime() * turnRate)));
    _characterController->Move(Flat(motion) - kUp * kGravity * DeltaTime());
}

void ASteeringComponent::Describe(Fields& fields) {
    fields.Required("characterController", _characterController);
}

void PlayerControllerControllableComponent::Move(Vector3 velocity) const {
    // Optional here, as it comes from ConfigureMovingAnimationComponent; the hunter's is a
    // required field.
    if (_animation)
        _animation->SetSpeed(SpeedOf(velocity));
    Steer(velocity, kPlayerRotatingVelocity);
}

void HunterControllerControllableComponent::Move(Vector3 velocity) const {
    const bool walks = Length(velocity) > 0;
    _animation->SetWalking(walks, walks ? SpeedOf(velocity) : kHunterRestingPace);
    Steer(velocity, kHunterRotatingVelocity);
}

void HunterControllerControllableComponent::Describe(Fields& fields) {
    ASteeringComponent::Describe(fields);
    fields.Required("hunterAnimationComponent", _animation);
}

} // namespace game
