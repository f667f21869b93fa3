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

/// The four displays that screens are read at (a small and a tall phone, a tablet, a wide window), each in both
/// languages: `INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, Suite, DisplaysAndLanguages(), DisplayAndLanguageName);`
using DisplayAndLanguage = std::tuple<engine::Vector2Int, std::string>;

inline testing::internal::ParamGenerator<DisplayAndLanguage> DisplaysAndLanguages() {
    using engine::Vector2Int;
    return testing::Combine(
        testing::Values(Vector2Int{540, 960}, Vector2Int{1080, 2340}, Vector2Int{768, 1024}, Vector2Int{1600, 900}),
        testing::Values(std::string("en"), std::string("ru")));
}

/// Such a test's name: `1080x2340_ru`.
inline constexpr auto DisplayAndLanguageName = [](const auto& test) {
    const auto& [size, language] = test.param;
    return fmt::format("{}x{}_{}", size.x, size.y, language);
};

} // namespace tests
