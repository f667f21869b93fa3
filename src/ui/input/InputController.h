#pragma once

#include "engine/ui/PointerArea.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class IInputHandler;
}

namespace ui {

class InputController;

/// A stick that appears under the finger.
class JoystickView final : public Component {
public:
    /// A point of the joystick's area.
    void ActivateStickInPosition(Vector2 position);
    /// The knob stays within the stick's base.
    void MoveStick(Vector2 delta);
    void DisableStick();

    Widget& RectTransform() const { return *_rectTransform; }
    void Describe(Fields& fields) override;

private:
    Ref<Widget> _stickContainer;
    Ref<Widget> _stickTransform;
    Ref<Widget> _rectTransform;
};

/// The screen that a character is steered on.
class InputView final : public ABaseScreen<InputController> {
public:
    PointerArea& DragTrigger() const { return *_dragTrigger; }
    PointerArea& PointerDownTrigger() const { return *_pointerDownTrigger; }
    PointerArea& PointerUpTrigger() const { return *_pointerUpTrigger; }
    JoystickView& GetJoystickView() const { return *_joystickView; }
    void Describe(Fields& fields) override;

private:
    Ref<PointerArea> _dragTrigger;
    Ref<PointerArea> _pointerDownTrigger;
    Ref<PointerArea> _pointerUpTrigger;
    Ref<JoystickView> _joystickView;
};

/// Passes touches to the input handler, and has the joystick follow it.
class InputController final : public AUIScreenController<InputView> {
public:
    explicit InputController(IInputHandler& inputHandler) : _inputHandler(inputHandler) {}

    /// Either way, a drag in progress ends. The setting outlasts the screen.
    void Enable(bool state);
    void OnHide() override;

private:
    void OnShow() override;
    void ForwardTouches(const InputView& view);
    void FollowWithStick(JoystickView& joystick);

    IInputHandler& _inputHandler;
    Bag _forwarding;
    bool _enabled = true;
};

} // namespace ui
