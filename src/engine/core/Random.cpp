/*
 * Each draw advances one 64-bit state, and every other method builds on Next, so the order of
 * calls decides the results.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // 24 random bits fit a float exactly, so the top value divides to exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, as max - min may overflow an int. Range(0, 10) with 0x80000000 drawn gives 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the root, points would crowd towards the centre.
    return std::sqrt(Value()) * Vector2{std::cos(angle), std::sin(angle)};
}

std::size_t RandomGenerator::Index(std::size_t count) {
    if (count == 0)
        throw Error("Can't pick from an empty list");
    return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
}

RandomGenerator& Random() {
    return Engine::Current().GetRandom();
}

} // namespace engine
