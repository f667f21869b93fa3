#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that takes what is typed, from a click on it until a touch elsewhere or the enter key.
class TextField final : public Control {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool HasFocus() const { return _hasFocus; }

private:
    friend class Widgets;

    void Awake() override;
    void Click() override;
    void SetFocus(bool hasFocus);
    void Type(std::string_view typed);
    void Erase();

    std::string _text;
    std::size_t _maxLength = 32; // In characters.
    Ref<Text> _label;
    Ref<SceneObject> _placeholder; // Optional; shown while there is neither text nor focus.
    bool _hasFocus = false;
};

} // namespace engine
