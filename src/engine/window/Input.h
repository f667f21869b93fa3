#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One thing that a finger or the keyboard did.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel, ///< The touch was taken away (focus was lost): it ends, but is no click.
        Text,
        Backspace,
        Submit,
    };

    Type type = Type::PointerMove;
    Vector2 position{}; ///< Screen pixels from the bottom left.
    int finger = 0; ///< The lowest number that was free when the touch began: 0 for a lone finger or the mouse.
    std::string text; ///< UTF-8.
};

/// The queue between whoever makes input (the window, a test) and the widgets that take it at the start of a frame.
class Input final : public System {
public:
    void Push(InputEvent event) { _events.push_back(std::move(event)); }
    void PointerDown(Vector2 position, int finger = 0) { Push({InputEvent::Type::PointerDown, position, finger, {}}); }
    void PointerMove(Vector2 position, int finger = 0) { Push({InputEvent::Type::PointerMove, position, finger, {}}); }
    void PointerUp(Vector2 position, int finger = 0) { Push({InputEvent::Type::PointerUp, position, finger, {}}); }
    void TypeText(std::string text) { Push({InputEvent::Type::Text, {}, 0, std::move(text)}); }

    /// Everything queued since the last call, oldest first.
    std::vector<InputEvent> Take() { return std::exchange(_events, {}); }

    /// Set while a text field has the focus, so that a phone shows its keyboard.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wantsText) { _wantsText = wantsText; }

private:
    std::vector<InputEvent> _events;
    bool _wantsText = false;
};

} // namespace engine
