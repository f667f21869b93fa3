#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/WidgetState.h"

namespace engine {

/// Draws for one widget, in that widget's own units.
class Painter {
public:
    Painter(DrawList& list, WidgetState& state, float pixelsPerUnit);

    /// What is changed here holds for the rest of this widget and all below it.
    WidgetState& State() const { return _state; }
    /// How sharp the canvas needs its pictures.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    void SetTexture(std::shared_ptr<const Texture> texture) { _list.SetTexture(std::move(texture)); }
    /// `uv.min` is shown at the rectangle's bottom left.
    void Quad(const Rect& rect, const Rect& uv, Color color);
    /// The part of such a quad that a hand has swept, clockwise from the top, after that share of a turn.
    void Pie(const Rect& rect, const Rect& uv, Color color, float share);

private:
    DrawVertex Corner(const Rect& rect, const Rect& uv, Color color, Vector2 fraction) const;

    DrawList& _list;
    WidgetState& _state;
    float _pixelsPerUnit;
};

} // namespace engine
