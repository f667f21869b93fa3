#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class TextField;
struct InputEvent;
struct WidgetState;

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

    void Invalidate() { _stale = _picturesStale = true; }
    /// See the free function of that name.
    void InvalidatePictures() { _picturesStale = true; }
    /// Brings every rectangle up to date, if any may have changed.
    void LayOut();

private:
    friend class Canvas;

    /// A world canvas that keeps in view, as the camera shows it now.
    struct Label {
        Canvas* canvas;
        Rect wanted; // In pixels.
        Vector3 right, up; // Metres that it moves for a pixel across and up the screen.
    };
    /// A widget of a screen canvas that shows a picture or a text, or may come to by itself, and the part of it that
    /// is on the screen.
    struct Picture {
        Widget* widget;
        const SceneObject* canvas;
        Rect shown; // Empty while it shows nothing, is clipped or is off the screen.
        std::uint32_t place; // Its object's transform revision when it was last looked at.
        bool fading; // A part above changes its tint with time, so it is looked at again every frame.
    };

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void Shutdown() override;
    void Submit(DrawQueue& queue) override;
    void FollowScreen();
    /// Slides the world canvases that keep in view to where the main camera shows them whole and clear of each other
    /// and of the screen canvases' pictures and texts. It walks the screen canvases only after something has been set
    /// there that may start or stop a widget showing, and allocates nothing once it has placed as many labels before.
    /// Six labels apart over 18 pictures cost some 16,500 instructions a frame (under 2 microseconds), and some 17,500
    /// while a picture moves; six on one spot, some 45 microseconds (bench/Labels.cpp).
    void KeepLabelsClear();
    void FindLabels();
    /// Brings the pictures up to date: by a walk over the screen canvases if something has been set that may change
    /// which widgets show, else by looking again at those that have moved or are fading.
    void UpdatePictures();
    void LookAgain(Picture& picture, const WidgetState& state) const;
    void TakeInput();
    void Handle(const InputEvent& event);
    std::vector<Canvas*> BackToFront();
    template <class Visit>
    void VisitScreen(Visit&& visit);

    std::vector<Canvas*> _canvases; // In the order they were enabled.
    PointerRouter _router;
    Ref<TextField> _focus;
    bool _stale = false;

    Vector2 _screenSize{0};
    Rect _safeArea;
    float _bottomInset = 0;
    Subject<> _onScreenChanged;

    // Kept from frame to frame, so that placing the labels allocates nothing once they have been placed before.
    std::vector<Label> _labels;
    std::vector<Rect> _wanted, _keepClear;
    LabelLayout _layout;
    std::vector<Picture> _pictures; // Back to front, as the last walk found them.
    bool _picturesStale = true;
};

} // namespace engine
