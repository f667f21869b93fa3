/*
 * Follows the ways from a won match back to the menu: single and doubled coins, chest offers, and
 * matches played as the heron. WinMatch and GoOnToOffer bring a test to the win or offer screen,
 * where it usually sets an ad fault before it taps. UntilMenu then returns the number of
 * interstitials on the way, and balance and progress are checked from the menu. Chest tests take
 * CountPrizes before the chest opens and hand it to TakeChestReward.
 */
#include "engine/scene/Scenes.h"
#include "game/holders/HunterProgressDataHolder.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "journeys/OutcomeTest.h"
#include "playtest/CarefulPlayer.h"
#include "ui/choice/WaitingForChooseUIController.h"

namespace tests {
namespace {

using enum EGameState;

constexpr auto kDouble = "WinUIView.takeX2RewardButton", kOnward = "WinUIView.goToMenuButton";
constexpr auto kAccept = "OfferUIView.acceptButton", kHunter = "WaitingForChooseUIView.playAsAHunterButton";

class WinJourney : public OutcomeTest {
protected:
    // Set in the constructor, so it is in place before any test body starts a game, and it also
    // holds for HunterChoiceJourney.
    WinJourney() { Tune("hide_mode", "gameDuration", 1); }

    /// Sits a match out, and waits for the win screen's way on.
    void WinMatch(int level = 1, int segment = 0) {
        PlayUntil(Win, level, segment);
        game->UntilWidget(kOnward, kSoon);
    }

    void GoOnToOffer() {
        WinMatch(1, 1);
        game->Tap(kOnward);
        UntilScreen("OfferUIView");
    }

    struct Prizes {
        int steps = 0;
        std::uint32_t balance = 0;
    };
    Prizes CountPrizes() const {
        Prizes prizes{.balance = Balance()};
        // Summed over all of the hats, so that a step counts whichever hat the chest picks.
        for (const CostumeData& hat : Resolve<ICustomizationState>().CostumesDogDatas().at(EPlayerType::Main))
            prizes.steps += hat.currentOpeningNonRewardedStep;
        return prizes;
    }

    /// The chest must have given exactly one prize since `before`: a step towards a hat, or else coins.
    void TakeChestReward(const Prizes& before) const {
        UntilScreen("RewardFromChestUIView");
        // The reward screen must stay until its button is tapped, however long the player looks at
        // it.
        Wait(4);
        EXPECT_EQ(game->ScreenName(), "RewardFromChestUIView");
        const Prizes now = CountPrizes();
        // A step gives 1 + 0 and coins give 0 + 1. Two steps, or a step and coins together, would
        // give 2 and fail.
        EXPECT_EQ(now.steps - before.steps + (now.balance != before.balance), 1);
        game->Tap("RewardFromChestUIView.getRewardButton");
    }

    int RescuesOf(ECharacterType type) const {
        const auto& characters = Resolve<ICharactersState>().CharacterDatas();
        // A character who is not in the list yet counts as having no rescues.
        const auto known = std::ranges::find(characters, type, &CharacterData::type);
        return known == characters.end() ? 0 : known->openingStep;
    }
};

TEST_F(WinJourney, DoubledCoinsRescuesAndProgressAreBankedByTheMenuButtonAndSurviveARestart) {
    PlayUntil(PlayingHideMode);
    // With the 20 for winning segment 0, these 40 make the 60 shown on the win screen, and the
    // video doubles the whole sum to 120.
    Resolve<IMoneyState>().AddToReward(40);
    Resolve<ICharactersState>().TemporaryIncreaceCharacterOpeningStep(ECharacterType::Dovrin);
    game->UntilWidget(kDouble);
    // The way on appears later than the doubling button: 180 steps after it, give or take 30.
    EXPECT_NEAR(game->UntilWidget(kOnward), 3 * 60, 30);
    EXPECT_EQ(game->GetWidget("WinUIView.rewardText").GetText(), "60");

    game->Tap(kDouble);
    WatchVideo();
    Wait(2);
    EXPECT_EQ(game->GetWidget("WinUIView.rewardText").GetText(), "120");
    EXPECT_FALSE(game->CanTap(kDouble));
    // Until the menu button is tapped, neither the coins nor the rescue is banked, even though the
    // video has been watched.
    EXPECT_EQ(Balance(), 0u);
    EXPECT_EQ(RescuesOf(ECharacterType::Dovrin), 0);

    game->Tap(kOnward);
    EXPECT_EQ(UntilMenu(), 0);
    // The first pass checks the running game, the second what a new launch reads from disk.
    for (const bool restart : {false, true}) {
        if (restart)
            LaunchToMenu();
        EXPECT_EQ(Balance(), 120u);
        EXPECT_EQ(CoinsOfMatch(), 0u);
        EXPECT_EQ(RescuesOf(ECharacterType::Dovrin), 1);
        EXPECT_EQ(Progress(), std::pair(1, 1));
    }

    // That rescue was all that the duckling needed.
    game->TapWhenReady("MenuView.rightArrowButton");
    Wait(2);
    game->Tap("MenuView.playButton");
    Until(PlayingHideMode);
    EXPECT_EQ(Resolve<IPlayerDataHolder>().PlayerCharacterType(), ECharacterType::Dovrin);
}

// The disk refuses the costume file from the moment a hat is bought, so the coins that paid for it wait to be written;
// still, the coins of the next win reach the disk without a quit.
TEST_F(WinJourney, AWinIsStoredWhileTheCostumeFileCannotBe) {
    StartAtLevel(1);
    data.Write("Money", R"({"money":600})");
    LaunchToMenu();
    // A folder under the file's name makes writing the file fail. This comes after the launch, so
    // that the game has started normally, and before the purchase, which needs the file written.
    std::filesystem::remove(data.Path() / "Customization");
    std::filesystem::create_directory(data.Path() / "Customization");
    ICustomizationState& costumes = Resolve<ICustomizationState>();
    // Without a purchase nothing would be waiting for the costume file, so the rest of the test
    // would prove nothing.
    ASSERT_TRUE(costumes.TryBuyCostume(EPlayerType::Main, costumes.NextCostume().id));
    game->Tap("MenuView.playButton");
    Until(Win);
    game->UntilWidget(kOnward, kSoon);
    game->Tap(kOnward);
    UntilMenu();
    Wait(framework::PersistenceSchedule::kLongestSpendHold);

    // Doubled braces are how fmt writes a single one, so a balance of 25 gives {"money":25}.
    EXPECT_EQ(data.Read("Money"), fmt::format(R"({{"money":{}}})", Balance()));
    EXPECT_GT(Balance(), 0u);
    // Exactly one error is expected, and it must name the costume file.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Customization")));
}

TEST_F(WinJourney, TheMenuButtonWaitsForTheVideoAndAVideoClosedEarlyLeavesTheSingleSum) {
    WinMatch();
    Network().SetFault(EAdFault::Stalls);
    game->Tap(kDouble);
    // Pressed while the video is still pending; the state and the balance below show that the
    // press did nothing.
    Poke(PlaceOf(kOnward));
    Wait(2);
    EXPECT_EQ(State(), Win);
    EXPECT_EQ(Balance(), 0u);

    Network().SetFault(EAdFault::None);
    CloseAd();
    EXPECT_FALSE(game->CanTap(kDouble));
    game->Tap(kOnward);
    EXPECT_EQ(UntilMenu(), 0);
    EXPECT_EQ(Balance(), 20u);
}

TEST_F(WinJourney, WithNoVideoReadyThereIsNoDoublingAndNoOffer) {
    PlayUntil(PlayingHideMode, 1, 1);
    // Set during the match, so that the win screen already finds no video when it comes up.
    Network().SetFault(EAdFault::NothingReady);
    game->UntilWidget(kOnward);
    EXPECT_FALSE(game->GetWidget(kDouble).enabled);
    game->Tap(kOnward);
    // GoOnToOffer wins this same segment and gets an offer; without a video the way leads straight
    // to the menu.
    EXPECT_EQ(UntilMenu(), 0);
    // The single reward grows with the segment: 20, 25 and 30 for segments 0, 1 and 2 in these
    // tests.
    EXPECT_EQ(Balance(), 25u);
}

TEST_F(WinJourney, ALevelsLastSegmentGivesOneFreeChestHoweverOftenTheButtonsArePressed) {
    Tune("customization", "showOfferEveryNLevel", 1); // The free chest goes before the other offer.
    WinMatch(1, 2);
    const Rect onward = PlaceOf(kOnward);
    // Two presses must bank the 30 coins only once.
    Poke(onward);
    Poke(onward);
    UntilScreen("FreeOfferUIView");
    EXPECT_EQ(Balance(), 30u);

    // All three places are measured first, because the buttons are gone after the first press.
    const std::array buttons{PlaceOf("FreeOfferUIView.acceptButton"), PlaceOf("FreeOfferUIView.closeButton"),
                             PlaceOf("FreeOfferUIView.backToMenuPanelButton")};
    const Prizes before = CountPrizes();
    Poke(buttons.front());
    EXPECT_FALSE(game->FindWidget("FreeOfferUIView.acceptButton"));
    for (const Rect& button : buttons)
        Poke(button);
    TakeChestReward(before);
    EXPECT_EQ(UntilMenu(), 1);
    EXPECT_EQ(Progress(), std::pair(2, 0));
}

TEST_F(WinJourney, TheThirdWinOffersAChestWhichOpensOnceTheVideoIsWatched) {
    GoOnToOffer();
    const std::array buttons{PlaceOf(kAccept), PlaceOf("OfferUIView.closeButton"),
                             PlaceOf("OfferUIView.backToMenuPanelButton")};
    Network().SetFault(EAdFault::Stalls);
    // The accept button comes first and asks for the video; the other two presses must then not
    // close the offer while the request is pending.
    for (const Rect& button : buttons)
        Poke(button);
    Wait(5);
    EXPECT_EQ(game->ScreenName(), "OfferUIView");

    Network().SetFault(EAdFault::None);
    // Counted before the video ends, since the chest opens on its reward.
    const Prizes before = CountPrizes();
    WatchVideo();
    TakeChestReward(before);
    EXPECT_EQ(UntilMenu(), 0);
}

TEST_F(WinJourney, AnOfferThatIsRefusedOrWhoseVideoFailsLeadsToTheMenuWithoutAChest) {
    struct Case {
        const char* button;
        EAdFault fault;
        int interstitials;
    };
    // Refusing, or closing the video early, is followed by one interstitial. A video that fails or
    // is not ready is followed by none.
    for (const auto& [button, fault, interstitials] :
         {Case{"OfferUIView.closeButton", EAdFault::None, 1},
          Case{"OfferUIView.backToMenuPanelButton", EAdFault::None, 1}, Case{kAccept, EAdFault::None, 1},
          Case{kAccept, EAdFault::FailsToShow, 0}, Case{kAccept, EAdFault::NothingReady, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", button, EnumName(fault)));
        Quit();
        GoOnToOffer();
        Network().SetFault(fault);
        game->Tap(button);
        // Only an accepted offer with a working network has a rewarded video open here; in the
        // other cases there is nothing to close.
        if (Network().Showing() == EAdFormat::Rewarded)
            CloseAd();
        EXPECT_EQ(UntilMenu(), interstitials);
        // The win on segment 1 counts whatever becomes of the offer.
        EXPECT_EQ(Progress(), std::pair(1, 2));
    }
}

class HunterChoiceJourney : public WinJourney {
protected:
    static constexpr auto kBubble = "TutorialUIPopup.closePanel";

    void ReadBubblesUntil(const std::function<bool()>& isDone) const {
        // Bubbles can come up at any moment of the wait, so each check first taps one away if it
        // can be tapped, and then asks whether the wait is over.
        game->Until("the end of the bubbles", [&] {
            if (game->CanTap(kBubble))
                game->Tap(kBubble);
            return isDone();
        });
    }
};

TEST_F(HunterChoiceJourney, FromTheFirstStartToAWinAsTheHeron) {
    // Written before the launch, so that the first start does not depend on the machine's
    // language.
    data.Write("Preferences", R"({"language":"en"})");
    Launch(std::getenv("FENLOWE_SHOTS") != nullptr);
    Wait(5);
    game->Drag({270, 520}, {270, 380}, 30);
    Wait(2);
    game->Tap("NeutralAgeScreenManager.applyButton");

    game->TapWhenReady("MenuView.playButton");
    Until(WaitingForChoiceMode);
    Wait(2);
    EXPECT_FALSE(game->FindWidget(kHunter)) << "The first match is for hiding";
    ReadBubblesUntil([&] { return State() == Win; });
    game->TapWhenReady("RateMyAppPopup.closeButton", kSoon);
    game->TapWhenReady(kOnward, kSoon);
    UntilScreen("FreeOfferUIView");
    game->Tap("FreeOfferUIView.closeButton");
    game->UntilWidget(kBubble, kSoon); // The menu explains the swipe, with no interstitial after the tutorial's win.
    EXPECT_FALSE(Network().Showing());
    ReadBubblesUntil([&] { return game->CanTap("MenuView.playButton"); });
    // The tutorial's win does not count as a segment: the next match is still level 1, segment 0.
    EXPECT_EQ(Progress(), std::pair(1, 0));
    const std::uint32_t balance = Balance();

    game->Tap("MenuView.playButton");
    game->TapWhenReady(kHunter, kSoon);
    WatchVideo();
    Until(PlayingSeekMode, kSoon);
    playtest::CarefulPlayer player(*game);
    // The limit, ten minutes at 60 frames a second, keeps a hunt that gets stuck from running for
    // ever.
    for (int frame = 0; frame < 36000 && Resolve<IHunterProgressDataHolder>().CurrentProgress().Value() < 6; ++frame)
        player.Step();
    // Read before the menu button banks the match's coins.
    const std::uint32_t picked = CoinsOfMatch();
    game->Up();

    game->UntilWidget(kOnward, kSoon);
    Shot("heron_wins");
    game->Tap(kOnward);
    UntilMenu();
    // The win itself adds 50: from a balance of 100 with 12 coins picked up, the result is 162.
    EXPECT_EQ(Balance(), balance + picked + 50);
    EXPECT_EQ(Progress(), std::pair(1, 1));
}

TEST_F(HunterChoiceJourney, TheButtonWorksToTheEndOfItsWindow) {
    PlayUntil(WaitingForChoiceMode);
    EXPECT_FALSE(game->FindWidget(kHunter));
    game->UntilWidget(kHunter);
    // Until returns the steps it took, here about 210. The second match reuses that number to tap
    // 3 steps before the button goes.
    const int window = game->Until("the button goes", [&] { return !game->FindWidget(kHunter); });
    EXPECT_NEAR(window, 3.5 * 60, 2);

    PlayUntil(WaitingForChoiceMode);
    game->UntilWidget(kHunter);
    game->Step(window - 3);
    game->Tap(kHunter);
    WatchVideo();
    Until(PlayingSeekMode, kSoon);
    // Long enough to show that the end of the wait does not turn the match back into one for
    // hiding.
    Wait(10);
    EXPECT_EQ(State(), PlayingSeekMode);
}

TEST_F(HunterChoiceJourney, WithoutAWatchedVideoThePlayerIsToldAndHides) {
    for (const EAdFault fault : {EAdFault::None, EAdFault::FailsToShow, EAdFault::NothingReady}) {
        SCOPED_TRACE(EnumName(fault));
        PlayUntil(WaitingForChoiceMode);
        Network().SetFault(fault);
        game->TapWhenReady(kHunter);
        // With no fault the video does open, and is closed before its reward; with the other two
        // there is no video to close.
        if (fault == EAdFault::None)
            CloseAd();
        Wait(0.5f);
        EXPECT_TRUE(Use<Scenes>().FindAll<ui::WaitingForChooseUIView>().at(0)->AdNotLoadedPanel().IsActive());
        EXPECT_TRUE(game->CanTap(kHunter));
        Until(PlayingHideMode, 2 * kSoon);
    }
}

TEST_F(HunterChoiceJourney, AVideoThatAnswersAfterTheWaitDoesNotInterruptTheMatch) {
    PlayUntil(WaitingForChoiceMode);
    Network().SetFault(EAdFault::Stalls);
    game->TapWhenReady(kHunter);
    // The wait runs out with the request unanswered, so the match for hiding is already being
    // prepared when the video plays.
    Until(PreparingForHideMode);
    Wait(2);
    Network().SetFault(EAdFault::None);
    WatchVideo();
    Until(PlayingHideMode, kSoon);
    EXPECT_FALSE(Resolve<IGameStateModel>().IsHunterMode());
}

} // namespace
} // namespace tests
