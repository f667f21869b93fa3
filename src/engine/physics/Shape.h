#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A collider's volume in world space.
struct Shape {
    enum class EKind {
        Box,
        Capsule, ///< Along its own y, with radius `halfExtents.x`. A sphere is a capsule no taller than wide.
    };

    EKind kind = EKind::Box;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.5f};

    static Shape Sphere(Vector3 center, float radius) {
        return {.kind = EKind::Capsule, .center = center, .halfExtents = Vector3(radius)};
    }

    bool operator==(const Shape&) const = default;
};

} // namespace engine
