#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A switch that a click flips.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    /// Every change, by a click or by code. OnClick tells of the clicks alone.
    Observable<bool> OnValueChanged() const { return _onValueChanged; }

private:
    void Awake() override;
    void Click() override { SetIsOn(!_isOn); }
    void Show() const;

    bool _isOn = true;
    Ref<SceneObject> _whenOn; // Either is optional, and active only in its state.
    Ref<SceneObject> _whenOff;
    Subject<bool> _onValueChanged;
};

} // namespace engine
