#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// A vector no longer than this has no direction.
inline constexpr float kShortestVector = 1e-5f;

/// A colour in sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle, from its bottom-left corner to its top-right one.
struct Rect {
    Vector2 min{0}, max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A box aligned with the axes.
struct Bounds {
    Vector3 min{0}, max{0};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vector3 Center() const { return (min + max) / 2.0f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2.0f; }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    bool Intersects(const Bounds& other) const;
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Larger by that much on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// How far along the straight line between the two it first lies inside, from 0 at `from` to 1 at `to`; none if
    /// it never does.
    std::optional<float> Enters(Vector3 from, Vector3 to) const;
    bool MeetsLine(Vector3 from, Vector3 to) const { return Enters(from, to).has_value(); }
    /// The smallest aligned box around this one once transformed.
    Bounds Transformed(const Matrix4& matrix) const;
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
/// Turns the shortest way, at an even pace.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

template <glm::length_t N>
float Length(glm::vec<N, float> vector) {
    return glm::length(vector);
}
template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::distance(a, b);
}
/// The direction of a vector, or zero if it is too short to have one.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = Length(vector);
    return length > kShortestVector ? vector / length : glm::vec<N, float>(0);
}
/// The vector's shadow on the floor.
constexpr Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

/// From 0 to 180; 0 if either vector has no direction.
float Angle(Vector3 a, Vector3 b);
/// The angle from a to b, positive when it turns about the axis as yaw turns about up.
float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);
float Angle(const Quaternion& a, const Quaternion& b);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
/// The heading of a direction, from -180 to 180: 0 is +z and 90 is +x.
float Yaw(Vector3 direction);
Vector3 DirectionOfYaw(float yaw);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}
/// The inverse of Euler; each angle is from 0 up to 360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The rotation that points +z along `forward`; no rotation if it has no direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

} // namespace engine
