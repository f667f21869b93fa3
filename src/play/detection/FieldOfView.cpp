/*
 * Builds a camera's fan as a mesh, casting rays at even steps across the view angle and joining
 * their ends into triangles around the lens. Where two neighbouring rays disagree, a bisection
 * adds points close to the corner, which sharpens the outline without more rays everywhere. The
 * casts go either straight to physics or through a ViewRing, which keeps earlier results by yaw.
 */
#include "play/detection/FieldOfView.h"

#include "engine/physics/Physics.h"

namespace play {

namespace {

constexpr float kAlphaAtLens = 0.55f; // A fan is densest at its far edge, which is what a player has to judge.

constexpr int kRingRaysPerDegree = 10;
constexpr int kRingRays = 360 * kRingRaysPerDegree;
constexpr float kRingMoved = 1e-3f; // Metres.

bool HasEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b, const DetectionCameraInfo& info) {
    // With a threshold of 0.5, hits at 3.0 and 3.4 metres pass for one surface, while 3.0 and 3.6
    // have an edge between them.
    return a.hit != b.hit || std::abs(a.dist - b.dist) > info.edgeDistanceThreshold;
}

template <class Cast>
EdgeInfo FindEdgeBy(const ViewCastInfo& minCast, const ViewCastInfo& maxCast, const DetectionCameraInfo& info,
                    const Cast& cast) {
    EdgeInfo edge;
    float minAngle = minCast.angle, maxAngle = maxCast.angle;
    // Each pass halves the gap: rays 2 degrees apart are narrowed to 0.25 after three. A side that
    // never moved leaves its point empty, and the caller then adds nothing for it.
    for (int iteration = 0; iteration < info.edgeResolveIterations; ++iteration) {
        const ViewCastInfo middle = cast((minAngle + maxAngle) / 2);
        const bool isPastEdge = HasEdgeBetween(minCast, middle, info);
        (isPastEdge ? maxAngle : minAngle) = middle.angle;
        (isPastEdge ? edge.pointB : edge.pointA) = middle.point;
    }
    return edge;
}

} // namespace

ViewCastInfo ViewCast(float globalAngle, const DetectionCameraInfo& info) {
    const Vector3 origin = info.transform->Position();
    const Vector3 direction = DirectionOfYaw(globalAngle);
    if (const auto hit = Raycast(origin, direction, info.viewDistance, info.obstacleMask))
        return {true, hit->point, hit->distance, globalAngle};
    // A miss ends at full reach, so it serves as a corner of the fan just as a hit does.
    return {false, origin + direction * info.viewDistance, info.viewDistance, globalAngle};
}

EdgeInfo FindEdge(const ViewCastInfo& minCast, const ViewCastInfo& maxCast, const DetectionCameraInfo& info) {
    return FindEdgeBy(minCast, maxCast, info, [&info](float angle) { return ViewCast(angle, info); });
}

ViewCastInfo ViewRing::Cast(float globalAngle, const DetectionCameraInfo& info) {
    const Vector3 origin = info.transform->Position();
    if (_rays.empty() || Distance(origin, _origin) > kRingMoved) {
        _rays.assign(kRingRays, std::nullopt);
        _origin = origin;
    }
    // Yaw wraps around the ring: -30.04 rounds to step -300 and lands in slot 3300, the same as
    // 330 degrees, and 359.97 rounds to 3600 and wraps to slot 0.
    const long step = std::lround(globalAngle * kRingRaysPerDegree) % kRingRays;
    std::optional<ViewCastInfo>& ray = _rays[static_cast<std::size_t>(step < 0 ? step + kRingRays : step)];
    if (!ray)
        ray = ViewCast(static_cast<float>(step) / kRingRaysPerDegree, info);
    // Only the hit and the distance come from the kept ray. The end point is laid along the exact
    // yaw asked for, so a sweeping fan turns smoothly and not in tenths of a degree.
    return {ray->hit, origin + DirectionOfYaw(globalAngle) * ray->dist, ray->dist, globalAngle};
}

void DrawFieldOfView(const DetectionCameraInfo& info, ViewRing* ring) {
    const auto cast = [&](float angle) { return ring ? ring->Cast(angle, info) : ViewCast(angle, info); };
    const SceneObject& camera = *info.transform;
    const int stepCount = static_cast<int>(std::nearbyint(info.viewAngle * info.meshResolution));
    const float stepAngle = info.viewAngle / static_cast<float>(stepCount);
    const float firstAngle = Yaw(camera.Forward()) - info.viewAngle / 2;
    const Matrix4 toLocal = glm::inverse(camera.WorldMatrix());

    std::vector<Vertex> vertices;
    vertices.reserve(2 * stepCount);
    const auto add = [&](const std::optional<Vector3>& point) {
        if (!point)
            return;
        const Vector3 local = TransformPoint(toLocal, *point);
        // At a view distance of 10, a point 5 metres out gets 0.775, halfway between 0.55 and 1.
        const float alpha = Lerp(kAlphaAtLens, 1.0f, Length(local) / info.viewDistance);
        vertices.push_back({.position = local, .color = PackColor(kWhite.WithAlpha(alpha))});
    };

    // The lens must go in first, because the triangles below all use vertex 0 as their shared
    // corner.
    add(camera.Position());
    std::optional<ViewCastInfo> previous;
    for (int step = 0; step < stepCount; ++step) {
        const ViewCastInfo ray = cast(firstAngle + stepAngle * static_cast<float>(step));
        if (previous && HasEdgeBetween(*previous, ray, info)) {
            const EdgeInfo edge = FindEdgeBy(*previous, ray, info, cast);
            add(edge.pointA);
            add(edge.pointB);
        }
        add(ray.point);
        previous = ray;
    }

    std::vector<std::uint32_t> indices;
    indices.reserve(3 * vertices.size());
    // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give an empty
    // mesh.
    for (std::uint32_t corner = 2; corner < vertices.size(); ++corner)
        indices.insert(indices.end(), {0, corner - 1, corner});
    info.viewMeshFilter->GetMesh()->Set(std::move(vertices), std::move(indices));
}

} // namespace play
