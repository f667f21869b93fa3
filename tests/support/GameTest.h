#pragma once

#include "playtest/Session.h"
#include "support/EngineTest.h"

namespace tests {

/// A test of the game as it is really composed, headless, with a data folder of its own and a grown-up player.
class GameTest : public EngineTest {
protected:
    GameTest() {
        options.dataFolder = data.Path();
        data.Write("Preferences", R"({"user_age":30,"language":"en"})");
    }
    ~GameTest() override { Quit(); }

    /// Starts the game, or quits and starts it again on the same data folder. No frame has run yet.
    void Launch(bool render = false) {
        Quit();
        RestartEngine(options.ForEngine());
        game = std::make_unique<playtest::Session>(options, render);
    }

    /// Launches and runs until the menu takes input.
    void LaunchToMenu(bool render = false) {
        Launch(render);
        game->Until("the menu", [this] { return game->CanTap("MenuView.playButton"); });
    }

    /// As closing the window does.
    void Quit() {
        game.reset();
        StopEngine();
    }

    /// Saves a profile that is past the tutorials and at that segment. Call it before Launch.
    void StartAtLevel(int level, int segment = 0) const {
        data.Write("Profile",
                   fmt::format(R"({{"currentLevel":{},"countVictoriesOnLevel":{},"currentLevelWithSegments":{},)"
                               R"("isHideTutorialComplete":true,"isCatchTutorialComplete":true}})",
                               level, segment, std::max(3 * level - 2, 0) + segment));
        data.Write("Tutorial", R"({"isSwipeTutorialComplete":true})");
    }

    template <class T>
    T& Resolve() const {
        return game->Resolve<T>();
    }

    TempFolder data;
    app::LaunchOptions options;
    std::unique_ptr<playtest::Session> game;
};

} // namespace tests
