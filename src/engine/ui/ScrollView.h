#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A window onto a child widget that a finger drags and flings along one axis. Nothing shows or is touched outside it.
class ScrollView final : public Control {
public:
    void Describe(Fields& fields) override;

    Widget& Content() const { return *_content; }
    /// From 0 at the content's left or top end to 1 at its other; 0 if it all shows.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Of the content, in canvas units a second; positive is right or up.
    float Velocity() const { return _velocity; }
    /// Without inertia it stops when the finger lifts, or at once if it is gliding.
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// True when a finger takes hold and false when it lets go.
    Observable<bool> OnDragging() const { return _onDragging; }

private:
    /// The content's offsets at its two ends.
    struct Range {
        float start, end;
        float Clamp(float offset) const { return std::clamp(offset, std::min(start, end), std::max(start, end)); }
    };

    void Affect(WidgetState& state) const override;
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent&) override { _onDragging.EmitLogged(false); }
    bool WantsDrags() const override { return true; }
    void Update() override;

    int Axis() const { return static_cast<int>(_direction); }
    float Offset() const { return _content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);
    Range Ends() const;
    float Overshoot(float offset) const { return _bounded ? offset - Ends().Clamp(offset) : 0; }
    float Along(const PointerEvent& event) const;

    Ref<Widget> _content;
    EDirection _direction = EDirection::Vertical;
    bool _inertia = true;
    bool _bounded = true; // It springs back from beyond the content's ends.

    float _grip = 0; // The offset less the finger's place.
    float _previousOffset = 0;
    float _velocity = 0;
    Subject<bool> _onDragging;
};

} // namespace engine
