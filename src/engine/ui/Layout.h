#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Lines up its widget's active children, left to right or top to bottom. Those that stretch share the room left over.
class Layout final : public WidgetPart {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    struct Slot {
        Widget* widget;
        Rect rect; // From the top left of the block.
    };
    struct Block {
        std::vector<Slot> slots;
        Vector2 size{0};
    };

    Vector2 Measure(Vector2 offered) override;
    bool PlaceChildren(const Rect& rect) override;
    Block Arrange(Vector2 room) const;
    void AddLine(Block& block, std::span<Widget* const> line, Vector2 room) const;

    EDirection _direction = EDirection::Horizontal;
    int _perLine = 0; // Above zero it makes a grid, with that many children to a line.
    float _spacing = 0;
    Insets _padding;
    Anchor _align;
    bool _hug = false; // The widget takes the size of what it holds.
};

} // namespace engine
