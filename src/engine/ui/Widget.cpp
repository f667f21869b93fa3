/*
 * Places widgets from parent to child: each works out its rectangle from its parent's, records its
 * size and its pivot's home, and passes its own rectangle down. Its enabled parts may change its
 * size or take over placing its children. Setting a size, area or anchor only marks the layout
 * stale, and asking for a rectangle brings it up to date first.
 */
#include "engine/ui/Widget.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

const DataTypes<Widget> kDataTypes;

/// A plain object between two widgets hands its parent's rectangle on.
void PlaceChildren(const SceneObject& parent, const Rect& rect, bool onlyFloating) {
    // Below a plain object every widget is placed, floating or not, because the layout that
    // arranged the parent's own children does not reach there.
    for (const SceneObject* child : parent.Children()) {
        Widget* widget = child->GetComponent<Widget>();
        if (!widget)
            PlaceChildren(*child, rect, false);
        else if (!onlyFloating || widget->Floats())
            widget->Place(rect);
    }
}

} // namespace

void InvalidateLayout() {
    Use<Widgets>().Invalidate();
}

void InvalidatePictures() {
    Use<Widgets>().InvalidatePictures();
}

void NoteAlphaChange(float before, float after) {
    // Only crossing zero matters: 0.2 to 0.9 changes nothing, 0 to 0.1 does.
    if ((before > 0) != (after > 0))
        InvalidatePictures();
}

void Widget::Describe(Fields& fields) {
    fields("anchor", _anchor, limits::kFraction);
    fields("at", _at, limits::kCanvasPlace);
    fields("size", _size, limits::kCanvasLength);
    fields("margin", _margin, limits::kCanvasPlace);
    fields("pivot", _pivot, limits::kFraction);
    fields("blocks", _blocks);
    fields("floats", _floats);
    fields.Internal(_area);
    fields.Internal(_home);
}

Vector2 Widget::AnchoredPosition() const {
    return _at + (Vector2(Owner().LocalPosition()) - _home);
}

void Widget::SetAnchoredPosition(Vector2 position) {
    // Home moves by the change in _at, so no new layout is needed. With home 100 and _at 10, a
    // position of 30 gives home 120. The object is then put exactly there, which drops any offset
    // it had.
    _home += position - std::exchange(_at, position);
    Owner().SetLocalPosition({_home, Owner().LocalPosition().z});
}

void Widget::SetAnchor(Anchor anchor) {
    _anchor = anchor;
    InvalidateLayout();
}

void Widget::SetSize(Vector2 size) {
    if (std::exchange(_size, size) != size)
        InvalidateLayout();
}

void Widget::SetArea(const Rect& fractions) {
    if (std::exchange(_area, fractions) != fractions)
        InvalidateLayout();
}

Rect Widget::LocalRect() const {
    Use<Widgets>().LayOut();
    // Before its first placing it answers with the size that it asks for.
    return _pivot.Align(_placedSize.value_or(_size), {});
}

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(Owner().WorldMatrix());
    return {box.min, box.max};
}

std::optional<Vector2> Widget::ScreenToLocal(Vector2 screenPoint) const {
    Use<Widgets>().LayOut();
    const Vector3 scale = Owner().WorldScale();
    // A flattened axis has no inverse.
    if (scale.x == 0 || scale.y == 0)
        return std::nullopt;
    return Owner().InverseTransformPoint({screenPoint, 0});
}

bool Widget::Covers(Vector2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

Vector2 Widget::Measure(Vector2 room) const {
    const Vector2 stretched = glm::max(room - _margin.Total(), 0.0f);
    // An axis of size 0 takes the room less the margins. Size (0, 40) with margins totalling 10
    // each way, offered (200, 100), becomes (190, 40) and takes up (200, 50).
    Vector2 size = glm::mix(_size, stretched, glm::equal(_size, Vector2(0)));
    // Each part is offered what the one before it settled on, so their order counts.
    for (WidgetPart* part : _parts)
        if (part->IsEnabled())
            size = part->Measure(size);
    return size + _margin.Total();
}

void Widget::Place(const Rect& parentRect) {
    const Rect area = PartOf(parentRect, _area);
    const Rect rect = _margin.Shrink(_anchor.Align(Measure(area.Size()), area));
    _placedSize = rect.Size();
    MoveHome(rect.min + rect.Size() * _pivot.fraction + _at);

    const Rect local = _pivot.Align(rect.Size(), {});
    // The first part that arranges the children ends the search, so no second one places them
    // again.
    const bool arranged =
        std::ranges::any_of(_parts, [&](WidgetPart* part) { return part->IsEnabled() && part->PlaceChildren(local); });
    PlaceChildren(Owner(), local, arranged);
}

void Widget::MoveHome(Vector2 home) {
    // An object at 105 whose home goes from 100 to 120 ends at 125, so a motion under way survives
    // a layout.
    const Vector3 offset = Owner().LocalPosition() - Vector3(std::exchange(_home, home), 0);
    Owner().SetLocalPosition(Vector3(home, 0) + offset);
}

// A new widget is placed at once, so that code may give it a position before the next layout.
void Widget::OnEnable() {
    const Widget* parent = Owner().Parent() ? Owner().Parent()->GetComponentInParents<Widget>() : nullptr;
    if (!_placedSize && parent && parent->_placedSize)
        Place(parent->_pivot.Align(*parent->_placedSize, {}));
    InvalidateLayout();
}

void Widget::OnDisable() {
    InvalidateLayout();
}

void WidgetPart::Awake() {
    _widget = &Owner().GetOrAddComponent<Widget>();
    // Parts are listed in the order in which they wake.
    _widget->_parts.push_back(this);
    InvalidateLayout();
}

void WidgetPart::OnEnable() {
    InvalidatePictures();
}

void WidgetPart::OnDisable() {
    InvalidatePictures();
}

} // namespace engine
