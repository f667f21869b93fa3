#pragma once

#include <cstdint>

// The running engine's clocks, in seconds. None of them reads the machine's: all follow Engine::Step.
namespace engine {

inline constexpr float kFixedDeltaTime = 1.0f / 50;
/// A longer frame slows the game down rather than letting it jump.
inline constexpr float kLongestFrame = 0.1f;

/// Which clock a wait, timer or tween follows.
enum class EClock {
    Scaled, ///< Game time: stands still at time scale 0.
    Unscaled, ///< Ignores the time scale, but is capped like game time and stops while the loop rests.
    Real, ///< All the time that has passed.
};

double Now(EClock clock = EClock::Scaled);
/// How far a clock moved in this frame.
float DeltaTime(EClock clock = EClock::Scaled);
inline float UnscaledDeltaTime() {
    return DeltaTime(EClock::Unscaled);
}
/// The number of the current frame; 0 before the first.
std::int64_t FrameCount();

float TimeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

} // namespace engine
