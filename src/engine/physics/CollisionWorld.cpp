/*
 * Answers ray, sweep, overlap and slide queries with Bullet's broadphase and narrow tests, without
 * running a simulation. Each collider has a Body, which keeps the engine's Shape beside the Bullet
 * geometry built from it. Queries first gather bodies by bounding box, then apply the caller's
 * filter and an exact test, which for boxes is often done here rather than by Bullet. Probe bodies
 * made during a query stay out of the broadphase, so what a filter sees has an owner. After a
 * shape changes, Update has to run before queries can find the body at its new place.
 */
#include "engine/physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {

namespace {

constexpr float kMinHalfExtent = 1e-3f; // Metres. Bullet cannot cope with the flat shapes that a scale of 0 gives.
constexpr float kSkin = 0.02f; // Metres by which a swept capsule is slimmer, so that resting is no hit.
constexpr float kTouching = 1e-4f; // Metres of overlap that count as mere contact.
constexpr float kWalkableNormalY = 0.7f; // Slopes over 45 degrees are walls.
constexpr int kSlidePasses = 4;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A steep surface pushes sideways only, or a capsule would ride up the edges of furniture.
Vector3 BlockingNormal(Vector3 normal) {
    // The normal has length 1, so a steep one has a sideways part of at least 0.7 and the division
    // is sound. For example, (0.8, 0.6, 0) becomes (1, 0, 0).
    return std::abs(normal.y) >= kWalkableNormalY ? normal : glm::normalize(Vector3(normal.x, 0, normal.z));
}

} // namespace

// A Bullet object that also holds its own geometry. Bullet keeps raw pointers to both, so a Body
// must stay at one address while it is in the world. The owner is null for probes, which is why
// they must not be added to the broadphase: filters dereference it unchecked.
struct CollisionWorld::Body : btCollisionObject {
    explicit Body(const Shape& initial, Collider* collider = nullptr) : owner(collider), shape(initial) {
        MakeGeometry();
        Set(initial);
    }

    static Body& Of(const btBroadphaseProxy* proxy) {
        return *static_cast<Body*>(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }

    void Set(const Shape& next) {
        // Compared before the old shape is overwritten. A plain move or turn keeps the geometry
        // and changes only the transform.
        const bool resized = next.kind != shape.kind || next.halfExtents != shape.halfExtents;
        shape = next;
        if (resized) {
            MakeGeometry();
        }
        const Quaternion& turn = shape.rotation;
        setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(shape.center)));
    }

    void MakeGeometry() {
        // Only Bullet's geometry is thickened. The stored shape keeps its true extents, which
        // CastAtBox and DistanceToBox work with.
        const Vector3 half = glm::max(shape.halfExtents, kMinHalfExtent);
        if (shape.kind == Shape::EKind::Box) {
            btBoxShape& box = geometry.emplace<btBoxShape>(ToBullet(half));
            box.setMargin(kMinHalfExtent / 2); // The default rounds the edges by centimetres.
            setCollisionShape(&box);
        } else if (half.y > half.x) {
            // Bullet wants the distance between the cap centres, not the full height. A radius of
            // 0.5 and a half height of 1 give 2 * (1 - 0.5) = 1, and the caps add the other 1.
            setCollisionShape(&geometry.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x)));
        } else {
            setCollisionShape(&geometry.emplace<btSphereShape>(half.x));
        }
    }

    Collider* owner;
    Shape shape;
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> geometry;
};

namespace {

using Body = CollisionWorld::Body;
using Filter = CollisionWorld::Filter;
using Hit = CollisionWorld::Hit;

/// Bullet casts rays at boxes by iteration. The slab test is exact, which keeps the edges of a view cone still.
std::optional<Hit> CastAtBox(const Body& box, Vector3 origin, Vector3 direction, float length) {
    const Quaternion toLocal = glm::conjugate(box.shape.rotation);
    const Vector3 from = toLocal * (origin - box.shape.center);
    const Vector3 along = toLocal * direction;
    // Stays negative when the ray starts inside, which the final test turns into a miss.
    float entry = -1;
    // Starting from the ray's length rejects boxes that begin beyond its end.
    float exit = length;
    Vector3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.shape.halfExtents[axis];
        // A ray parallel to this slab never crosses its faces, and dividing by 0 would spoil the
        // result. It misses if it runs outside the slab; otherwise the other axes decide.
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half) {
                return std::nullopt;
            }
            continue;
        }
        const float side = along[axis] > 0 ? -1.0f : 1.0f;
        exit = std::min(exit, (-side * half - from[axis]) / along[axis]);
        if (const float distance = (side * half - from[axis]) / along[axis]; distance > entry) {
            entry = distance;
            normal = Vector3(0);
            normal[axis] = side;
        }
    }
    if (entry < 0 || entry > exit) {
        return std::nullopt;
    }
    return Hit{box.owner, box.shape.rotation * normal, entry};
}

std::optional<Hit> CastAtCapsule(Body& capsule, Vector3 origin, Vector3 direction, float length) {
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(origin));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(origin + direction * length));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &capsule, capsule.getCollisionShape(), capsule.getWorldTransform(),
                                    result);
    // A fraction of 0 means that the ray starts in the capsule, which counts as a miss, as it does
    // for boxes.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) {
        return std::nullopt;
    }
    return Hit{capsule.owner, FromBullet(result.m_hitNormalWorld), result.m_closestHitFraction * length};
}

bool IsSphere(const Shape& shape) {
    return shape.kind == Shape::EKind::Capsule && shape.halfExtents.y <= shape.halfExtents.x;
}

/// Bullet now and then misses a sphere whose centre lies exactly on a box's face, as points on the floor do.
float DistanceToBox(Vector3 point, const Shape& box) {
    // In the box's space, each axis adds only what sticks out past the face. For half extents of
    // 0.5 and a local point (2, 0, 0) the excess is (1.5, 0, 0), so the distance is 1.5; a point
    // inside gives 0.
    const Vector3 local = glm::conjugate(box.rotation) * (point - box.center);
    return Length(glm::max(glm::abs(local) - box.halfExtents, 0.0f));
}

// Visits the bodies whose bounding boxes the ray crosses, in whatever order the broadphase finds
// them, and keeps the nearest exact hit.
struct NearestAlongRay final : btBroadphaseRayCallback {
    NearestAlongRay(Vector3 from, Vector3 along, float length, const Filter& accepts)
        : origin(from), direction(along), filter(accepts) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase reads these fields to walk its tree, so they must be filled before
            // rayTest. The large value stands for an axis along which the ray does not move.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = direction[axis] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        Body& body = Body::Of(proxy);
        if (filter(*body.owner)) {
            // The best hit so far becomes the new length, so a farther body gives no hit and
            // cannot replace it.
            const float length = nearest ? nearest->distance : m_lambda_max;
            const auto hit = body.shape.kind == Shape::EKind::Box ? CastAtBox(body, origin, direction, length)
                                                                  : CastAtCapsule(body, origin, direction, length);
            nearest = hit ? hit : nearest;
        }
        return true;
    }

    Vector3 origin;
    Vector3 direction;
    const Filter& filter;
    std::optional<Hit> nearest;
};

struct NearestAlongSweep final : btCollisionWorld::ClosestConvexResultCallback {
    NearestAlongSweep(Vector3 from, Vector3 to, const Filter& accepts)
        : ClosestConvexResultCallback(ToBullet(from), ToBullet(to)), filter(accepts) {}

    // Replaces Bullet's own group and mask test, so the caller's filter alone decides what the
    // sweep can meet.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter(*Body::Of(proxy).owner); }

    const Filter& filter;
};

/// How far one body is inside another, and the way out for the first.
struct Penetration final : btCollisionWorld::ContactResultCallback {
    explicit Penetration(const Body& body) : first(body) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance: -0.01 is a depth of 0.01. The deepest
        // point wins, and bodies that are merely near leave the depth at 0.
        if (-point.getDistance() > depth) {
            depth = -point.getDistance();
            // Bullet's normal points from its second object to its first, and it may take the pair
            // in either order. The sign makes the normal lead `first` out of the other body.
            normal = FromBullet(point.m_normalWorldOnB) * (a->getCollisionObject() == &first ? 1.0f : -1.0f);
        }
        return 0;
    }

    const Body& first;
    float depth = 0;
    Vector3 normal{0.0f};
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info; // One pair is tested at a time; the default pools take megabytes.
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

} // namespace

struct CollisionWorld::Bullet {
    template <class Visit>
    void ForEachNear(const Body& body, Visit visit) {
        struct Visitor final : btBroadphaseAabbCallback {
            explicit Visitor(Visit& action) : visit(action) {}
            bool process(const btBroadphaseProxy* proxy) override {
                visit(Body::Of(proxy));
                return true;
            }
            Visit& visit;
        } visitor(visit);

        btVector3 min;
        btVector3 max;
        body.getCollisionShape()->getAabb(body.getWorldTransform(), min, max);
        broadphase.aabbTest(min, max, visitor);
    }

    Penetration Penetrate(Body& first, Body& second) {
        Penetration penetration(first);
        world.contactPairTest(&first, &second, penetration);
        return penetration;
    }

    /// Moves a capsule out of what it barely overlaps, and returns the deepest overlap it met. A deep one means that
    /// something moved into the capsule; pushing it out of that could push it through a wall, so it is left to walk
    /// out.
    float PushOutOfSkin(Shape& capsule, const Filter& filter) {
        // The candidates come from the starting position alone. Each push moves the body at once,
        // so that the next overlap is measured from the corrected place and two touching floor
        // pieces do not both lift the capsule in full.
        Body body(capsule);
        float deepest = 0;
        ForEachNear(body, [&](Body& other) {
            if (!filter(*other.owner))
                return;
            const Penetration overlap = Penetrate(body, other);
            // Measured before the push, and also for overlaps too deep to be pushed. A caller
            // learns whether the push was enough only by calling again.
            deepest = std::max(deepest, overlap.depth);
            if (overlap.depth > 0 && overlap.depth < 2 * kSkin) {
                capsule.center += BlockingNormal(overlap.normal) * overlap.depth;
                body.Set(capsule);
            }
        });
        return deepest;
    }

    // The order matters: each of these is built with pointers to members above it, and they are
    // destroyed in reverse.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs; // Pairs are looked for only around the triggers that somebody listens to.
    btDbvtBroadphase broadphase{&noPairs};
    std::vector<std::unique_ptr<Body>> bodies; // Declared before the world, whose destructor visits them.
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CollisionWorld::CollisionWorld() : _bullet(std::make_unique<Bullet>()) {
    // Bullet would otherwise look for overlapping pairs whenever a body is added or moved, only to
    // hand them to the null cache.
    _bullet->broadphase.m_deferedcollide = true;
}

CollisionWorld::~CollisionWorld() = default;

Body& CollisionWorld::Add(Collider& owner, const Shape& shape) {
    // The vector may move its pointers as it grows, but the bodies stay put, so the returned
    // reference holds until Remove.
    Body& body = *_bullet->bodies.emplace_back(std::make_unique<Body>(shape, &owner));
    _bullet->world.addCollisionObject(&body);
    return body;
}

void CollisionWorld::Update(Body& body, const Shape& shape) {
    body.Set(shape);
    // Setting the transform does not touch the broadphase. Without this, queries would look for
    // the body at its old bounding box.
    _bullet->world.updateSingleAabb(&body);
}

void CollisionWorld::Remove(Body& body) {
    // Bullet must let go of the body before the next line frees it.
    _bullet->world.removeCollisionObject(&body);
    std::erase_if(_bullet->bodies, [&](const auto& owned) { return owned.get() == &body; });
}

std::optional<Hit> CollisionWorld::Raycast(Vector3 origin, Vector3 direction, float length, const Filter& filter) {
    NearestAlongRay ray(origin, direction, length, filter);
    _bullet->broadphase.rayTest(ToBullet(origin), ToBullet(origin + direction * length), ray);
    return ray.nearest;
}

std::optional<Hit> CollisionWorld::Sweep(const Shape& sphere, Vector3 direction, float length, const Filter& filter) {
    std::vector<Collider*> inside;
    Overlap(sphere, filter, inside);
    // A start inside a body is settled before the sweep, with a distance of 0 and a normal
    // straight back. If several bodies overlap, which of them is reported is arbitrary.
    if (!inside.empty())
        return Hit{inside.front(), -direction, 0};

    const Body swept(sphere);
    // Bullet gives the hit as a fraction of this path: with a length of 10, a fraction of 0.25 is
    // a distance of 2.5.
    const Vector3 to = sphere.center + direction * length;
    NearestAlongSweep hit(sphere.center, to, filter);
    const btMatrix3x3& basis = swept.getWorldTransform().getBasis();
    _bullet->world.convexSweepTest(static_cast<const btConvexShape*>(swept.getCollisionShape()),
                                   btTransform(basis, hit.m_convexFromWorld), btTransform(basis, hit.m_convexToWorld),
                                   hit);
    if (!hit.hasHit())
        return std::nullopt;
    return Hit{static_cast<const Body*>(hit.m_hitCollisionObject)->owner, FromBullet(hit.m_hitNormalWorld),
               hit.m_closestHitFraction * length};
}

void CollisionWorld::Overlap(const Shape& shape, const Filter& filter, std::vector<Collider*>& found) {
    Body probe(shape);
    _bullet->ForEachNear(probe, [&](Body& other) {
        // The filter goes first because it spares the narrow test for bodies that the caller does
        // not want.
        if (filter(*other.owner) && AreTouching(probe, other)) {
            found.push_back(other.owner);
        }
    });
}

void CollisionWorld::Neighbours(const Body& body, std::vector<Collider*>& found) {
    _bullet->ForEachNear(body, [&](const Body& other) {
        // The body is in the tree itself, so it would find itself. Only bounding boxes are
        // compared here; AreTouching gives the exact answer.
        if (&other != &body) {
            found.push_back(other.owner);
        }
    });
}

bool CollisionWorld::AreTouching(Body& first, Body& second) {
    // Resting contact is no overlap. A ball of radius 0.5 touches when its centre is less than
    // 0.4999 from the box, so one lying exactly on a face does not.
    if (IsSphere(first.shape) && second.shape.kind == Shape::EKind::Box)
        return DistanceToBox(first.shape.center, second.shape) < first.shape.halfExtents.x - kTouching;
    // Swapping puts the sphere first, so the call lands in the case above and goes no deeper.
    if (IsSphere(second.shape) && first.shape.kind == Shape::EKind::Box)
        return AreTouching(second, first);
    return _bullet->Penetrate(first, second).depth > kTouching;
}

Vector3 CollisionWorld::Slide(const Shape& capsule, Vector3 motion, const Filter& filter) {
    Shape slim = capsule;
    // The slim capsule is only swept; `moved` keeps the full size. The skin lets a capsule that
    // rests on the floor move along it without hitting it at once.
    slim.halfExtents -= kSkin;
    const Body swept(slim);
    Shape moved = capsule;

    // Each pass moves up to the next surface and bends what is left of the motion along it. Motion
    // still left after the last pass is dropped.
    for (int pass = 0; pass < kSlidePasses && glm::length(motion) > kTouching; ++pass) {
        NearestAlongSweep hit(moved.center, moved.center + motion, filter);
        const btMatrix3x3& basis = swept.getWorldTransform().getBasis();
        _bullet->world.convexSweepTest(static_cast<const btConvexShape*>(swept.getCollisionShape()),
                                       btTransform(basis, hit.m_convexFromWorld),
                                       btTransform(basis, hit.m_convexToWorld), hit);
        // Without a hit the fraction is 1, so the whole motion is used.
        moved.center += motion * hit.m_closestHitFraction;
        if (!hit.hasHit()) {
            break;
        }
        const Vector3 normal = BlockingNormal(FromBullet(hit.m_hitNormalWorld));
        motion *= 1 - hit.m_closestHitFraction;
        // Takes away only the part that goes into the surface. On a floor, a remainder of (0.15,
        // -0.05, 0) becomes (0.15, 0, 0), while motion that already leads away is kept.
        motion -= normal * std::min(glm::dot(motion, normal), 0.0f);
        moved.center += normal * (kSkin / 4); // Clear of the surface, so that the next pass does not hit it again.
    }

    // The slim sweep can leave the full capsule up to a skin's width inside a surface. Head-on,
    // that is 0.02 - 0.005 = 0.015, which this push undoes. Since the depth returned dates from
    // before the push, the loop below pushes and measures again until little is left.
    float overlap = _bullet->PushOutOfSkin(moved, filter);
    for (int pass = 1; pass < kSlidePasses && overlap > kSkin / 4; ++pass)
        overlap = _bullet->PushOutOfSkin(moved, filter);

    // In a wedge each wall pushes the capsule into the other. Rather than let it dig in, refuse the move.
    if (Shape start = capsule; overlap > kSkin / 4 && overlap > _bullet->PushOutOfSkin(start, filter) + kTouching)
        return start.center;
    // Also reached when the capsule started about as deep in something, so that it can still walk
    // out.
    return moved.center;
}

} // namespace engine
