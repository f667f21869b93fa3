/*
 * Geometry for boxes, directions and rotations, as plain functions without shared state. Angles
 * enter and leave in degrees and are turned into radians only around the trigonometric calls.
 * Vectors too short to have a direction are caught through Normalized, which turns them into zero,
 * and the rotation functions build on one another, with Euler made of AngleAxis and RotateTowards
 * of Angle and Lerp.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as meeting, since the comparisons include equality.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

std::optional<float> Bounds::Enters(Vector3 from, Vector3 to) const {
    // Cuts the line down to the part between each pair of opposite faces in turn; whatever is left lies inside.
    const Vector3 way = to - from;
    float enters = 0, leaves = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the line hardly moves, so dividing by the way would be meaningless; it
        // is enough that the start lies between the faces.
        if (std::abs(way[axis]) <= kShortestVector) {
            if (from[axis] < min[axis] || from[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        // From 0 to 8 past faces at 2 and 4 gives 0.25 and 0.5. Going the other way swaps which
        // comes first, hence the min and max below.
        const float atMin = (min[axis] - from[axis]) / way[axis], atMax = (max[axis] - from[axis]) / way[axis];
        enters = std::max(enters, std::min(atMin, atMax));
        leaves = std::min(leaves, std::max(atMin, atMax));
        if (enters > leaves)
            return std::nullopt;
    }
    return enters;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // With absolute columns, each new side sums what every old side can add to it: a quarter turn
    // about y makes a size of (2, 1, 4) into (4, 1, 2).
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // Equal points take the first branch even for a negative step, so the division never meets a
    // zero distance.
    return distance <= std::max(maxStep, 0.0f) ? to : Lerp(from, to, maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    if (Normalized(a) == kZero || Normalized(b) == kZero)
        return 0;
    // Both arguments grow with the two lengths alike, so the vectors need not be normalized.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding above 1 from making acos return NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

float DeltaAngle(float from, float to) {
    // Rounds to the nearest whole turn: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

float Yaw(Vector3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vector3 DirectionOfYaw(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

Quaternion Euler(Vector3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const Vector3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = Length(Flat(forward));
    const float pitch = glm::degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    const Vector3 angles = level < 1e-3f ? Vector3{pitch, Yaw(right) - 90, 0}
                                         : Vector3{pitch, Yaw(forward), glm::degrees(std::atan2(right.y, up.y))};
    return glm::mod(angles + 360.0f, 360.0f);
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    return glm::angleAxis(glm::radians(angle), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero)
        return kNoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // Forward runs along `up`, or `up` has no direction, so another axis stands in for it: +z, or
    // +y when forward is itself close to the z axis.
    if (x == kZero)
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? -kForward : -kUp));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
    const float angle = Angle(from, to);
    // Rotations 90 degrees apart with a limit of 30 go a third of the way.
    return angle <= maxAngle ? to : Lerp(from, to, maxAngle / angle);
}

Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace engine
