#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule that is moved by hand and slides along solid colliders. It has no gravity and climbs no steps.
class CharacterController final : public CapsuleCollider {
public:
    /// Moves the object by as much of `motion` as fits, unless the controller is switched off. Colliders that the
    /// object carries are never in its way.
    void Move(Vector3 motion);

    void Describe(Fields& fields) override;

private:
    LayerMask _collidesWith = LayerMask::All();
};

} // namespace engine
