/*
 * Sends text commands to the running game and checks the JSON that comes back against the game's
 * own state. Valid match commands are run twice in a row, so the second has to find its way out of
 * an outcome screen; malformed ones must return an error and leave the menu as it was.
 */
#include "playtest/Commands.h"
#include "support/HideMatchTest.h"

namespace tests {
namespace {

using namespace game;
using enum EGameState;

class MatchCommand : public HideMatchTest {
protected:
    nlohmann::json Run(const std::string& line) const {
        // An answer that is not JSON throws here and fails the test.
        return nlohmann::json::parse(playtest::RunCommand(*game, line));
    }
};

TEST_F(MatchCommand, StopsUntouchedOnTheFirstScreenAfterEachOutcomeAndAnswersAsPlayDoes) {
    struct Case {
        const char* command;
        float matchSeconds;
        bool won;
        EGameState state;
        const char* screen;
    };
    // The idle player is heard and caught long before the end; the careful one outlasts a short match.
    for (const auto& [command, matchSeconds, won, state, screen] :
         {Case{"match hide idle", 45, false, GameOver, "ScreenshotUIView"},
          Case{"match hide careful", 2, true, Win, "WinUIView"}}) {
        SCOPED_TRACE(command);
        // 45 seconds leave ample time for the idle player to be caught, and 2 seconds are over
        // before the careful one is.
        Tune("hide_mode", "gameDuration", matchSeconds);
        StartAtLevel(1);
        LaunchToMenu();
        // The second match starts from the first one's outcome screen, and must not end there at once.
        for (int match = 0; match < 2; ++match) {
            const nlohmann::json answer = Run(command);
            ASSERT_TRUE(answer.at("ok")) << answer.dump();
            ASSERT_EQ(answer.at("matches").size(), 1u) << answer.dump();
            const nlohmann::json& played = answer.at("matches")[0];
            // A segment changes only after a win, so just the second careful match is played on
            // cottage_2; both idle ones stay on cottage_1.
            EXPECT_EQ(played.at("segment"), won && match == 1 ? "cottage_2" : "cottage_1"); // A win moves on.
            EXPECT_EQ(played.at("mode"), "hide");
            EXPECT_EQ(played.at("won"), won);
            EXPECT_GT(played.at("seconds"), 0);
            for (const char* count : {"keys", "rescues", "cages"})
                EXPECT_TRUE(played.at(count).is_number_integer()) << count;
            // The command answers only when its match is over, so state and screen can be checked
            // without another step.
            EXPECT_EQ(State(), state);
            EXPECT_EQ(game->ScreenName(), screen);
        }
    }
}

TEST_F(MatchCommand, RefusesAMissingOrUnknownWordWithoutPlaying) {
    LaunchToMenu();
    // The lines cover no words, one word too few, an unknown style and an unknown mode.
    for (const char* line : {"match", "match hide", "match hide lazy", "match hunt careful"}) {
        SCOPED_TRACE(line);
        const nlohmann::json answer = Run(line);
        EXPECT_FALSE(answer.at("ok"));
        EXPECT_THAT(answer.at("error").get<std::string>(), testing::HasSubstr("Expected"));
        // The play button can still be tapped, which shows that no match was begun.
        EXPECT_TRUE(game->CanTap("MenuView.playButton"));
    }
}

} // namespace
} // namespace tests
