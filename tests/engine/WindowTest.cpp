/*
 * Feeds SDL events to an offscreen window through SDL's own queue, runs the main loop over them
 * and checks what reaches the game. One test reads the resulting pointer events from Input, the
 * other records the order of pause, restore and update. The loop runs until a quit is requested,
 * so each test arranges one, by SDL_QUIT or RequestQuit.
 */
#include "engine/window/Input.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using EType = InputEvent::Type;

/// A window too wide for the game, with the events that a desktop would send it.
class WindowTest : public EngineTest {
protected:
    // The queue belongs to the whole process, so events left by an earlier test would reach this
    // one. The display member is built before this body runs, so events queued by its creation go
    // too.
    WindowTest() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }
    static void Tell(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        SDL_PushEvent(&event);
    }
    static void Close() {
        SDL_Event event{.type = SDL_QUIT};
        SDL_PushEvent(&event);
    }

    Display display{EDisplay::Offscreen, {400, 200}};
};

TEST_F(WindowTest, FingersKeepTheirNumbersAndCountFromTheGamesCorner) {
    EXPECT_EQ(Use<Screen>().Size(), Vector2(150, 200));
    // The game, 150 wide, is centred in 400, which leaves 125 on each side, and its y runs
    // upwards. So x 0.5 gives 200 - 125 = 75, and y 0.25, 50 below the top, gives 150.
    Touch(SDL_FINGERDOWN, 70, 0.5f, 0.25f);
    Touch(SDL_FINGERDOWN, 30, 0.5f, 1);
    Touch(SDL_FINGERUP, 70, 0.5f, 0.25f);
    Touch(SDL_FINGERMOTION, 30, 0.625f, 1);
    // Cancels finger 30, the only one still down, so its release below yields no event.
    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    Touch(SDL_FINGERUP, 30, 0.625f, 1);
    Close();
    EXPECT_EQ(RunMainLoop(display), 0);
    EXPECT_THAT(Use<Input>().Take(), ElementsAre(FieldsAre(EType::PointerDown, Vector2(75, 150), 0, ""),
                                                 FieldsAre(EType::PointerDown, Vector2(75, 0), 1, ""),
                                                 FieldsAre(EType::PointerUp, Vector2(75, 150), 0, ""),
                                                 FieldsAre(EType::PointerMove, Vector2(125, 0), 1, ""),
                                                 FieldsAre(EType::PointerCancel, testing::_, 1, "")));
}

TEST_F(WindowTest, TheGameRestsWhileMinimisedAndQuitsWithItsOwnCode) {
    std::vector<std::string> happened;
    GetEngine().OnPause().Subscribe([&] { happened.emplace_back("pause"); });
    // The Host phase still runs while the game is minimised. Without this restore the update,
    // which asks to quit, would not come.
    GetEngine().OnPhase(EPhase::Host).First().Subscribe([&] {
        happened.emplace_back("restore");
        Tell(SDL_WINDOWEVENT_RESTORED);
    });
    GetEngine().OnPhase(EPhase::Update).Subscribe([&] {
        happened.push_back(fmt::format("update after {} events", SDL_HasEvent(SDL_WINDOWEVENT) ? "some" : "all"));
        GetEngine().RequestQuit(3);
    });
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(RunMainLoop(display), 3);
    // The last pause comes as the loop ends, while the window still stands, so that the game writes what it keeps
    // before a second signal could end it.
    EXPECT_THAT(happened, ElementsAre("pause", "restore", "update after all events", "pause"));
}

} // namespace
} // namespace tests
