#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// A value from 0 to 1, shown left to right. When it is not interactable it is a progress bar.
class Slider final : public Control {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    Observable<float> OnValueChanged() const { return _onValueChanged; }

private:
    void Awake() override;
    void Press(const PointerEvent& event) override { Drag(event); }
    void Drag(const PointerEvent& event) override;
    bool WantsDrags() const override { return true; }
    void Show() const;

    float _value = 0;
    Ref<Image> _fill; // Either is optional.
    Ref<Widget> _handle;
    Subject<float> _onValueChanged;
};

} // namespace engine
