/*
 * Runs the game frame by frame: each turn pumps SDL's events, steps the engine by the time since
 * the step before, presents the picture and sleeps until the next deadline. EventPump turns
 * touches, typing and window events into entries in Input's queue or calls on the engine, and
 * holds a rest on the engine while the window is minimised. The pump comes before the step, so
 * that input is already queued when the frame starts.
 */
#include "engine/window/MainLoop.h"

#include "engine/render/Graphics.h"
#include "engine/window/Input.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using EType = InputEvent::Type;

/// How often the loop looks up while the window is minimised.
constexpr int kMinimisedFrameRate = 10;

/// Turns the window's events into the engine's.
class EventPump {
public:
    explicit EventPump(Display& display) : _display(display) {}
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    // If the loop ends while minimised, this gives the rest back and lets Graphics draw every
    // frame again.
    ~EventPump() { SetMinimised(false); }

    bool IsMinimised() const { return _rest.has_value(); }

    void Pump() {
        // SDL is called only when its state differs from what the focused field wants, so a change
        // of focus takes effect at the next pump.
        if (_input.WantsText() != (SDL_IsTextInputActive() == SDL_TRUE))
            _input.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
    }

private:
    using TouchId = std::pair<SDL_TouchID, SDL_FingerID>;

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return _engine.RequestQuit();
        case SDL_WINDOWEVENT:
            return Handle(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetMinimised(false);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Handle(event.tfinger);
        case SDL_TEXTINPUT:
            return _input.TypeText(event.text.text);
        case SDL_KEYDOWN:
            return Handle(event.key.keysym.sym);
        default:
            return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return _display.FitScreen();
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger lifted while the window lacks the focus may go unreported, so its touch is
            // ended now.
            CancelTouches();
            return _engine.AnnouncePause();
        default:
            return;
        }
    }

    void Handle(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE)
            _input.Push({.type = EType::Backspace});
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            _input.Push({.type = EType::Submit});
    }

    void Handle(const SDL_TouchFingerEvent& event) {
        const TouchId id(event.touchId, event.fingerId);
        const Vector2 position = _display.ToScreen({event.x, event.y});
        const auto touch = std::ranges::find(_touches, id, [](const auto& entry) { return entry.second; });
        if (touch == _touches.end()) {
            // A move or release of an unknown touch is dropped. It may belong to one that
            // CancelTouches has ended, which must not come back to life before the finger goes
            // down anew.
            if (event.type != SDL_FINGERDOWN)
                return;
            int finger = 0;
            // try_emplace changes nothing when the number is taken. With 0 and 2 in use it fails
            // for 0 and settles on 1.
            while (!_touches.try_emplace(finger, id).second)
                ++finger;
            _input.PointerDown(position, finger);
        } else if (event.type == SDL_FINGERUP) {
            _input.PointerUp(position, touch->first);
            _touches.erase(touch);
        } else {
            _input.PointerMove(position, touch->first);
        }
    }

    void CancelTouches() {
        // The map is emptied before the events go out, so the next touch counts from 0 again.
        for (const auto& [finger, id] : std::exchange(_touches, {}))
            _input.Push({.type = EType::PointerCancel, .finger = finger});
    }

    void SetMinimised(bool minimised) {
        // More than one event can report the same change, and a repeat must not take a second
        // rest.
        if (minimised == IsMinimised())
            return;
        Use<Graphics>().SetDrawsEveryFrame(!minimised);
        if (minimised) {
            CancelTouches();
            _rest = _engine.Rest();
        } else {
            // _rest is empty before the disposal runs, so IsMinimised already answers false to
            // whatever that sets off.
            std::exchange(_rest, std::nullopt)->Dispose();
        }
    }

    Display& _display;
    Engine& _engine = Engine::Current();
    Input& _input = Use<Input>();
    std::map<int, TouchId> _touches; // By finger number.
    // Has a value just while the window is minimised, so it doubles as the flag.
    std::optional<Subscription> _rest;
};

} // namespace

int RunMainLoop(Display& display) {
    Engine& engine = Engine::Current();
    EventPump events(display);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;

    for (events.Pump(); !engine.ExitCode(); events.Pump()) {
        const Clock::time_point now = Clock::now();
        // The exchange stores this frame's start and gives back the last one, so presenting and
        // sleeping count towards the next step's time.
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (!events.IsMinimised())
            display.Present();

        // Counting from the last deadline keeps the rate true; a late frame is not made up for.
        const int rate = events.IsMinimised() ? kMinimisedFrameRate : std::max(engine.TargetFrameRate(), 1);
        // At 60 frames a second the deadline moves on by about 16.7 ms. Work of 5 ms leaves some
        // 11.7 to sleep; work of 30 ms makes the deadline now, and the sleep ends at once.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // The game gets no more frames, so it writes what it keeps now, while the window still turns a second signal to
    // quit into an event rather than the end of the process.
    engine.AnnouncePause();
    return *engine.ExitCode();
}

} // namespace engine
