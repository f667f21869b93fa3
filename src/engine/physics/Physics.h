#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

// Queries see every running collider where it is right now, triggers included.
namespace engine {

/// Where a ray first met a collider.
struct RaycastHit {
    Collider* collider; ///< Good until the end of the frame.
    Vector3 point;
    Vector3 normal;
    float distance;
};

/// `direction` may have any length; with none, nothing is hit. Nor is a collider that the ray starts inside.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  LayerMask mask = LayerMask::All());

/// A ball of that radius thrown from `origin`: `distance` is how far its centre travels before it touches a collider,
/// 0 if it starts in one, and `point` is where its centre then is.
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     LayerMask mask = LayerMask::All());

/// The colliders in the order they were switched on. The pointers are good until the end of the frame.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All());

/// Keeps the collision world in step with the colliders, and reports trigger contacts. Nothing is simulated.
class Physics final : public System {
public:
    Physics();

    /// With every collider brought up to date.
    CollisionWorld& World();

    /// Into the order they were switched on, which is the same in every run.
    static void Sort(std::vector<Collider*>& colliders);

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();
    void FindContacts(const Collider& collider);
    void ReportContacts(Collider::Listener& listener);

    CollisionWorld _world;
    std::vector<Collider*> _stale;
    std::vector<Ref<Collider>> _listeners;
    std::uint64_t _changes = 0;

    // Kept between steps, so that a step allocates nothing.
    std::vector<Collider*> _touching;
    std::vector<Ref<Collider>> _previous;
};

} // namespace engine
