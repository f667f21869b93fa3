/*
 * Touches go from the screen's three areas to the input handler, and the joystick listens to the
 * handler, not to the touches. So whatever ends a drag in the handler also puts the stick away.
 * Forwarding lasts until the screen hides, while the stick's subscriptions last as long as the
 * joystick.
 */
#include "ui/input/InputController.h"

#include "engine/assets/Fields.h"
#include "framework/utilities/InputHandler.h"

namespace ui {

namespace {
const DataTypes<JoystickView, InputView> kDataTypes;
} // namespace

void JoystickView::Describe(Fields& fields) {
    fields.Required("stickContainer", _stickContainer);
    fields.Required("stickTransform", _stickTransform);
    fields.Required("rectTransform", _rectTransform);
}

void InputView::Describe(Fields& fields) {
    fields.Required("dragTrigger", _dragTrigger);
    fields.Required("pointerDownTrigger", _pointerDownTrigger);
    fields.Required("pointerUpTrigger", _pointerUpTrigger);
    fields.Required("joystickView", _joystickView);
}

void JoystickView::ActivateStickInPosition(Vector2 position) {
    _stickContainer->SetAnchoredPosition(position);
    _stickContainer->Owner().SetActive(true);
}

void JoystickView::MoveStick(Vector2 delta) {
    // Half the base's width is the limit: with a base 200 wide, a drag of (300, 400) is cut to
    // (60, 80).
    const float reach = _stickContainer->Size().x / 2;
    _stickTransform->SetAnchoredPosition(Length(delta) > reach ? Normalized(delta) * reach : delta);
}

void JoystickView::DisableStick() {
    _stickContainer->Owner().SetActive(false);
    // Centred again so that the next touch does not start with the old offset.
    _stickTransform->SetAnchoredPosition({0, 0});
}

void InputController::OnShow() {
    ForwardTouches(*View());
    FollowWithStick(View()->GetJoystickView());
}

void InputController::ForwardTouches(const InputView& view) {
    const auto forward = [this](const Observable<PointerEvent>& events, auto handler) {
        // The flag is tested at each event, so Enable works at once without subscribing again.
        events.Where([this] { return _enabled; }).Subscribe(handler).AddTo(_forwarding);
    };
    forward(view.PointerDownTrigger().OnPointerDown(),
            [this](PointerEvent event) { _inputHandler.ExecutePointerDown(event); });
    forward(view.PointerUpTrigger().OnPointerUp(),
            [this](PointerEvent event) { _inputHandler.ExecutePointerUp(event); });
    forward(view.DragTrigger().OnDrag(),
            [this](PointerEvent event) { _inputHandler.ExecuteDragContinued(event.position); });
}

void InputController::FollowWithStick(JoystickView& joystick) {
    const auto place = [&joystick](PointerEvent event) {
        // A touch that has no point in the joystick's area leaves the stick as it is.
        if (const auto point = joystick.RectTransform().ScreenToLocal(event.position))
            joystick.ActivateStickInPosition(*point);
    };
    _inputHandler.OnPointerDown().Subscribe(place).AddTo(joystick);
    _inputHandler.VectorDrag().Subscribe([&joystick](Vector2 drag) { joystick.MoveStick(drag); }).AddTo(joystick);
    _inputHandler.OnPointerUp().Subscribe([&joystick] { joystick.DisableStick(); }).AddTo(joystick);
}

void InputController::OnHide() {
    // No touch event will come for a finger still down once forwarding stops, so the release is
    // made here, without a position.
    _inputHandler.ExecutePointerUp(std::nullopt);
    _forwarding.Clear();
}

void InputController::Enable(bool state) {
    _enabled = state;
    // Before the screen exists there is no view to switch, but the flag is kept for when it shows.
    if (View()) {
        View()->Owner().SetActive(state);
        View()->GetJoystickView().Owner().SetActive(state);
    }
    // Goes straight to the handler, since the flag just set may hold back the real release.
    _inputHandler.ExecutePointerUp(std::nullopt);
}

} // namespace ui
