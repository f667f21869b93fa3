/*
 * Offers the scene queries, keeps the bodies in step with their colliders and reports trigger
 * contacts. Moved colliders wait in a queue until World is called, which updates their bodies
 * before handing out the world, so queries should go through it. A running count of changes stamps
 * each added or updated collider. Each physics step compares those stamps with the time of a
 * listener's last check, so that pairs which did not change skip the exact test.
 */
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kLongestRay = 1e4f; // Metres; stands in for infinity.

CollisionWorld::Filter OnLayers(LayerMask mask) {
    return [mask](const Collider& collider) { return mask.Contains(collider.Owner().Layer()); };
}

bool Holds(const std::vector<Ref<Collider>>& contacts, const Collider* collider) {
    return std::ranges::find(contacts, collider, &Ref<Collider>::Get) != contacts.end();
}

} // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
    // With a length of 1, distances along the ray are in world units. A direction without length
    // is caught below.
    direction = Normalized(direction);
    if (direction == kZero || maxDistance <= 0)
        return std::nullopt;
    const auto hit =
        Use<Physics>().World().Raycast(origin, direction, std::min(maxDistance, kLongestRay), OnLayers(mask));
    if (!hit)
        return std::nullopt;
    return RaycastHit{hit->collider, origin + direction * hit->distance, hit->normal, hit->distance};
}

std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     LayerMask mask) {
    direction = Normalized(direction);
    if (direction == kZero || maxDistance <= 0)
        return std::nullopt;
    const auto hit = Use<Physics>().World().Sweep(Shape::Sphere(origin, radius), direction,
                                                  std::min(maxDistance, kLongestRay), OnLayers(mask));
    if (!hit)
        return std::nullopt;
    return RaycastHit{hit->collider, origin + direction * hit->distance, hit->normal, hit->distance};
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    Use<Physics>().World().Overlap(Shape::Sphere(center, radius), OnLayers(mask), found);
    // The broadphase's order depends on its tree, so the result is sorted to be repeatable.
    Physics::Sort(found);
    return found;
}

Physics::Physics() {
    OnPhase(EPhase::Physics, [this] { Step(); });
}

CollisionWorld& Physics::World() {
    for (Collider* collider : _stale) {
        _world.Update(*collider->_body, collider->WorldShape());
        // Stamped only once the body is up to date, so a higher number means that earlier contact
        // results for this collider no longer hold.
        collider->_changedAt = ++_changes;
        collider->_isStale = false;
    }
    _stale.clear();
    return _world;
}

void Physics::Sort(std::vector<Collider*>& colliders) {
    std::ranges::sort(colliders, {}, &Collider::_addedAt);
}

void Physics::Add(Collider& collider) {
    collider._body = &_world.Add(collider, collider.WorldShape());
    collider._addedAt = collider._changedAt = ++_changes;
}

void Physics::Remove(Collider& collider) {
    // World dereferences the body of every queued collider, so a queued one must leave the queue
    // before its body goes. The flag saves the search when it is not queued.
    if (std::exchange(collider._isStale, false))
        std::erase(_stale, &collider);
    _world.Remove(*std::exchange(collider._body, nullptr));
}

void Physics::Step() {
    std::erase_if(_listeners, [](const Ref<Collider>& listener) { return !listener; });
    // NOLINTNEXTLINE(modernize-loop-convert): handlers may add listeners, which this step reaches too.
    for (std::size_t index = 0; index < _listeners.size(); ++index) {
        Collider& collider = *_listeners[index];
        FindContacts(collider);
        ReportContacts(*collider._listener);
    }
}

void Physics::FindContacts(const Collider& collider) {
    _touching.clear();
    // A collider that is switched off touches nothing, and the empty list makes ReportContacts
    // send the exits.
    if (!collider._body)
        return;
    // Going through World refreshes every queued body and stamp first, so the tests below can use
    // `_world` directly.
    World().Neighbours(*collider._body, _touching);

    const Collider::Listener& listener = *collider._listener;
    std::erase_if(_touching, [&](const Collider* other) {
        if ((!collider._isTrigger && !other->_isTrigger) || &other->Owner() == &collider.Owner())
            return true;
        // If a listener last checked at 12 and the other collider changed at 15, the shapes are
        // tested again. If neither changed after 12, the earlier answer stands. A new listener
        // starts at 0, below any stamp, so all its pairs are tested.
        const bool hasChanged = std::max(collider._changedAt, other->_changedAt) > listener.checkedAt;
        return hasChanged ? !_world.AreTouching(*collider._body, *other->_body) : !Holds(listener.contacts, other);
    });
    Sort(_touching);
}

void Physics::ReportContacts(Collider::Listener& listener) {
    // Set before any handler runs: what a handler moves gets a later stamp and is tested again in
    // the next step.
    listener.checkedAt = _changes;
    _previous = listener.contacts;
    listener.contacts.assign(_touching.begin(), _touching.end());

    for (const Ref<Collider>& other : _previous) {
        if (other && !Holds(listener.contacts, other.Get()))
            listener.exit.EmitLogged(other);
    }
    // Exits have gone out by now. Contacts that were in the previous list stay, and the others
    // enter.
    for (const Ref<Collider>& other : listener.contacts)
        (Holds(_previous, other.Get()) ? listener.stay : listener.enter).EmitLogged(other);
}

} // namespace engine
