#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

struct Bitmap;

enum class EDisplay {
    Window, ///< On the desktop; drawn every frame.
    Offscreen, ///< Needs no desktop, and is drawn only when Graphics is asked to.
};

/// Gives the running engine somewhere to draw. Make it after the engine, and drop it before.
class Display {
public:
    /// The widest that the game gets; a wider window has bars at its sides.
    static constexpr float kWidestAspect = 3.0f / 4;

    /// Throws an error fit to show the player if there is no desktop or no OpenGL ES 3. For a window, a video driver
    /// that shows nothing counts as no desktop unless the user named it in SDL_VIDEODRIVER. The window stays hidden
    /// until its first picture, so a program that gives up before then has shown nothing.
    explicit Display(EDisplay kind, Vector2Int size = {540, 960}, const std::string& title = {});
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    void SetIcon(const Bitmap& icon);
    /// Lets an offscreen picture be wider than the game ever is, as a contact sheet needs.
    void AllowAnyShape();

    /// Gives the Screen the size that the window has now.
    void FitScreen();
    /// From fractions of the window, counted from its top left, to Screen pixels.
    Vector2 ToScreen(Vector2 fraction) const;
    /// Shows the picture that was drawn last.
    void Present();

private:
    struct Context;

    std::unique_ptr<Context> _context;
    Vector2Int _pixels{};
    bool _keepsShape = true;
    bool _shown = false;
};

} // namespace engine
