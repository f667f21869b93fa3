/*
 * Checks that a rewarded video without an answer neither traps the player on a screen nor pays out
 * late. Each row of a table gives a way to reach a screen, the button that asks for the video and
 * proof that the game moves on after the time-out. The rows share one test and run in order, so
 * each starts from what the one before has left.
 */
#include "engine/scene/Scenes.h"
#include "journeys/OutcomeTest.h"
#include "ui/choice/WaitingForChooseUIController.h"

namespace tests {
namespace {

using enum EGameState;

constexpr auto kOnward = "WinUIView.goToMenuButton";

/// A rewarded video that the network never answers, on each screen that offers one.
class StalledAdJourney : public OutcomeTest {
protected:
    void WinMatch(int segment) {
        Tune("hide_mode", "gameDuration", 1);
        PlayUntil(Win, 1, segment);
        game->UntilWidget(kOnward, kSoon);
    }

    /// What a late video could change.
    auto Outcome() const {
        // Gathered in one tuple, so that a single comparison covers everything.
        return std::tuple(Balance(), Progress(), State(), Resolve<IGameStateModel>().IsHunterMode(),
                          game->ScreenName());
    }
};

TEST_F(StalledAdJourney, EachScreenMovesOnAfterTheTimeOutAndTheLateVideoPaysNothing) {
    struct Case {
        const char* screen;
        const char* button;
        std::function<void()> reach;
        /// After the time-out, shows that the screen has moved on or can be left.
        std::function<void()> moveOn;
    };
    const std::vector<Case> cases{
        {"WinUIView", "WinUIView.takeX2RewardButton", [&] { WinMatch(0); },
         [&] {
             // The single reward for segment 0, not doubled.
             EXPECT_EQ(game->GetWidget("WinUIView.rewardText").GetText(), "20");
             game->Tap(kOnward);
             EXPECT_EQ(UntilMenu(), 0);
         }},
        {"OfferUIView", "OfferUIView.acceptButton",
         [&] {
             WinMatch(1);
             game->Tap(kOnward);
             UntilScreen("OfferUIView");
         },
         [&] {
             EXPECT_EQ(UntilMenu(), 0) << "A failed video leads to the menu, and the interstitial stalls too";
             EXPECT_EQ(Progress(), std::pair(1, 2));
         }},
        {"GameOverUIView", "GameOverUIView.skipLevelByAds",
         [&] {
             // WinMatch has set this to 1 in the rows before; a longer match gives the heron time
             // to catch the player.
             Tune("hide_mode", "gameDuration", 45);
             PlayUntil(PlayingHideMode);
             UntilScreen("ScreenshotUIView", 30 * 60); // Standing still, the player is heard and caught.
             game->Tap("ScreenshotUIView.skipButton");
             UntilScreen("GameOverUIView");
         },
         [&] {
             game->Tap("GameOverUIView.restartButton");
             EXPECT_EQ(UntilMenu(), 0);
             // A lost segment is played again, so the progress stays at segment 0.
             EXPECT_EQ(Progress(), std::pair(1, 0));
         }},
        {"WaitingForChooseUIView", "WaitingForChooseUIView.playAsAHunterButton",
         [&] {
             Tune("hunter", "timeForHunterModeChoosing", 20); // Longer than the time-out.
             PlayUntil(WaitingForChoiceMode);
         },
         [&] {
             EXPECT_TRUE(Use<Scenes>().FindAll<ui::WaitingForChooseUIView>().at(0)->AdNotLoadedPanel().IsActive());
             Until(PlayingHideMode, 2 * kSoon);
         }},
    };
    for (const auto& [screen, button, reach, moveOn] : cases) {
        SCOPED_TRACE(screen);
        reach();
        // Set only once the screen is reached, so that getting there does not depend on a stalled
        // network.
        Network().SetFault(EAdFault::Stalls);
        game->TapWhenReady(button);
        const float timeout = Network().AnswerTimeout();
        // The two waits straddle the time-out: if it were 10, the screen would be checked at 9.5
        // and moveOn would run at 10.5.
        Wait(timeout - 0.5f);
        EXPECT_EQ(game->ScreenName(), screen) << "Still waiting";
        Wait(1);
        moveOn();

        // Taken after moveOn, which may itself bank coins or change the screen.
        const auto before = Outcome();
        Network().SetFault(EAdFault::None);
        WatchVideo();
        Wait(1);
        EXPECT_EQ(Outcome(), before) << "The late video was watched to its end";
        EXPECT_EQ(TimeScale(), 1);
    }
}

} // namespace
} // namespace tests
