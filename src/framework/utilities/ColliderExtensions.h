#pragma once

#include "engine/physics/Collider.h"
#include "framework/Prelude.h"

namespace framework {

/// The points of a collider that sight rays aim at, in the world.
struct ColliderExtensions {
    using Points = std::array<Vector3, 8>;

    /// The corners just above its middle, then those of its top.
    static Points GetColliderVertexPositions(const BoxCollider& collider, SceneObject& transform);
    /// The corners of its upright bounds: four high, then four just above the floor.
    static Points GetColliderVertexPositions(const Collider& collider, SceneObject& transform);
};

} // namespace framework
