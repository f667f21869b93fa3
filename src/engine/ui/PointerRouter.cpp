/*
 * Keeps one touch per finger and, in it, the control which that finger holds. Down picks the
 * control, Move feeds it drags or hands the touch to a surrounding control that wants them, and Up
 * or Cancel ends it. Grab and LetGo pair Press with Release, so a touch should change control
 * through them alone.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr float kTapSlop = 28; // Canvas units that a finger may slip before it is dragging.

} // namespace

void PointerRouter::Grab(Touch& touch, Control* control) {
    // A refusal leaves the touch with the control it had. One finger holds a control at a time, so
    // a second is turned away.
    if (!control || control->_held || !control->IsUsable())
        return;
    LetGo(touch);
    touch.control = control;
    control->_held = control->_fingerInside = true;
    control->Press({touch.position});
}

void PointerRouter::LetGo(Touch& touch) {
    // The touch is emptied before Release runs, so letting go twice releases once.
    if (Control* control = std::exchange(touch.control, {}).Get()) {
        control->_held = false;
        control->Release({touch.position});
    }
}

void PointerRouter::HandOverDrag(Touch& touch) {
    for (const SceneObject* around = touch.control ? &touch.control->Owner() : nullptr; around;
         around = around->Parent())
        if (Control* control = around->GetComponent<Control>(); control && control->WantsDrags())
            return Grab(touch, control);
}

void PointerRouter::Down(int finger, Vector2 position) {
    // A finger that goes down again without an up first gives back what it held.
    Cancel(finger);
    Touch& touch = _touches[finger] = {position, position, {}};
    Control* control = Use<Widgets>().ControlAt(position);
    // A list still scrolls when the finger lands on a disabled button in it.
    while (control && !control->Interactable() && control->Owner().Parent()) {
        control = control->Owner().Parent()->GetComponentInParents<Control>();
        // A disabled button must not press an ordinary control that lies around it.
        if (control && !control->WantsDrags())
            return;
    }
    Grab(touch, control);
}

void PointerRouter::Move(int finger, Vector2 position) {
    const auto found = _touches.find(finger);
    if (found == _touches.end())
        return;
    Touch& touch = found->second;
    touch.position = position;

    if (!touch.control) {
        if (Control* under = Use<Widgets>().ControlAt(position); under && under->AdoptsTouches())
            Grab(touch, under);
    } else if (touch.control->WantsDrags()) {
        touch.control->Drag({position});
    } else {
        touch.control->_fingerInside = touch.control->GetWidget().Covers(position);
        // Positions are in screen pixels: at a scale of 2 the slop is 56 of them.
        if (Distance(touch.start, position) > kTapSlop * Canvas::ScreenScale())
            HandOverDrag(touch);
    }
}

void PointerRouter::Up(int finger, Vector2 position) {
    auto lifted = _touches.extract(finger);
    if (!lifted)
        return;
    Touch& touch = lifted.mapped();
    touch.position = position;
    Control* control = touch.control.Get();
    // Settled before LetGo, because Release can run code that changes what is usable or under the
    // finger.
    const bool isClick = control && control->IsUsable() && Use<Widgets>().ControlAt(position) == control;
    LetGo(touch);
    if (isClick) {
        control->Click();
        control->_onClick.EmitLogged();
    }
}

void PointerRouter::Cancel(int finger) {
    if (auto lifted = _touches.extract(finger))
        LetGo(lifted.mapped());
}

void PointerRouter::ReleaseUnusable() {
    // The touches stay in the map without a control, so an area that adopts touches can still take
    // them in Move.
    for (auto& [finger, touch] : _touches)
        if (touch.control && !touch.control->IsUsable())
            LetGo(touch);
}

} // namespace engine
