#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// An unseen area that reports a finger's every move.
class PointerArea final : public Control {
public:
    void Describe(Fields& fields) override;

    Observable<PointerEvent> OnPointerDown() const { return _onDown; }
    /// Also outside the area, once the finger has gone down in it.
    Observable<PointerEvent> OnDrag() const { return _onDrag; }
    /// Follows every down, also when the touch is taken away or the area is switched off.
    Observable<PointerEvent> OnPointerUp() const { return _onUp; }

private:
    void Press(const PointerEvent& event) override { _onDown.EmitLogged(event); }
    void Drag(const PointerEvent& event) override { _onDrag.EmitLogged(event); }
    void Release(const PointerEvent& event) override { _onUp.EmitLogged(event); }
    bool WantsDrags() const override { return true; }
    bool AdoptsTouches() const override { return _adoptsTouches; }

    bool _adoptsTouches = false; // A finger that is already down counts as going down when it next moves.
    Subject<PointerEvent> _onDown;
    Subject<PointerEvent> _onDrag;
    Subject<PointerEvent> _onUp;
};

} // namespace engine
