#pragma once

namespace engine {

/// How a tween spreads its change over its time. Back and Elastic overshoot.
enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the change made after that share of the time; exactly 0 at the start and 1 at the end.
float Ease(EEase ease, float time);

} // namespace engine
