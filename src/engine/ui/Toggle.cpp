/*
 * Keeps a switch's state and activates whichever of two optional objects belongs to it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

namespace engine {

const DataTypes<Toggle> kDataTypes;

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
}

void Toggle::Awake() {
    Control::Awake();
    Show();
}

void Toggle::SetIsOn(bool isOn) {
    // Setting the state that it already has ends here, so observers hear of real changes only.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    // The objects switch before observers are told.
    Show();
    _onValueChanged.EmitLogged(isOn);
}

void Toggle::Show() const {
    if (_whenOn)
        _whenOn->SetActive(_isOn);
    if (_whenOff)
        _whenOff->SetActive(!_isOn);
}

} // namespace engine
