#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"

#include <optional>

namespace engine {

class WidgetPart;
struct WidgetState;

/// A rectangle placed inside its parent's, in canvas units with y up. Its object's origin is its pivot, and on a screen
/// canvas its object's world position is in screen pixels, so it can be moved, turned and scaled like anything else.
class Widget final : public Component {
public:
    void Describe(Fields& fields) override;

    /// How far it is from where its anchor alone would put it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchor(Anchor anchor);

    /// As laid out. That of a template is the size it asks for.
    Vector2 Size() const { return LocalRect().Size(); }
    /// Along an axis given as 0 it stretches with its parent.
    void SetSize(Vector2 size);
    void SetHeight(float height) { SetSize({_size.x, height}); }

    /// The part of its parent that it is placed in, in fractions; all of it unless set.
    const Rect& Area() const { return _area; }
    void SetArea(const Rect& fractions);

    /// Around its pivot.
    Rect LocalRect() const;
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    /// From its pivot, in canvas units. Empty while it is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool Covers(Vector2 screenPoint) const;

    /// Whether touches stop here rather than reach what lies behind. A control always stops them.
    bool Blocks() const { return _blocks; }
    /// Whether a Layout on its parent leaves it alone.
    bool Floats() const { return _floats; }

    // For layouts and the walk over a canvas.

    bool Stretches(EDirection direction) const { return _size[static_cast<int>(direction)] == 0; }
    /// The room that it takes, margins included, out of the room that it is offered.
    Vector2 Measure(Vector2 room) const;
    /// Puts it and its descendants in place within a rectangle of its parent.
    void Place(const Rect& parentRect);
    /// Its awake parts, enabled or not.
    const std::vector<WidgetPart*>& Parts() const { return _parts; }

private:
    friend class WidgetPart;

    void OnEnable() override;
    void OnDisable() override;
    void MoveHome(Vector2 home);

    Anchor _anchor;
    Anchor _pivot;
    Vector2 _at{0};
    Vector2 _size{0};
    Insets _margin;
    Rect _area = kUnitRect;
    bool _blocks = false;
    bool _floats = false;

    Vector2 _home{0}; // Where layout last put the pivot. Whatever has moved the object since stays as an offset.
    std::optional<Vector2> _placedSize;
    std::vector<WidgetPart*> _parts;
};

/// Something that a widget shows or does. If its object has no Widget, it adds one that fills the parent.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const { return _widget ? *_widget : Owner().RequireComponent<Widget>(); }

    /// The size that its widget should take when offered that one.
    virtual Vector2 Measure(Vector2 offered) { return offered; }
    /// Takes over placing the children that do not float, and says whether it has.
    virtual bool PlaceChildren(const Rect&) { return false; }
    /// Changes what holds for its widget and all below it. One that changes the tint by itself as time passes sets
    /// `fading`; whatever else it does that may start or stop a widget showing is set through a call that has the
    /// pictures searched again (see InvalidatePictures).
    virtual void Affect(WidgetState&) const {}
    virtual void Paint(class Painter&) {}

protected:
    void Awake() override;
    // An override calls these too: whether a part runs may change what the widget shows.
    void OnEnable() override;
    void OnDisable() override;

private:
    Widget* _widget = nullptr;
};

/// Has every canvas laid out again before it is next used. Only moving a widget to another parent needs a call by hand.
void InvalidateLayout();

/// Has the screen canvases searched again for their pictures and texts before world labels are next kept clear of them.
/// Whatever is set that may start or stop a widget showing something calls it; moves, layout and a tint that a part
/// changes with time (WidgetState::fading) need no call.
void InvalidatePictures();
/// Calls InvalidatePictures if a new alpha makes something start or stop showing.
void NoteAlphaChange(float before, float after);

} // namespace engine
