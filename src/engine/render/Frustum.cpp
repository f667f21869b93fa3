/*
 * Turns a view-projection matrix into six inward-facing planes of unit normal, and rules out boxes
 * that lie wholly behind any one of them. A plane can also be met by a ray.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

std::optional<float> Plane::Raycast(Vector3 origin, Vector3 direction) const {
    const float approach = glm::dot(normal, direction);
    if (std::abs(approach) <= kShortestVector)
        return std::nullopt;
    const float distance = -SignedDistance(origin) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

Frustum::Frustum(const Matrix4& viewProjection) {
    // glm stores columns, so transposing lets rows be indexed.
    const Matrix4 rows = glm::transpose(viewProjection);
    auto plane = _planes.begin();
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so row 3 plus or minus row 0 is positive inside; the
        // other axes follow suit.
        for (const Vector4& equation : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float length = Length(Vector3(equation));
            *plane++ = {Vector3(equation) / length, equation.w / length};
        }
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Plane& plane) {
        // Tests the box's corner farthest along the normal: if even that is behind, the whole box
        // is.
        return plane.SignedDistance(center) + glm::dot(extents, glm::abs(plane.normal)) >= 0;
    });
}

} // namespace engine
