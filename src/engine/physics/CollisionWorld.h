#pragma once

#include "engine/physics/Shape.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;

/// Bullet's collision world behind the few queries that the engine needs. It never looks inside a Collider.
class CollisionWorld {
public:
    struct Body;
    using Filter = std::function<bool(const Collider&)>;

    struct Hit {
        Collider* collider;
        Vector3 normal;
        float distance;
    };

    CollisionWorld();
    ~CollisionWorld();

    /// The body belongs to the world, until it is removed.
    Body& Add(Collider& owner, const Shape& shape);
    void Update(Body& body, const Shape& shape);
    void Remove(Body& body);

    /// `direction` has length 1. A ray does not hit a body that it starts inside.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 direction, float length, const Filter& filter);

    /// How far `sphere` moves along `direction` (of length 1) before it meets a body; 0 if it starts in one.
    std::optional<Hit> Sweep(const Shape& sphere, Vector3 direction, float length, const Filter& filter);

    /// Appends the owners of the bodies that overlap `shape`, in no particular order.
    void Overlap(const Shape& shape, const Filter& filter, std::vector<Collider*>& found);

    /// Appends the owners of the other bodies whose bounding boxes overlap this one's, in no particular order.
    void Neighbours(const Body& body, std::vector<Collider*>& found);

    bool AreTouching(Body& first, Body& second);

    /// Where the centre of `capsule` ends up when it tries `motion` and slides along whatever is in the way.
    Vector3 Slide(const Shape& capsule, Vector3 motion, const Filter& filter);

private:
    struct Bullet;
    std::unique_ptr<Bullet> _bullet;
};

} // namespace engine
