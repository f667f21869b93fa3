#pragma once

#include "app/Launch.h"
#include "engine/di/LifetimeScope.h"
#include "engine/render/RenderView.h"
#include "engine/window/Display.h"
#include "playtest/NamedWidgets.h"

namespace playtest {

/// One run of the real game in the running engine, on a virtual clock. It may read anything, and acts only as a finger
/// can. Whatever cannot be done throws an Error that says why.
class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr int kPatience = 7200; ///< Frames.

    /// Launches the game. Without `render` it makes no GL context.
    Session(const LaunchOptions& options, bool render);
    ~Session();

    /// Throws if the game has asked to quit.
    void Step(int frames = 1);
    /// Runs until the condition holds, and returns how many frames that took. `what` is for the error.
    int Until(std::string_view what, const std::function<bool()>& condition, int maxFrames = kPatience);
    /// Until it is visible and enabled.
    int UntilWidget(std::string_view name, int maxFrames = kPatience);
    /// Until the game state has that name.
    int UntilState(std::string_view name, int maxFrames = kPatience);

    /// A service of the root scope, or null.
    template <class T>
    T* TryResolve() const {
        Container* root = LifetimeScope::GlobalParent();
        return root ? root->TryResolve<T>() : nullptr;
    }
    template <class T>
    T& Resolve() const {
        T* service = TryResolve<T>();
        return service ? *service : throw Error("There is no {} in this game", TypeId::Of<T>().Name());
    }

    /// The class of the current screen's view, or "".
    std::string ScreenName() const;
    std::vector<std::string> PopupNames() const;
    /// Nothing unless it is visible.
    std::optional<NamedWidget> FindWidget(std::string_view name) const;
    /// Throws unless it is visible.
    NamedWidget GetWidget(std::string_view name) const;
    /// Visible, enabled, and under nothing that would take the touch.
    bool CanTap(std::string_view name) const;

    /// Presses and releases at its centre, a frame each. Throws if it is hidden or something else would get the touch.
    void Tap(std::string_view name);
    /// Waits until it can be tapped first.
    void TapWhenReady(std::string_view name, int maxFrames = kPatience);

    // Each of these takes one frame. Positions are pixels from the bottom left.
    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up();
    void Type(std::string text);
    bool IsDown() const { return _finger.has_value(); }
    /// Down, that many even moves, and up.
    void Drag(Vector2 from, Vector2 to, int frames);

    /// Draws the current frame.
    RenderStats Draw();
    void Shot(const std::filesystem::path& file);
    bool Renders() const { return _display.has_value(); }

    /// What has been logged since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }
    /// Raised after every frame, with the milliseconds that it took.
    Observable<double> OnFrame() const { return _onFrame; }

private:
    std::optional<Display> _display;
    std::optional<Vector2> _finger;
    std::vector<std::string> _log;
    Subject<double> _onFrame;
    Bag _listening;
};

} // namespace playtest
