/*
 * Keeps a fraction and mirrors it in an optional fill and handle; touches and code both change it
 * through SetValue, which clamps, shows and then reports it.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {

const DataTypes<Slider> kDataTypes;

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", _value, limits::kFraction);
    fields("fill", _fill);
    fields("handle", _handle);
}

void Slider::Awake() {
    Control::Awake();
    Show();
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // An unchanged value is not reported, so setting the same one from a subscriber ends there.
    if (std::exchange(_value, value) == value)
        return;
    Show();
    _onValueChanged.EmitLogged(value);
}

void Slider::Drag(const PointerEvent& event) {
    const float handleWidth = _handle ? _handle->Size().x : 0;
    const Rect track = GetWidget().LocalRect();
    // The handle's centre stays half its width inside the track: with a track of 300 and a handle
    // of 60, a finger 150 from the left gives (150 - 30) / 240 = 0.5.
    const float travel = track.Size().x - handleWidth;
    if (const auto point = GetWidget().ScreenToLocal(event.position); point && travel > 0)
        SetValue((point->x - track.min.x - handleWidth / 2) / travel);
}

void Slider::Show() const {
    if (_fill)
        _fill->SetFillAmount(_value);
    if (_handle)
        _handle->SetAnchor({{_value, 0.5f}});
}

} // namespace engine
