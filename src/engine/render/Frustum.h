#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

/// The points whose signed distance is zero.
struct Plane {
    Vector3 normal = kUp;
    float offset = 0;

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + offset; }
    /// How far along the ray, in lengths of `direction`, it crosses the plane; none if it does not cross ahead.
    std::optional<float> Raycast(Vector3 origin, Vector3 direction) const;
};

/// The volume that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// Left, right, bottom, top, near and far, all facing inwards.
    const std::array<Plane, 6>& Planes() const { return _planes; }
    std::span<const Plane, 4> SidePlanes() const { return std::span(_planes).first<4>(); }
    /// May say yes to a box that lies just outside an edge.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Plane, 6> _planes;
};

} // namespace engine
