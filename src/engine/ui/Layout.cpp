/*
 * Sets a widget's children out in lines and, if asked, sizes the widget to them. Measure and
 * PlaceChildren both use Arrange, which collects the children that take part and lets AddLine
 * append them to a block line by line, so both follow the same sums. Slots count downward from the
 * block's top left.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {

const DataTypes<Layout> kDataTypes;

void Layout::Describe(Fields& fields) {
    fields("direction", _direction);
    fields("perLine", _perLine, limits::kCount);
    fields("spacing", _spacing, limits::kCanvasPlace);
    fields("padding", _padding, limits::kCanvasPlace);
    fields("align", _align, limits::kFraction);
    fields("hug", _hug);
}

void Layout::Validate() const {
    Require(_perLine >= 0, "perLine", "zero or more");
}

Vector2 Layout::Measure(Vector2 offered) {
    if (!_hug)
        return offered;
    // A single line grows along itself, a grid by gaining lines.
    const int axis = _perLine == 0 ? static_cast<int>(_direction) : 1 - static_cast<int>(_direction);
    offered[axis] = (Arrange(offered - _padding.Total()).size + _padding.Total())[axis];
    return offered;
}

bool Layout::PlaceChildren(const Rect& rect) {
    const Rect inner = _padding.Shrink(rect);
    const Block block = Arrange(inner.Size());
    const Rect place = _align.Align(block.size, inner);
    // Turns the slots over, since y points up in the widget. In a block whose top is at 300, a
    // slot from 0 to 50 lands between 250 and 300.
    for (const auto& [widget, slot] : block.slots)
        widget->Place({{place.min.x + slot.min.x, place.max.y - slot.max.y},
                       {place.min.x + slot.max.x, place.max.y - slot.min.y}});
    return true;
}

Layout::Block Layout::Arrange(Vector2 room) const {
    std::vector<Widget*> children;
    for (const SceneObject* child : Owner().Children())
        if (Widget* widget = child->GetComponent<Widget>(); widget && child->IsActive() && !widget->Floats())
            children.push_back(widget);

    Block block;
    // Without children the step is zero, but then the loop does not run. AddLine therefore never
    // gets an empty line, which its cells - 1 depends on.
    const std::size_t perLine = _perLine > 0 ? static_cast<std::size_t>(_perLine) : children.size();
    for (std::size_t first = 0; first < children.size(); first += perLine)
        AddLine(block, std::span(children).subspan(first, std::min(perLine, children.size() - first)), room);
    return block;
}

void Layout::AddLine(Block& block, std::span<Widget* const> line, Vector2 room) const {
    const int along = static_cast<int>(_direction), across = 1 - along;

    // The empty cells of a grid's last line take their share too.
    const std::size_t cells = std::max(line.size(), static_cast<std::size_t>(_perLine));
    // With 320 of room, spacing 10 and three cells, 300 is left. Two stretching children and one
    // empty cell get 100 each, which keeps them in line with the full rows above.
    float spare = room[along] - _spacing * static_cast<float>(cells - 1);
    auto stretchers = static_cast<float>(cells - line.size());
    for (const Widget* widget : line) {
        if (widget->Stretches(_direction))
            ++stretchers;
        else
            spare -= widget->Measure(room)[along];
    }
    Vector2 share = room;
    // The lower bound avoids dividing by zero when nothing stretches.
    share[along] = spare / std::max(stretchers, 1.0f);

    Vector2 pen{0};
    pen[across] = block.slots.empty() ? 0 : block.size[across] + _spacing;
    for (Widget* widget : line) {
        Vector2 size = widget->Measure(share);
        if (_perLine == 0)
            size[across] = room[across]; // The child's own anchor settles where it stands across the line.
        block.slots.push_back({widget, {pen, pen + size}});
        block.size = glm::max(block.size, pen + size);
        pen[along] += size[along] + _spacing;
    }
}

} // namespace engine
