/*
 * Works out where the sun's shadows fall and fits the shadow map to what a view shows. Both rest
 * on the sun's rotation and on a floor at height 0. The fit measures the view's corner rays in the
 * sun's space, then rounds the box so that it holds still as the eye moves.
 */
#include "engine/render/SunShadow.h"

#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

// All in metres. Shadows reach twice as far as the floor in the middle of the picture, within these limits.
constexpr float kShortestReach = 12;
constexpr float kLongestReach = 50;
constexpr float kTallestReceiver = 2.5f;
constexpr float kCasterHeadroom = 15;
constexpr float kSizeStep = 2;
/// A finer map would give a close-up hard shadows.
constexpr float kSmallestSize = 22;

Quaternion SunRotation(const Light& light) {
    return Euler(light.sunPitch, light.sunYaw, 0);
}

} // namespace

Vector3 SunDirection(const Light& light) {
    return SunRotation(light) * kForward;
}

Bounds ShadowBounds(const Bounds& caster, const Light& light) {
    constexpr float kLowestSun = 0.05f;
    const Vector3 direction = SunDirection(light);
    // Slides the top of the box along the rays to the floor: from 4 m up with a direction.y of
    // -0.8, that is 5 m of ray. The lower limit on the slope stops a sun near the horizon from
    // stretching this without end.
    const Vector3 fall = direction * std::max(caster.max.y, 0.0f) / std::max(-direction.y, kLowestSun);
    return caster.Including({caster.min + Flat(fall) - Vector3(0, std::max(caster.min.y, 0.0f), 0), caster.max + fall});
}

ShadowVolume FitShadowVolume(const RenderView& view) {
    const Matrix4 clipToWorld = glm::inverse(view.viewProjection);
    const auto rayThrough = [&](Vector2 clip) {
        const Vector4 point = clipToWorld * Vector4(clip, 1, 1);
        return Normalized(Vector3(point) / point.w - view.eye);
    };
    const auto distanceTo = [&](float height, Vector3 ray) { return Plane{kUp, -height}.Raycast(view.eye, ray); };
    // A middle ray that misses the floor counts as 0 and so gets the shortest reach; a floor 10 m
    // away gives 20 m.
    const float reach = std::clamp(2 * distanceTo(0, rayThrough({0, 0})).value_or(0), kShortestReach, kLongestReach);

    // Only a rotation, without the eye's place, so the texel grid below stays fixed in the world.
    const Matrix4 worldToSun = glm::mat4_cast(glm::conjugate(SunRotation(view.light)));
    std::optional<Bounds> seen;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
        const Vector3 ray = rayThrough(corner);
        // From above the tallest receiver, nothing nearer than that height needs shadows; from
        // below it, the volume starts at the eye.
        const float nearest = view.eye.y > kTallestReceiver ? distanceTo(kTallestReceiver, ray).value_or(0) : 0;
        for (const float distance : {nearest, distanceTo(0, ray).value_or(reach)}) {
            const Vector3 point = TransformPoint(worldToSun, view.eye + ray * std::min(distance, reach));
            seen = seen.value_or(Bounds{point, point}).Including({point, point});
        }
    }

    // Whole steps keep the texel size steady while the view changes a little: 24.6 m becomes 26.
    // The extra step leaves room for the snapping below.
    const Vector2 size = glm::max((glm::round(Vector2(seen->Size()) / kSizeStep) + 1.0f) * kSizeStep, kSmallestSize);
    const Vector2 texel = size / static_cast<float>(kShadowMapSize);
    const Vector2 low = glm::floor((Vector2(seen->Center()) - size / 2.0f) / texel) * texel;
    // The near side reaches back towards the sun, for casters that stand outside the seen part.
    const Matrix4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                                               seen->min.z - kCasterHeadroom, seen->max.z + kSizeStep);
    return {projection * worldToSun, std::max(texel.x, texel.y)};
}

} // namespace engine
