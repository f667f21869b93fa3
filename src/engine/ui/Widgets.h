#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class TextField;
struct InputEvent;

/// A widget that is on the screen now. The pointer is good until the end of the frame.
struct VisibleWidget {
    Widget* widget;
    Rect rect; ///< The part of it that shows, in pixels.
    bool enabled; ///< Neither its own control nor a canvas group above it is switched off.

    /// That of its text field, or of the first active Text in or under it.
    std::string GetText() const;
};

/// Lays out, draws and hit-tests the canvases, and hands them the input. Every frame it also places the world canvases
/// that keep in view, which needs no GPU either. All but drawing works without a GPU, and a
/// frame in which nothing changed costs nothing.
class Widgets final : public System, private IDrawSource {
public:
    Widgets();

    /// The frontmost widget that stops a touch at that pixel, or null.
    Widget* HitTest(Vector2 screenPoint);
    /// The control on or around that widget, usable or not: the one that would get the touch. Or null.
    Control* ControlAt(Vector2 screenPoint);
    /// Those of the screen canvases that are active, not faded out and not clipped away, back to front.
    std::vector<VisibleWidget> Visible();

    /// Canvas units above the bottom of the safe area that every SafeArea leaves free, as for a banner.
    float BottomInset() const { return _bottomInset; }
    void SetBottomInset(float units);
    /// The screen's size, its safe area or the inset changed.
    Observable<> OnScreenChanged() const { return _onScreenChanged; }

    /// Sends what is typed to that field, or with null to none.
    void Focus(TextField* field);

    void Invalidate() { _stale = true; }
    /// Brings every rectangle up to date, if any may have changed.
    void LayOut();

private:
    friend class Canvas;
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void Shutdown() override;
    void Submit(DrawQueue& queue) override;
    void FollowScreen();
    /// Slides the world canvases that keep in view to where the main camera shows them whole and clear of each other
    /// and of the screen canvases' pictures and texts.
    void KeepLabelsClear();
    void TakeInput();
    void Handle(const InputEvent& event);
    std::vector<Canvas*> BackToFront();
    void VisitScreen(const std::function<void(Widget&, WidgetState&)>& visit);

    std::vector<Canvas*> _canvases; // In the order they were enabled.
    PointerRouter _router;
    Ref<TextField> _focus;
    bool _stale = false;

    Vector2 _screenSize{0};
    Rect _safeArea;
    float _bottomInset = 0;
    Subject<> _onScreenChanged;
};

} // namespace engine
