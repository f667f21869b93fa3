/*
 * Sizes a tree of widgets and draws it into one list, either in screen pixels or as a picture
 * standing in the world. Enabling a canvas registers it with Widgets and lays it out at once.
 * Submit then rebuilds the list from the widgets' parts and queues it. Screen and world canvases
 * share that path but differ in who applies the canvas's matrix.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/core/Log.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextGroup.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

const DataTypes<Canvas> kDataTypes;

constexpr float kWorldSharpness = 1.6f; // A camera may come closer than a world canvas was drawn for.

} // namespace

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order)
        InvalidatePictures();
}

float Canvas::ScreenScale() {
    // The smaller ratio wins, so that the reference area fits both ways. A screen of 540 by 1200
    // gives 0.5 and 0.625, so the scale is 0.5 and the canvas 1080 by 2400 units. The floor of 1
    // pixel keeps the scale above zero for the division in Place.
    const Vector2 ratio = glm::max(Use<Screen>().Size(), 1.0f) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder, limits::kOrder);
    fields("space", _space);
    fields("onTop", _onTop);
    fields("keepInView", _keepInView);
}

void Canvas::OnEnable() {
    // The search starts at the parent so that it does not find this canvas. It comes before Add,
    // so a refused canvas is not registered.
    if (Owner().Parent() && Owner().Parent()->GetComponentInParents<Canvas>())
        throw Error("{}: a canvas can't be inside another", Owner().Path());
    WidgetPart::OnEnable();
    Use<Widgets>().Add(*this);
    LayOut();
}

void Canvas::OnDisable() {
    WidgetPart::OnDisable();
    Use<Widgets>().Remove(*this);
}

void Canvas::LayOut() {
    // Each text of a group fits on its own first, and the group then holds them to the smallest of those sizes.
    const std::vector<TextGroup*> groups = Owner().GetComponentsInChildren<TextGroup>();
    std::ranges::for_each(groups, &TextGroup::Release);
    Place();
    // Counts rather than stopping at the first match, because each group must be held to its size.
    if (std::ranges::count_if(groups, &TextGroup::HoldToOneSize) > 0)
        Place();
}

void Canvas::Place() {
    if (_space == ECanvasSpace::World)
        return GetWidget().Place({});
    const Vector2 pixels = Use<Screen>().Size();
    GetWidget().Place(Anchor{}.Align(pixels / ScreenScale(), {}));
    // The scale turns units back into pixels, and the position is the middle of the screen.
    Owner().SetLocalPose({pixels / 2.0f, 0}, kNoRotation, Vector3(ScreenScale()));
}

void Canvas::Submit(DrawQueue& queue) {
    const bool onScreen = _space == ECanvasSpace::Screen;
    if (_keepInView && !onScreen && !_shownRect)
        return;
    const float pixelsPerUnit = ScreenScale() * (onScreen ? 1 : kWorldSharpness);
    _list.Clear();
    // A screen canvas has its matrix worked into the list. A world canvas is drawn in its own
    // space and gets its matrix when queued.
    VisitWidgets(Owner(), {.matrix = onScreen ? Owner().WorldMatrix() : Matrix4(1)},
                 [&](const Widget& widget, WidgetState& state) {
                     if (state.tint.a <= 0)
                         return;
                     Painter painter(_list, state, pixelsPerUnit);
                     for (WidgetPart* part : widget.Parts())
                         if (part->IsRunning())
                             RunLogged([&] { part->Paint(painter); });
                 });
    if (_list.Empty())
        return;
    // The slide is applied after the object's matrix, so it is in world metres whatever the
    // canvas's scale or rotation.
    if (onScreen)
        queue.AddScreen(_list);
    else
        queue.AddWorld(_list, {.localToWorld = glm::translate(Matrix4(1), _slide) * Owner().WorldMatrix(),
                               .layer = Owner().Layer(),
                               .onTop = _onTop,
                               .facesCamera = true});
}

} // namespace engine
