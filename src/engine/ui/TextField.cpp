/*
 * Holds the typed text and mirrors it in a label, with a bar as the caret while focused. Every
 * change goes through SetText, which also shows or hides the placeholder.
 */
#include "engine/ui/TextField.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/Widgets.h"

namespace engine {

const DataTypes<TextField> kDataTypes;

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", _text);
    fields("maxLength", _maxLength, limits::kCount);
    fields.Required("label", _label);
    fields("placeholder", _placeholder);
}

void TextField::Awake() {
    Control::Awake();
    SetText(_text);
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    // The caret goes to the label alone, so GetText does not include it.
    _label->SetText(_hasFocus ? _text + "|" : _text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_hasFocus);
}

void TextField::Click() {
    Use<Widgets>().Focus(this);
}

void TextField::SetFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    SetText(_text);
}

void TextField::Type(std::string_view typed) {
    std::string text = _text + std::string(typed);
    // Counts characters, not bytes, and drops the surplus from the end: 30 characters plus 5 typed
    // lose 3 at a maximum of 32.
    for (std::size_t length = DecodeUtf8(text).size(); length > _maxLength; --length)
        PopUtf8(text);
    SetText(std::move(text));
}

void TextField::Erase() {
    PopUtf8(_text);
    SetText(_text);
}

} // namespace engine
