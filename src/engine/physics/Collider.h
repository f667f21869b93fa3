#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A volume that follows its object. Queries find it while it is running; a solid one also stops controllers and
/// shapes the navigation mesh, and a trigger does neither.
///
/// Two colliders on different objects are in contact while they overlap and at least one is a trigger, however they
/// got there; scenery counts too, so a handler looks at what it was given. Both hear of it in the physics step:
/// enter once, stay in each later step, exit when they part or either is switched off. A destroyed one sends no exit.
class Collider : public Component {
public:
    /// Each carries the other collider. What already overlaps when one is first asked for enters in the next step.
    Observable<Ref<Collider>> OnTriggerEnter() { return Listen().enter; }
    Observable<Ref<Collider>> OnTriggerStay() { return Listen().stay; }
    Observable<Ref<Collider>> OnTriggerExit() { return Listen().exit; }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    /// In the object's own space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { Change(_center, center); }

    Shape WorldShape() const;
    /// Also right while the collider is not running.
    Bounds WorldBounds() const;

    void Describe(Fields& fields) override;

protected:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnMoved();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Physics;

    struct Listener {
        Subject<Ref<Collider>> enter, stay, exit;
        std::vector<Ref<Collider>> contacts;
        std::uint64_t checkedAt = 0;
    };

    /// Its kind and half extents under a scale that is nowhere negative.
    virtual Shape ScaledShape(Vector3 scale) const = 0;
    Listener& Listen();

    Vector3 _center = kZero;
    bool _isTrigger = false;

    std::unique_ptr<Listener> _listener;
    CollisionWorld::Body* _body = nullptr; // While running.
    std::uint64_t _addedAt = 0; // Both on the count of changes that Physics keeps.
    std::uint64_t _changedAt = 0;
    bool _isStale = false;
};

/// A box.
class BoxCollider final : public Collider {
public:
    /// In the object's own space.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    Vector3 _size = kOne;
};

/// A ball, which grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

/// A capsule along its object's y axis. Its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

} // namespace engine
