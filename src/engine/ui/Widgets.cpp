#include "engine/ui/Widgets.h"

#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetState.h"
#include "engine/window/Input.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

Control* RunningControl(const Widget& widget) {
    Control* control = widget.Owner().GetComponent<Control>();
    return control && control->IsRunning() ? control : nullptr;
}

} // namespace

std::string VisibleWidget::GetText() const {
    if (const auto* field = widget->Owner().GetComponent<TextField>())
        return field->GetText();
    const std::vector<Text*> texts = widget->Owner().GetComponentsInChildren<Text>();
    const auto shown = std::ranges::find_if(texts, &Text::IsRunning);
    return shown == texts.end() ? "" : (*shown)->GetText();
}

Widgets::Widgets() {
    Use<Localization>().Language().Subscribe([this] { Invalidate(); });
    Use<Graphics>().AddSource(*this);
    // Just after the window has queued it, and also while the loop rests.
    OnPhase(EPhase::Host, [this] { TakeInput(); });
    OnPhase(EPhase::Widgets, [this] { LayOut(); });
}

void Widgets::Shutdown() {
    Use<Graphics>().RemoveSource(*this);
}

void Widgets::SetBottomInset(float units) {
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
    FollowScreen();
    if (std::exchange(_stale, false))
        std::ranges::for_each(_canvases, &Canvas::LayOut);
}

std::vector<Canvas*> Widgets::BackToFront() {
    LayOut();
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : _canvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->SortingOrder(), {}, &Canvas::SortingOrder), canvas);
    return sorted;
}

void Widgets::VisitScreen(const std::function<void(Widget&, WidgetState&)>& visit) {
    for (const Canvas* canvas : BackToFront())
        if (canvas->Space() == ECanvasSpace::Screen)
            VisitWidgets(canvas->Owner(), {}, visit);
}

void Widgets::Submit(DrawQueue& queue) {
    for (Canvas* canvas : BackToFront())
        canvas->Submit(queue);
}

Widget* Widgets::HitTest(Vector2 screenPoint) {
    Widget* front = nullptr;
    VisitScreen([&](Widget& widget, const WidgetState& state) {
        const bool reachable = state.touchable && (!state.clip || state.clip->Contains(screenPoint));
        if (reachable && (widget.Blocks() || RunningControl(widget)) && widget.Covers(screenPoint))
            front = &widget;
    });
    return front;
}

Control* Widgets::ControlAt(Vector2 screenPoint) {
    const Widget* hit = HitTest(screenPoint);
    return hit ? hit->Owner().GetComponentInParents<Control>() : nullptr;
}

std::vector<VisibleWidget> Widgets::Visible() {
    const Rect screen{{0, 0}, Use<Screen>().Size()};
    std::vector<VisibleWidget> visible;
    VisitScreen([&](Widget& widget, const WidgetState& state) {
        const Rect rect = widget.ScreenRect().Intersection(screen).Intersection(state.clip.value_or(screen));
        const Control* control = widget.Owner().GetComponent<Control>();
        if (state.tint.a > 0 && !rect.IsEmpty())
            visible.push_back({&widget, rect, control ? control->IsUsable() : state.interactable});
    });
    return visible;
}

void Widgets::Focus(TextField* field) {
    if (_focus)
        _focus->SetFocus(false);
    _focus = field;
    if (field)
        field->SetFocus(true);
}

void Widgets::TakeInput() {
    Input& input = Use<Input>();
    _router.ReleaseUnusable();
    if (_focus && !_focus->IsUsable())
        Focus(nullptr);
    for (const InputEvent& event : input.Take())
        Handle(event);
    input.SetWantsText(static_cast<bool>(_focus));
}

void Widgets::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
    case PointerDown:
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
