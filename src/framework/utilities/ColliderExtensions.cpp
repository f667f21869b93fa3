/*
 * Computes eight world points for a collider as two rings of four corners, each ring at its own
 * height. Both overloads work out extents and heights in the object's space and leave the
 * transform to TwoRings.
 */
#include "framework/utilities/ColliderExtensions.h"

namespace framework {
namespace {

using Ring = std::array<Vector2, 4>;

// Each ring corner is a pair of signs for the x and z extents. Heights form the outer loop, so
// points 0 to 3 share the first height and 4 to 7 the second.
ColliderExtensions::Points TwoRings(const Matrix4& toWorld, Vector3 center, Vector3 extents, const Ring& ring,
                                    std::array<float, 2> heights) {
    ColliderExtensions::Points points;
    auto point = points.begin();
    for (const float height : heights)
        for (const Vector2& corner : ring)
            *point++ =
                TransformPoint(toWorld, {center.x + corner.x * extents.x, height, center.z + corner.y * extents.z});
    return points;
}

} // namespace

ColliderExtensions::Points ColliderExtensions::GetColliderVertexPositions(const BoxCollider& collider,
                                                                          SceneObject& transform) {
    constexpr float kAboveMiddle = 0.005f;
    const Vector3 center = collider.Center(), extents = collider.Size() / 2.0f;
    // With a centre height of 1 and a height of 2, the rings lie at 1.005 and 2.
    return TwoRings(transform.WorldMatrix(), center, extents, {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}},
                    {center.y + kAboveMiddle, center.y + extents.y});
}

ColliderExtensions::Points ColliderExtensions::GetColliderVertexPositions(const Collider& collider,
                                                                          SceneObject& transform) {
    constexpr float kAboveFloor = 0.1f;
    const Quaternion rotation = transform.LocalRotation();
    // Turned upright only to measure the bounds. The rotation must be restored before the world
    // matrix is read below, so that the points turn with the object.
    transform.SetRotation(kNoRotation);
    const Bounds upright = collider.WorldBounds();
    transform.SetLocalRotation(rotation);

    return TwoRings(transform.WorldMatrix(), kZero, upright.Extents(), {{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
                    {(upright.Size().y + upright.Center().y) / 2, kAboveFloor});
}

} // namespace framework
