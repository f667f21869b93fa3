/*
 * Moves a capsule through the collision world by asking Slide where its centre would end, then
 * shifting the owner by the difference.
 */
#include "engine/physics/CharacterController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

const DataTypes<CharacterController> kDataTypes;

} // namespace

void CharacterController::Move(Vector3 motion) {
    if (!IsRunning())
        return;
    const auto blocks = [this](const Collider& other) {
        return !other.IsTrigger() && _collidesWith.Contains(other.Owner().Layer()) && !other.Owner().IsInside(Owner());
    };
    const Shape capsule = WorldShape();
    // The capsule's centre may lie off the object's origin, so only the displacement is applied,
    // not the returned position.
    const Vector3 moved = Use<Physics>().World().Slide(capsule, motion, blocks) - capsule.center;
    Owner().SetPosition(Owner().Position() + moved);
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("collidesWith", _collidesWith);
}

} // namespace engine
