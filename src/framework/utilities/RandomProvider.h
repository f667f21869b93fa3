#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"

namespace framework {

/// The game's chance rolls. Integer ranges leave out their maximum; float ranges include it.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    virtual float Value() = 0;
    virtual int Range(int min, int max) = 0;
    virtual float Range(float min, float max) = 0;
    /// A point inside the unit circle.
    virtual Vector2 GetVector2() = 0;

    int Range(int max) { return Range(0, max); }
    short Range(short max) { return static_cast<short>(Range(0, max)); }
    float Range(float max) { return Range(0.0f, max); }
    /// From 0 to 99.
    int Percent() { return Range(0, 100); }
};

class RandomProvider final : public IRandomProvider {
public:
    using IRandomProvider::Range;
    float Value() override { return Random().Value(); }
    int Range(int min, int max) override { return Random().Range(min, max); }
    float Range(float min, float max) override { return Random().Range(min, max); }
    Vector2 GetVector2() override { return Random().InsideUnitCircle(); }
};

} // namespace framework
