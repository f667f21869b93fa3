#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f; // Gives ten percent.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos(2 * kPi * (t - 1) / kPeriod);
}

/// Parabolic hops played backwards, each half as long and a quarter as high as the one after it.
float InBounce(float t) {
    float fromEnd = (1 - t) * 2.75f;
    float halfHop = 1;
    while (fromEnd > halfHop && halfHop > 0.125f) {
        fromEnd -= 1.5f * halfHop;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromEnd * fromEnd;
}

/// In the order of EEase, where each family has an In, an Out and an InOut.
constexpr std::array<float (*)(float), 6> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    InBack,
    InElastic,
    InBounce,
};

} // namespace

float Ease(EEase ease, float time) {
    if (ease == EEase::Linear || time <= 0 || time >= 1)
        return Clamp01(time);
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
    case 0:
        return in(time);
    case 1:
        return 1 - in(1 - time);
    default:
        return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace engine
