/*
 * Moves the content widget along one axis through its anchored offset. Press notes where the
 * finger grips, Drag places the content from that grip, and Update measures the speed while held,
 * then glides, brakes and springs back after release. The ends are worked out afresh from the
 * current layout whenever they are needed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/WidgetState.h"

namespace engine {
namespace {

const DataTypes<ScrollView> kDataTypes;

// Rates are a second: what they act on decays as exp(-rate * time).
constexpr float kGlideRate = 2.2f;
constexpr float kSpringRate = 14;
constexpr float kBrakeRate = 30; // Beyond an end.
constexpr float kForgetRate = 20; // Of the finger's earlier speed.

constexpr float kGive = 0.35f; // The share of a drag beyond an end that the content follows.
constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.5f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("content", _content);
    fields("direction", _direction);
    fields("inertia", _inertia);
    fields("bounded", _bounded);
}

void ScrollView::Affect(WidgetState& state) const {
    const Rect window = GetWidget().ScreenRect();
    // Intersecting with the clip from above keeps a view inside another within both windows.
    state.clip = state.clip.value_or(window).Intersection(window);
}

void ScrollView::SetOffset(float offset) {
    Vector2 position = _content->AnchoredPosition();
    position[Axis()] = offset;
    _content->SetAnchoredPosition(position);
}

ScrollView::Range ScrollView::Ends() const {
    const Rect window = GetWidget().LocalRect(), content = _content->LocalRect();
    // Where the content would stand at offset 0, which turns edge positions into offsets.
    const float home = _content->Owner().LocalPosition()[Axis()] - Offset();
    const float lowEdgesMeet = (window.min - content.min)[Axis()] - home;
    const float highEdgesMeet = (window.max - content.max)[Axis()] - home;
    // With a window from 0 to 100 and home at 0, content from 0 to 300 gives 0 and -200, so it
    // scrolls; content from 0 to 60 gives 0 and 40, so it all fits and rests at 0.
    if (highEdgesMeet >= lowEdgesMeet)
        return {0, 0};
    return _direction == EDirection::Horizontal ? Range{lowEdgesMeet, highEdgesMeet}
                                                : Range{highEdgesMeet, lowEdgesMeet};
}

float ScrollView::NormalizedPosition() const {
    const auto [start, end] = Ends();
    return start == end ? 0 : Clamp01((Offset() - start) / (end - start));
}

void ScrollView::SetNormalizedPosition(float position) {
    const auto [start, end] = Ends();
    // Stopping the glide as well keeps Update from carrying the content on from here.
    SetOffset(Lerp(start, end, Clamp01(position)));
    _velocity = 0;
}

float ScrollView::Along(const PointerEvent& event) const {
    return GetWidget().ScreenToLocal(event.position).value_or(Vector2(0))[Axis()];
}

void ScrollView::Press(const PointerEvent& event) {
    _previousOffset = Offset();
    // Undoes the give in Drag, so that content caught beyond an end does not jump: an overshoot of
    // 35 stands for 100 of finger travel.
    _grip = Offset() + Overshoot(Offset()) * (1 / kGive - 1) - Along(event);
    _velocity = 0;
    _onDragging.EmitLogged(true);
}

void ScrollView::Drag(const PointerEvent& event) {
    const float wanted = _grip + Along(event);
    SetOffset(wanted - Overshoot(wanted) * (1 - kGive));
}

void ScrollView::Update() {
    const float seconds = UnscaledDeltaTime();
    if (seconds <= 0)
        return;
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    const float offset = Offset();
    if (IsHeld()) {
        // A running average that steadies the fling: at 60 frames a second the old speed keeps
        // about 72% of its weight and the latest frame gets the rest.
        _velocity = Lerp((offset - std::exchange(_previousOffset, offset)) / seconds, _velocity, decay(kForgetRate));
        return;
    }

    const float overshoot = Overshoot(offset);
    _velocity *= decay(overshoot == 0 ? kGlideRate : kBrakeRate);
    if (!_inertia || std::abs(_velocity) < kRestingSpeed)
        _velocity = 0;
    // A tiny overshoot is closed at once, so the spring comes to rest; a larger one loses about
    // 21% in a sixtieth of a second.
    const float springBack = std::abs(overshoot) < kRestingOvershoot ? overshoot : overshoot * (1 - decay(kSpringRate));
    if (_velocity != 0 || springBack != 0)
        SetOffset(offset + _velocity * seconds - springBack);
}

} // namespace engine
