#pragma once

#include "engine/ui/Control.h"

#include <map>

namespace engine {

/// Follows each finger from down to up, and tells the control that it belongs to.
class PointerRouter {
public:
    void Down(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Up(int finger, Vector2 position);
    /// Ends a touch without a click.
    void Cancel(int finger);
    /// Takes the fingers off controls that have been switched off.
    void ReleaseUnusable();

private:
    struct Touch {
        Vector2 start{0};
        Vector2 position{0};
        Ref<Control> control;
    };

    static void Grab(Touch& touch, Control* control);
    static void LetGo(Touch& touch);
    static void HandOverDrag(Touch& touch);

    std::map<int, Touch> _touches;
};

} // namespace engine
