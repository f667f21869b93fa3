#pragma once

#include "engine/ui/Control.h"
#include "framework/Prelude.h"

namespace framework {

/// The one touch that steers a character, in screen pixels.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    /// From where the finger went down to where it is; zero between touches.
    virtual const ReadOnlyProperty<Vector2>& VectorDrag() const = 0;
    virtual Observable<PointerEvent> OnPointerDown() const = 0;
    /// Carries no event when the touch was ended by the game.
    virtual Observable<std::optional<PointerEvent>> OnPointerUp() const = 0;

    virtual void ExecutePointerDown(const PointerEvent& event) = 0;
    virtual void ExecuteDragContinued(Vector2 position) = 0;
    virtual void ExecutePointerUp(std::optional<PointerEvent> event) = 0;
};

class InputHandler final : public IInputHandler {
public:
    const ReadOnlyProperty<Vector2>& VectorDrag() const override { return _vectorDrag; }
    Observable<PointerEvent> OnPointerDown() const override { return _onPointerDown; }
    Observable<std::optional<PointerEvent>> OnPointerUp() const override { return _onPointerUp; }

    void ExecutePointerDown(const PointerEvent& event) override {
        _startDragPosition = event.position;
        _onPointerDown.Execute(event);
    }

    void ExecuteDragContinued(Vector2 position) override { _vectorDrag.SetValue(position - _startDragPosition); }

    void ExecutePointerUp(std::optional<PointerEvent> event) override {
        _startDragPosition = {};
        _vectorDrag.SetValue({});
        _onPointerUp.Execute(event);
    }

private:
    ReactiveProperty<Vector2> _vectorDrag;
    ReactiveCommand<PointerEvent> _onPointerDown;
    ReactiveCommand<std::optional<PointerEvent>> _onPointerUp;
    Vector2 _startDragPosition;
};

} // namespace framework
