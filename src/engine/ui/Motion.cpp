/*
 * Moves, turns, scales or fades a widget by the time since it was enabled, keeping only the start
 * time between frames. Affect turns that time into periods, derives three curves from them, and
 * applies the one that the kind calls for to the state's matrix or tint.
 */
#include "engine/ui/Motion.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/WidgetState.h"

namespace engine {
namespace {

const DataTypes<Motion> kDataTypes;

struct Pace {
    float amount, seconds;
};

/// By EMotion.
constexpr std::array<Pace, EnumValues<EMotion>().size()> kUsualPace{
    {{0.06f, 1.1f}, {1, 16}, {6, 1.8f}, {14, 1.8f}, {14, 1}, {0.6f, 1.2f}, {1, 0.35f}, {160, 0.4f}}};

} // namespace

void Motion::Describe(Fields& fields) {
    fields("kind", _kind);
    fields("amount", _amount, limits::kCanvasPlace);
    fields("seconds", _seconds, limits::kSeconds);
    fields("delay", _delay, limits::kSeconds);
}

void Motion::Validate() const {
    // Affect divides by this. Seconds left out pass the test, as the usual pace then stands in.
    Require(_seconds.value_or(1) > 0, "seconds", "more than zero");
}

void Motion::OnEnable() {
    WidgetPart::OnEnable();
    _startTime = Now(EClock::Real);
}

void Motion::Affect(WidgetState& state) const {
    const Pace usual = kUsualPace.at(static_cast<std::size_t>(_kind));
    const float amount = _amount.value_or(usual.amount);
    // Stays at 0 until the delay is over, so a widget that pops in waits in its first pose.
    const float periods =
        std::max(static_cast<float>(Now(EClock::Real) - _startTime) - _delay, 0.0f) / _seconds.value_or(usual.seconds);
    const float swing = amount * std::sin(2 * kPi * periods);
    // Runs from 0 up to the amount and back once a period. A usual pulse is largest after 0.55
    // seconds, at a scale of 1.06.
    const float swell = amount * (1 - std::cos(2 * kPi * periods)) / 2;
    const float arrival = Ease(EEase::OutBack, Clamp01(periods));

    const auto pose = [&state](Vector2 shift, float clockwise, float scale) {
        state.matrix *= ComposeMatrix({shift, 0}, Euler(0, 0, -clockwise), Vector3(scale));
    };
    switch (_kind) {
    case EMotion::Pulse:
        return pose({}, 0, 1 + swell);
    case EMotion::Spin:
        return pose({}, 360 * amount * periods, 1);
    case EMotion::Rock:
        return pose({}, swing, 1);
    case EMotion::Bob:
        return pose({0, swing}, 0, 1);
    case EMotion::Sway:
        return pose({swing, 0}, 0, 1);
    case EMotion::Blink:
        state.tint.a *= 1 - swell;
        state.fading = true;
        return;
    case EMotion::PopIn:
        return pose({}, 0, Lerp(1 - amount, 1.0f, arrival));
    case EMotion::SlideIn:
        // OutBack overshoots 1 before it settles, which suits the movement but not the alpha.
        state.tint.a *= Clamp01(arrival);
        state.fading = state.fading || periods < 1;
        return pose({0, amount * (1 - arrival)}, 0, 1);
    }
}

} // namespace engine
