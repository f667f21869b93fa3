/*
 * Drives the canvases through a frame: hands queued input to the touch router and the focused text
 * field, redoes stale layout, slides world canvases that keep in view clear of the pictures on the
 * screen, and submits the canvases for drawing. Layout and the list of pictures each have a stale
 * flag, so changes are cheap to make and the work is done when a result is needed. Hit tests,
 * drawing and the list of visible widgets share one order, back to front.
 */
#include "engine/ui/Widgets.h"

#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetState.h"
#include "engine/window/Input.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

constexpr float kLabelInset = 0.01f; // Of the screen: how near its edges world canvases that keep in view may come.

Control* RunningControl(const Widget& widget) {
    Control* control = widget.Owner().GetComponent<Control>();
    return control && control->IsRunning() ? control : nullptr;
}

/// The part of its widget where its parts show a picture or a text, around the pivot, whatever tint it inherits.
std::optional<Rect> InkOfParts(const Widget& widget) {
    std::optional<Rect> ink;
    for (WidgetPart* part : widget.Parts()) {
        if (!part->IsRunning())
            continue;
        // An image with a sprite fills the whole widget, so it replaces any smaller rectangle that
        // a text has given.
        if (const auto* image = dynamic_cast<const Image*>(part); image && image->GetSprite() && image->Alpha() > 0)
            ink = widget.LocalRect();
        auto* text = dynamic_cast<Text*>(part);
        // A text counts only while nothing else has been found, so the first one stands.
        if (text && text->Alpha() > 0 && text->HasText())
            ink = ink ? ink : text->LinesRect();
    }
    return ink;
}

/// The part of its widget where it shows a picture or a text, around the pivot.
std::optional<Rect> InkOf(const Widget& widget, const WidgetState& state) {
    return state.tint.a > 0 ? InkOfParts(widget) : std::nullopt;
}

/// The box round what it shows, in its own units.
std::optional<Rect> InkOf(const Canvas& canvas) {
    // Widgets are measured in world space and brought back through this inverse, so the box does
    // not depend on where the canvas stands.
    const Matrix4 toCanvas = glm::inverse(canvas.Owner().WorldMatrix());
    std::optional<Rect> box;
    VisitWidgets(canvas.Owner(), {}, [&](const Widget& widget, const WidgetState& state) {
        const std::optional<Rect> ink = InkOf(widget, state);
        if (!ink)
            return;
        const Matrix4 toBox = toCanvas * widget.Owner().WorldMatrix();
        for (const Vector2& corner : {ink->min, ink->max}) {
            const Vector2 point(toBox * Vector4(corner, 0, 1));
            box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
        }
    });
    return box;
}

} // namespace

std::string VisibleWidget::GetText() const {
    if (const auto* field = widget->Owner().GetComponent<TextField>())
        return field->GetText();
    const std::vector<Text*> texts = widget->Owner().GetComponentsInChildren<Text>();
    // Without a field, the first running text at or below the widget speaks for it; with none the
    // answer is empty.
    const auto shown = std::ranges::find_if(texts, &Text::IsRunning);
    return shown == texts.end() ? "" : (*shown)->GetText();
}

Widgets::Widgets() {
    // Another language changes the texts, and with them the sizes that were measured.
    Use<Localization>().Language().Subscribe([this] { Invalidate(); });
    Use<Graphics>().AddSource(*this);
    // Just after the window has queued it, and also while the loop rests.
    OnPhase(EPhase::Host, [this] { TakeInput(); });
    OnPhase(EPhase::Widgets, [this] {
        LayOut();
        KeepLabelsClear();
    });
}

void Widgets::Shutdown() {
    Use<Graphics>().RemoveSource(*this);
}

void Widgets::SetBottomInset(float units) {
    // Observers hear of a new inset as they do of a new screen size, but the layout is not marked
    // stale here.
    if (std::exchange(_bottomInset, units) != units)
        _onScreenChanged.Emit();
}

void Widgets::FollowScreen() {
    const Screen& screen = Use<Screen>();
    if (_screenSize == screen.Size() && _safeArea == screen.SafeArea())
        return;
    _screenSize = screen.Size();
    _safeArea = screen.SafeArea();
    _onScreenChanged.Emit();
    Invalidate();
}

void Widgets::LayOut() {
    // This comes first because a changed screen marks the layout stale, which the next line then
    // acts on.
    FollowScreen();
    // The flag is cleared before the work. A widget asked for its rectangle during layout calls
    // back into here and returns at once instead of recursing, and whatever is invalidated
    // meanwhile stays marked for the next call.
    if (std::exchange(_stale, false))
        std::ranges::for_each(_canvases, &Canvas::LayOut);
}

void Widgets::KeepLabelsClear() {
    // Labels are sought first, so that the pictures are not updated when there is nothing to keep
    // clear of them.
    FindLabels();
    if (_labels.empty())
        return;
    UpdatePictures();
    _keepClear.clear();
    for (const Picture& picture : _pictures)
        if (!picture.shown.IsEmpty())
            _keepClear.push_back(picture.shown);
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    Rect area = Use<Screen>().SafeArea();
    // The inset is in canvas units and the area in pixels.
    area.min.y += _bottomInset * Canvas::ScreenScale();
    // On a screen of 1000 by 2000 pixels this takes 10 off the left and right and 20 off the top
    // and bottom.
    area = {area.min + kLabelInset * screen.max, area.max - kLabelInset * screen.max};
    _wanted.clear();
    std::ranges::transform(_labels, std::back_inserter(_wanted), &Label::wanted);

    // Labels, wanted rectangles and results match by index, so none of the three may be filtered
    // or sorted alone.
    const std::span<const std::optional<Rect>> placed = _layout.Place(_wanted, area, _keepClear);
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        const auto& [canvas, asked, right, up] = _labels[index];
        // One without a place keeps the empty rectangle and zero slide that FindLabels gave it.
        if (!placed[index])
            continue;
        const Vector2 slide = placed[index]->min - asked.min;
        canvas->_shownRect = placed[index];
        // The slide in pixels becomes one in the world: 30 pixels to the right at 0.01 metres per
        // pixel moves the canvas 0.3 metres along the camera's right.
        canvas->_slide = right * slide.x + up * slide.y;
    }
}

void Widgets::FindLabels() {
    _labels.clear();
    const Camera* camera = Camera::Main();
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    // Without a camera the loop still runs, to clear what the canvases hold from before.
    const ScreenProjection project = camera ? camera->Projection() : ScreenProjection{};
    const Quaternion facing = camera ? camera->Owner().Rotation() : kNoRotation;
    for (Canvas* canvas : _canvases) {
        if (canvas->_space != ECanvasSpace::World || !canvas->_keepInView)
            continue;
        // Reset ahead of the checks, so that a canvas passed over below does not keep an old
        // slide.
        canvas->_shownRect.reset();
        canvas->_slide = kZero;
        const std::optional<Rect> ink = InkOf(*canvas);
        if (!camera || !ink || !camera->Mask().Contains(canvas->Owner().Layer()))
            continue;

        // It is drawn facing the camera, so its box is upright on the screen, and a slide across the screen is one
        // across the camera's view.
        const Matrix4 world = canvas->Owner().WorldMatrix();
        // The lengths of the matrix's first two columns are the scale alone; the canvas's own
        // rotation is left out because the camera's takes its place.
        const Vector2 scale{Length(world[0]), Length(world[1])};
        const auto toScreen = [&](Vector2 local) {
            return project(Vector3(world[3]) + facing * Vector3(local * scale, 0));
        };
        const Vector3 low = toScreen(ink->min), high = toScreen(ink->max);
        const Rect wanted{low, high};
        if (low.z <= 0 || high.z <= 0 || wanted.IsEmpty() || wanted.Intersection(screen).IsEmpty())
            continue; // Out of the picture, where it stays.
        // Ink that is 2 metres wide and covers 200 pixels gives 0.01 metres per pixel.
        const Vector2 metresPerPixel = ink->Size() * scale / wanted.Size();
        _labels.push_back({canvas, wanted, facing * kRight * metresPerPixel.x, facing * kUp * metresPerPixel.y});
    }
}

void Widgets::UpdatePictures() {
    if (std::exchange(_picturesStale, false)) {
        // Each is kept even while none of it shows, so that it is looked at again when it moves or, if it may come to
        // show by itself, as time passes.
        _pictures.clear();
        for (const Canvas* canvas : BackToFront())
            if (canvas->Space() == ECanvasSpace::Screen)
                VisitWidgets(canvas->Owner(), {}, [&](Widget& widget, const WidgetState& state) {
                    // A fading widget is judged without its tint. Were it left out while its alpha
                    // is 0, it would not be looked at again when it fades in.
                    if (state.fading ? InkOfParts(widget) : InkOf(widget, state)) {
                        _pictures.push_back({.widget = &widget, .canvas = &canvas->Owner()});
                        LookAgain(_pictures.back(), state);
                    }
                });
        return;
    }
    // Nothing else has been set that may change which widgets show, nor the rectangles that they are laid out in.
    for (Picture& picture : _pictures)
        if (picture.fading || picture.place != picture.widget->Owner().TransformRevision())
            LookAgain(picture, StateOf(picture.widget->Owner(), *picture.canvas));
}

void Widgets::LookAgain(Picture& picture, const WidgetState& state) const {
    const Widget& widget = *picture.widget;
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    // A picture that shows nothing now gets an empty rectangle, which KeepLabelsClear passes over.
    picture.shown = InkOf(widget, state) ? widget.ScreenRect().Intersection(state.clip.value_or(screen)) : Rect{};
    // Noting the revision lets UpdatePictures skip this picture until its object moves.
    picture.place = widget.Owner().TransformRevision();
    picture.fading = state.fading;
}

std::vector<Canvas*> Widgets::BackToFront() {
    LayOut();
    std::vector<Canvas*> sorted;
    // Each canvas goes in after those of an equal order, so ties keep the order of the list:
    // orders 1, 0, 1 come out as 0, 1, 1 with the first 1 still ahead of the second.
    for (Canvas* canvas : _canvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->SortingOrder(), {}, &Canvas::SortingOrder), canvas);
    return sorted;
}

template <class Visit>
void Widgets::VisitScreen(Visit&& visit) {
    for (const Canvas* canvas : BackToFront())
        if (canvas->Space() == ECanvasSpace::Screen)
            VisitWidgets(canvas->Owner(), {}, visit);
}

void Widgets::Submit(DrawQueue& queue) {
    // A picture may be taken between frames, after something has moved.
    LayOut();
    KeepLabelsClear();
    // Later canvases are submitted after those that they lie in front of.
    for (Canvas* canvas : BackToFront())
        canvas->Submit(queue);
}

Widget* Widgets::HitTest(Vector2 screenPoint) {
    Widget* front = nullptr;
    VisitScreen([&](Widget& widget, const WidgetState& state) {
        const bool reachable = state.touchable && (!state.clip || state.clip->Contains(screenPoint));
        // A widget that neither blocks nor has a running control lets the touch through. The walk
        // goes on after a match, because a later one lies further in front.
        if (reachable && (widget.Blocks() || RunningControl(widget)) && widget.Covers(screenPoint))
            front = &widget;
    });
    return front;
}

Control* Widgets::ControlAt(Vector2 screenPoint) {
    const Widget* hit = HitTest(screenPoint);
    // The hit may be a blocking picture inside a button, so the control is sought upwards from it.
    // A blocking widget with no control above it yields null, and whatever lies behind is not
    // tried.
    return hit ? hit->Owner().GetComponentInParents<Control>() : nullptr;
}

std::vector<VisibleWidget> Widgets::Visible() {
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    std::vector<VisibleWidget> visible;
    VisitScreen([&](Widget& widget, const WidgetState& state) {
        const Rect rect = widget.ScreenRect().Intersection(screen).Intersection(state.clip.value_or(screen));
        // A widget with a control of its own answers for itself; another reports what it inherits.
        const Control* control = widget.Owner().GetComponent<Control>();
        if (state.tint.a > 0 && !rect.IsEmpty())
            visible.push_back({&widget, rect, control ? control->IsUsable() : state.interactable});
    });
    return visible;
}

void Widgets::Focus(TextField* field) {
    // The old field is told before the new one, so two never hold the focus at once.
    if (_focus)
        _focus->SetFocus(false);
    _focus = field;
    if (field)
        field->SetFocus(true);
}

void Widgets::TakeInput() {
    Input& input = Use<Input>();
    // Touches and focus held by controls that have become unusable are let go before the new
    // events are handled.
    _router.ReleaseUnusable();
    if (_focus && !_focus->IsUsable())
        Focus(nullptr);
    for (const InputEvent& event : input.Take())
        Handle(event);
    // Asked last, since the events may have moved the focus.
    input.SetWantsText(static_cast<bool>(_focus));
}

void Widgets::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
    case PointerDown:
        // The focus goes before the press is passed on, so that one set by the press itself stays.
        Focus(nullptr);
        return _router.Down(event.finger, event.position);
    case PointerMove:
        return _router.Move(event.finger, event.position);
    case PointerUp:
        return _router.Up(event.finger, event.position);
    case PointerCancel:
        return _router.Cancel(event.finger);
    case Submit:
        return Focus(nullptr);
    case Text:
        // Text typed with no field in focus is dropped.
        if (_focus)
            _focus->Type(event.text);
        return;
    case Backspace:
        if (_focus)
            _focus->Erase();
        return;
    }
}

} // namespace engine
