/*
 * Works out a spray's particles afresh on each call from the run's time, stop time and seed, so
 * nothing is stored between frames. AddQuads finds the latest birth of each index, reseeds a
 * generator for that birth and turns its draws into one textured quad. Validate sets the
 * conditions that AddQuads and Evaluate divide and index by, so it has to pass before they run.
 * End bounds the same births in time without drawing anything.
 */
#include "engine/render/Emitter.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// Needs a curve that is not empty and a progress from 0 up to 1. With {0, 1, 0} and 0.75, place is
// 1.5, so it blends halfway from the second value to the third and gives 0.5.
float Evaluate(const std::vector<float>& curve, float progress) {
    const float place = progress * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // The min keeps a curve of one value inside its bounds: both ends are then that value.
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

} // namespace

void Emitter::Describe(Fields& fields) {
    fields("texture", texture);
    fields("facing", facing);
    fields("count", count, limits::kCount);
    fields("delay", delay, limits::kSeconds);
    fields("stagger", stagger, limits::kSeconds);
    fields("period", period, limits::kSeconds);
    fields("lifetime", lifetime, limits::kSeconds);
    fields("offset", offset, limits::kPlace);
    fields("radius", radius, limits::kLength);
    fields("scatter", scatter, limits::kFactor);
    fields("elevation", elevation, limits::kAngle);
    fields("speed", speed, limits::kSpeed);
    fields("drag", drag, limits::kFactor);
    fields("gravity", gravity, limits::kAcceleration);
    fields("orbit", orbit, limits::kTurnSpeed);
    fields("size", size, limits::kLength);
    fields("angle", angle, limits::kAngle);
    fields("spin", spin, limits::kTurnSpeed);
    fields("colors", colors, limits::kFraction);
    fields("sizeCurve", sizeCurve, limits::kFactor);
    fields("alphaCurve", alphaCurve, limits::kFraction);
}

void Emitter::Validate() const {
    Require(count > 0, "count", "at least one");
    Require(lifetime.x > 0 && lifetime.y >= lifetime.x, "lifetime", "a rising range above zero");
    // AddQuads shows only the latest birth of each index, so with a shorter period a particle
    // would vanish in mid-life when its next birth came.
    Require(period == 0 || period >= lifetime.y, "period", "0, or no less than the longest lifetime");
    Require(!colors.empty(), "colors", "at least one");
    Require(!sizeCurve.empty(), "sizeCurve", "at least one value");
    Require(!alphaCurve.empty(), "alphaCurve", "at least one value");
}

// An upper bound, which takes the longest lifetime. With count 5, delay 1, stagger 0.5 and
// lifetimes of 1 to 2, the last birth is at 3 and the end at 5. Stopping earlier brings it
// forward.
float Emitter::End(const Run& run) const {
    const float lastBirth = period > 0 ? run.stoppedAt : delay + stagger * static_cast<float>(count - 1);
    return std::min(lastBirth, run.stoppedAt) + std::max(lifetime.x, lifetime.y);
}

void Emitter::AddQuads(const Run& run, const Quaternion& eye, DrawList& list) const {
    list.SetTexture(texture);
    const Quaternion plane = facing == EFacing::Camera ? eye : Euler(90, 0, 0);
    for (int index = 0; index < count; ++index) {
        float birth = delay + stagger * static_cast<float>(index);
        if (birth > std::min(run.time, run.stoppedAt))
            continue;
        // Finds the latest rebirth: with a first birth at 0.5, a period of 2 and a time of 5,
        // cycle is 2 and the birth moves to 4.5. Stopping freezes the cycle, so those already born
        // live out their time.
        const float cycle = period > 0 ? std::floor((std::min(run.time, run.stoppedAt) - birth) / period) : 0;
        birth += cycle * period;

        // Each birth has a number of its own, so it repeats its draws in every frame: with count
        // 10, cycle 2 and index 3 it is seed + 23. Adding or moving a draw below changes the
        // values of all draws after it.
        RandomGenerator random(run.seed + static_cast<std::uint64_t>(cycle) * count + index);
        const auto draw = [&random](Vector2 range) { return random.Range(range.x, range.y); };
        const float age = run.time - birth;
        const float progress = age / draw(lifetime);
        if (progress >= 1)
            continue;

        // With count 4, index 1 and a draw of 0.5, the heading is 360 * 1.5 / 4 = 135 degrees.
        const float heading = 360 * (static_cast<float>(index) + draw({0, scatter})) / static_cast<float>(count);
        const Vector3 direction = Euler(-draw(elevation), heading + orbit * age, 0) * kForward;
        // The integral of exp(-drag * t) over the age. With drag 2 it nears half a second, however
        // old the particle; zero drag is split off because it would divide by zero.
        const float secondsAtFullSpeed = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        // Drawn in a statement of its own, because C++ does not fix which operand of an expression
        // is evaluated first. The same goes for startAngle.
        const float start = draw(radius);
        const Vector3 center =
            offset + direction * (start + draw(speed) * secondsAtFullSpeed) - kUp * (gravity * age * age / 2);

        const float startAngle = draw(angle);
        const Quaternion rotation = plane * AngleAxis(startAngle + draw(spin) * age, kForward);
        const float half = draw(size) * Evaluate(sizeCurve, progress) / 2;
        const Vector3 right = rotation * kRight * half;
        const Vector3 up = rotation * kUp * half;
        Color color = colors[static_cast<std::size_t>(index) % colors.size()];
        color.a *= Evaluate(alphaCurve, progress);
        list.AddQuad({{{center - right + up, {0, 0}, color},
                       {center + right + up, {1, 0}, color},
                       {center + right - up, {1, 1}, color},
                       {center - right - up, {0, 1}, color}}});
    }
}

} // namespace engine
