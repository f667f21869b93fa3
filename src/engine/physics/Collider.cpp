/*
 * Turns an object's transform and a collider's own sizes into world shapes, and tells Physics when
 * they change. WorldShape takes the extents from the subclass and places them at the transformed
 * centre. Enabling hands the collider to Physics and disabling takes it back; a move in between
 * only queues it, and the next call of Physics::World refreshes its body.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

const DataTypes<BoxCollider, SphereCollider, CapsuleCollider> kDataTypes;

} // namespace

Shape Collider::WorldShape() const {
    Shape shape = ScaledShape(glm::abs(Owner().WorldScale()));
    shape.center = Owner().TransformPoint(_center);
    shape.rotation = Owner().Rotation();
    return shape;
}

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    if (shape.kind == Shape::EKind::Box)
        return Bounds::Around(kZero, 2.0f * shape.halfExtents)
            .Transformed(ComposeMatrix(shape.center, shape.rotation, kOne));
    const float radius = shape.halfExtents.x;
    // The segment between the cap centres is projected on each axis, then widened by the radius.
    // With radius 0.5 and half height 1, an upright capsule reaches 1 along y and 0.5 along x and
    // z.
    return Bounds::Around(shape.center,
                          2.0f * (glm::abs(shape.rotation * kUp) * (shape.halfExtents.y - radius) + radius));
}

void Collider::Describe(Fields& fields) {
    fields("center", _center, limits::kPlace);
    fields("isTrigger", _isTrigger);
}

void Collider::OnEnable() {
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Use<Physics>().Remove(*this);
}

void Collider::OnMoved() {
    // Without a body there is nothing to refresh, since Physics::Add reads the current shape. The
    // flag keeps the collider in the queue at most once.
    if (_body && !std::exchange(_isStale, true))
        Use<Physics>()._stale.push_back(this);
}

Collider::Listener& Collider::Listen() {
    if (!_listener) {
        _listener = std::make_unique<Listener>();
        Use<Physics>()._listeners.emplace_back(this);
    }
    return *_listener;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size, limits::kLength);
}

void BoxCollider::Validate() const {
    Require(glm::all(glm::greaterThanEqual(_size, kZero)), "size", "no negative side");
}

Shape BoxCollider::ScaledShape(Vector3 scale) const {
    return {.halfExtents = _size * scale / 2.0f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius, limits::kLength);
}

void SphereCollider::Validate() const {
    Require(_radius > 0, "radius", "more than 0");
}

Shape SphereCollider::ScaledShape(Vector3 scale) const {
    return Shape::Sphere(kZero, _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius, limits::kLength);
    fields("height", _height, limits::kLength);
}

void CapsuleCollider::Validate() const {
    Require(_radius > 0, "radius", "more than 0");
    Require(_height > 0, "height", "more than 0");
}

Shape CapsuleCollider::ScaledShape(Vector3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // Flattening stops at a sphere: height 2 under a y scale of 0.2 gives a half height of 0.2,
    // which a radius of 0.5 raises to 0.5.
    return {.kind = Shape::EKind::Capsule, .halfExtents = {radius, std::max(radius, _height * scale.y / 2), radius}};
}

} // namespace engine
