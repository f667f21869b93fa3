/*
 * Opens an SDL window with an OpenGL ES 3.0 context, gives Graphics its render device, and copies
 * the finished picture from Graphics into the window. What SDL owns sits in Context, which the
 * constructor builds in one go. FitScreen then measures the drawable area and sizes the Screen.
 * ToScreen and Present rely on the pixel size it stored, so it has to run again whenever the
 * window changes size.
 */
#include "engine/window/Display.h"

#include "engine/core/Error.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/window/Screen.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#if __has_feature(address_sanitizer)
// A graphics driver keeps a few kilobytes in its globals, which turn into leaks when it is unloaded. Leaving libraries
// loaded hides those and nothing else.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr Vector2Int kSmallestWindow{180, 320};

/// What SDL falls back on when it finds no display.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// SDL reads a video driver from the environment as it would from a hint, and the game sets that hint only offscreen.
bool IsNamedByUser() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && *driver;
}

/// Keeps SDL's video running.
class Video {
public:
    explicit Video(EDisplay kind) {
        // The mouse arrives as finger events too, so one path serves both. Fingers make no mouse
        // events, which would report the same touch twice.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (kind == EDisplay::Offscreen) {
            // Only override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL turns SIGINT and SIGTERM into events, which only the main loop reads.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("No window can be opened ({}).", SDL_GetError());
        if (kind == EDisplay::Window && !IsNamedByUser() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
            // A constructor that throws gets no destructor call, so SDL has to be shut down here.
            SDL_Quit();
            throw Error("The game needs a display, and none was found.");
        }
        // Starting the video may switch text input on. The event pump switches it on again when a
        // field wants it.
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

Error NoGraphics() {
    return Error("The game needs OpenGL ES 3.0, which this graphics driver does not offer ({}).", SDL_GetError());
}

} // namespace

struct Display::Context {
    Context(EDisplay kind, Vector2Int size, const std::string& title) : video(kind) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only ever receives a finished picture.
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window)
            throw NoGraphics();
        gl.reset(SDL_GL_CreateContext(window.get()));
        if (!gl)
            throw NoGraphics();
        // SDL_GL_CreateContext has also made the context current, so GL calls work from here on.
        device = gl::CreateDevice();
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // device goes while its context still lives, then the context, the window and SDL's video. If
    // the constructor throws halfway, those already built go the same way.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> gl{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<IRenderDevice> device;
};

Display::Display(EDisplay kind, Vector2Int size, const std::string& title)
    : _context(std::make_unique<Context>(kind, size, title)) {
    const bool onDesktop = kind == EDisplay::Window;
    if (onDesktop)
        SDL_SetWindowMinimumSize(_context->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(onDesktop ? 1 : 0);
    FitScreen();
    Use<Graphics>().SetDevice(_context->device.get());
    Use<Graphics>().SetDrawsEveryFrame(onDesktop);
}

Display::~Display() {
    // This runs before _context frees the device, so a running engine is not left with a dangling
    // pointer.
    if (Engine::IsRunning())
        Use<Graphics>().SetDevice(nullptr);
}

void Display::SetIcon(const Bitmap& icon) {
    // The surface borrows these pixels through a pointer that is not const, so it needs a copy,
    // which must outlive it.
    Bitmap pixels = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_context->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::AllowAnyShape() {
    _keepsShape = false;
    FitScreen();
}

void Display::FitScreen() {
    SDL_GL_GetDrawableSize(_context->window.get(), &_pixels.x, &_pixels.y);
    // A window of 1600 by 960 pixels gets a Screen 720 wide (960 × 3/4), and one of 540 by 960
    // keeps its 540. The lower limit of one pixel keeps Screen's Aspect from dividing by zero.
    const int widest = _keepsShape ? static_cast<int>(static_cast<float>(_pixels.y) * kWidestAspect) : _pixels.x;
    Use<Screen>().Resize(std::max(std::min(_pixels.x, widest), 1), std::max(_pixels.y, 1));
}

Vector2 Display::ToScreen(Vector2 fraction) const {
    // In a window of 1600 by 960 with a Screen 720 wide, each bar takes 440, so the middle (0.5,
    // 0.5) becomes (360, 480). A point on the left bar gets a negative x.
    const int bar = (_pixels.x - Use<Screen>().Width()) / 2;
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(_pixels) - Vector2(bar, 0);
}

void Display::Present() {
    if (const RenderTexture* picture = Use<Graphics>().Picture())
        _context->device->CopyToWindow(*picture, _pixels.x, _pixels.y);
    SDL_GL_SwapWindow(_context->window.get());
    if (!std::exchange(_shown, true))
        SDL_ShowWindow(_context->window.get());
}

} // namespace engine
