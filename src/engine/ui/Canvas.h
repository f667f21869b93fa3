#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Where a canvas is drawn.
enum class ECanvasSpace {
    Screen, ///< Covers the screen and takes touches.
    World, ///< Stands where its object does, as large as its Widget and scale make it, and faces the camera.
};

/// The root of a tree of widgets. Canvases do not nest.
class Canvas final : public WidgetPart {
public:
    /// A screen canvas is at least this many units wide and high, and exactly so in one direction.
    static constexpr Vector2 kReferenceSize{1080, 1920};
    /// Pixels to a unit of every screen canvas.
    static float ScreenScale();

    void Describe(Fields& fields) override;

    /// Higher lies in front; of two equals, the one enabled later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    ECanvasSpace Space() const { return _space; }
    /// Where a world canvas that keeps in view shows on the screen, in pixels, as last laid out; empty while it does
    /// not show there (see Widgets).
    const std::optional<Rect>& ShownRect() const { return _shownRect; }

private:
    friend class Widgets;

    void OnEnable() override;
    void OnDisable() override;
    void LayOut();
    void Place();
    void Submit(DrawQueue& queue);

    int _sortingOrder = 0;
    ECanvasSpace _space = ECanvasSpace::Screen;
    bool _onTop = true; // A world canvas shows through walls.
    bool _keepInView =
        false; // A world canvas that the edge of the picture, the screen's widgets or another would cover slides clear.
    std::optional<Rect> _shownRect;
    Vector3 _slide{0}; // Metres that it is drawn from its place, to show there.
    DrawList _list;
};

} // namespace engine
