#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Where a finger is.
struct PointerEvent {
    Vector2 position{0}; ///< Screen pixels from the bottom left.
};

/// A widget that fingers act on. It listens to one finger at a time, which stays with it until it lifts.
class Control : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    /// While false it stops touches but does nothing, and a button looks disabled.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Running, interactable, and in no canvas group that is not.
    bool IsUsable() const;
    bool IsHeld() const { return _held; }

    /// A finger went down and up on it. Raised after the control's own reaction.
    Observable<> OnClick() const { return _onClick; }

protected:
    bool IsHeldInside() const { return _held && _fingerInside; }

private:
    friend class PointerRouter;

    virtual void Press(const PointerEvent&) {}
    virtual void Drag(const PointerEvent&) {}
    /// Follows every Press, also when the touch is taken away.
    virtual void Release(const PointerEvent&) {}
    virtual void Click() {}
    /// If not, a drag goes to the nearest control around it that does, and the click is off.
    virtual bool WantsDrags() const { return false; }
    /// Whether it takes up a finger that was down before it could listen.
    virtual bool AdoptsTouches() const { return false; }

    bool _interactable = true;
    bool _held = false;
    bool _fingerInside = false;
    Subject<> _onClick;
};

} // namespace engine
