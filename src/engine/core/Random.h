#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to but not including `max`; `min` if there is nothing in between.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    Vector2 InsideUnitCircle();

    /// Any one item of a list. Throws if it is empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t count = std::size(list); count > 1; --count)
            std::swap(list[Index(count)], list[count - 1]);
    }

private:
    std::size_t Index(std::size_t count);

    std::uint64_t _state;
};

/// The running engine's shared generator. Effects that must not change the game keep a generator of their own.
RandomGenerator& Random();

} // namespace engine
