/*
 * Checks the rewarded videos, interstitials and banners of the game against its house ad network,
 * whose faults are switched on and off by the tests. Requests go through the wrappers and services
 * that the game uses, and the outcome is read from the answers collected, from what the network
 * shows and from the log. Wait counts 60 frames to the second, so its length does not depend on
 * the time scale, which several tests change. Announce passes states to their followers without a
 * match being played, which lets the interstitial timer be tested on its own.
 */
#include "engine/ui/Widgets.h"
#include "services/AdsTest.h"
#include "services/advertising/TestAdvertisementService.h"

namespace tests {
namespace {

using enum EGameState;
using testing::Contains;

class AdvertisingTest : public AdsTest {
protected:
    // The level is set before the launch, so the game comes up with it.
    void LaunchAtLevel(int level) {
        StartAtLevel(level);
        LaunchToMenu();
    }

    /// Asks as the game-over screen or the win screen does, and closes what comes up.
    bool InterstitialShows(bool ignoreTimer = false) const {
        Resolve<InterstitialAdExecuteService>().ShowInterestialAd(ignoreTimer);
        // An ad that stalls is not up yet and counts as not shown. When one is up, it gets closed
        // below, and closing starts the timer again, so a true answer changes what later calls
        // return.
        if (!Network().Showing())
            return false;
        CloseAd();
        return true;
    }

    // The waiting phase starts the interstitial timer afresh, and the game-over state is one in
    // which an interstitial may appear.
    void StartAndLoseAMatch() const {
        Announce(WaitingForChoiceMode);
        Announce(GameOver);
    }
};

TEST_F(AdvertisingTest, AVideoHoldsTheGameAndPaysOnlyIfWatchedToItsEnd) {
    LaunchAtLevel(1);
    AskForVideo();
    const double gameTime = Now();
    // The video pays when closed after 5.1 seconds but not after 4.8. With 0.2 seconds to go the
    // counter still reads 1, and the game's clock has not moved.
    Wait(4.8f);
    EXPECT_EQ(Network().Showing(), EAdFormat::Rewarded);
    EXPECT_EQ(game->GetWidget("Ad.seconds").GetText(), "1");
    EXPECT_EQ(Now(), gameTime);
    EXPECT_FALSE(game->CanTap("MenuView.playButton"));
    CloseAd();
    EXPECT_EQ(answers, "failed ");

    AskForVideo();
    Wait(5.1f);
    // Set while the video is up, to show that closing it brings the time scale to 1.
    SetTimeScale(0);
    CloseAd();
    EXPECT_EQ(answers, "failed paid ");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(game->CanTap("MenuView.playButton"));
}

TEST_F(AdvertisingTest, EveryRequestForAVideoIsAnsweredOnceWhateverTheNetworkDoes) {
    LaunchAtLevel(1);
    Video().SetOnFailedShowRewardedAd([this] { answers += "(not started) "; });

    Network().SetFault(EAdFault::NothingReady);
    EXPECT_FALSE(Video().IsAdAvailable());
    AskForVideo();
    // Empty callbacks must be tolerated. This call adds just the second "(not started)", while the
    // one before it adds both "failed" and the first.
    Video().ShowRewardedVideo({}, {});
    // Reads the answers and clears them in one go, so that the next check sees just what came
    // after it.
    EXPECT_EQ(std::exchange(answers, ""), "failed (not started) (not started) ");

    Network().SetFault(EAdFault::FailsToShow);
    AskForVideo();
    Wait(1);
    EXPECT_EQ(std::exchange(answers, ""), "failed ");

    Network().SetFault(EAdFault::Stalls);
    AskForVideo();
    SetTimeScale(0); // As a bubble of the tutorial does: the wait goes on all the same.
    // The wait for an answer lasts 10 seconds. After 9.5 a new request is refused while the first
    // is still open; one second later the first is given up as failed.
    Wait(9.5f);
    AskForVideo();
    EXPECT_EQ(std::exchange(answers, ""), "failed (not started) ") << "The stalled one is still unanswered";
    Wait(1);
    EXPECT_EQ(std::exchange(answers, ""), "failed ") << "Its time is up";
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Engine::Current().IsResting());

    Network().SetFault(EAdFault::None);
    Wait(1);
    ASSERT_EQ(Network().Showing(), EAdFormat::Rewarded) << "The network shows it late";
    Wait(20);
    CloseAd();
    Wait(1);
    EXPECT_EQ(answers, "") << "Watched to its end, it pays nobody";

    AskForVideo();
    // Twice as long as the wait for an answer, so a wait that went on running would have failed
    // this video before it was closed.
    Wait(20); // The wait stands still while the video is up.
    CloseAd();
    EXPECT_EQ(answers, "paid ") << "Neither the failed show nor the refused call is paid too";
}

TEST_F(AdvertisingTest, AnInterstitialClosesAfterTwoSecondsAndTheNextIsLoadedAsItCloses) {
    LaunchAtLevel(1);
    auto& interstitial = Resolve<IAdInterstitialWrapper>();
    for (int shown = 0; shown < 2; ++shown) {
        // Half speed makes it visible that showing an ad sets the time scale to 1. When the show
        // fails, further down, the 0.5 must stay.
        SetTimeScale(0.5f);
        ASSERT_EQ(interstitial.ShowInterstitial(), EAdActionResult::Success) << shown;
        EXPECT_EQ(TimeScale(), 1);
        // UntilWidget returns the frames it took, and 120 of them are two seconds. The second
        // round asks just two frames after the close, so the next ad has to be ready by then.
        EXPECT_NEAR(game->UntilWidget("Ad.close"), 120, 1);
        CloseAd();
    }
    Network().SetFault(EAdFault::NothingReady);
    SetTimeScale(0.5f);
    EXPECT_EQ(interstitial.ShowInterstitial(), EAdActionResult::Failed);
    EXPECT_EQ(TimeScale(), 0.5f);
}

TEST_F(AdvertisingTest, AnInterstitialThatWasNotLoadedIsNoSuccess) {
    // Replaces a single answer of the service, and the wrapper is built around it directly,
    // without the game's own service.
    struct Unloaded : TestAdvertisementService {
        AdvertisementStatus ShowInterstitial() override { return AdvertisementStatus::NotLoaded; }
    } service;
    EXPECT_EQ(AdInterstitialWrapper(service).ShowInterstitial(), EAdActionResult::Failed);
}

TEST_F(AdvertisingTest, TheInterstitialTimerRunsFromTheWaitingPhaseAndStartsOverAfterAnyAd) {
    LaunchAtLevel(1);
    // The timer's period lies between 49 and 51 seconds. These 51 are spent in the menu and do not
    // count, as the check after GameOver shows.
    Wait(51);
    EXPECT_FALSE(InterstitialShows(true)) << "Never in the menu";
    Announce(GameOver);
    EXPECT_FALSE(InterstitialShows()) << "It has not started";

    StartAndLoseAMatch();
    Wait(49);
    EXPECT_FALSE(InterstitialShows());
    Wait(2);
    Network().SetFault(EAdFault::NothingReady);
    // An attempt that finds no ad does not use up the turn: the next one succeeds without further
    // waiting.
    EXPECT_FALSE(InterstitialShows());
    Network().SetFault(EAdFault::None);
    EXPECT_TRUE(InterstitialShows()) << "It stays due";

    Wait(49);
    EXPECT_FALSE(InterstitialShows());
    Wait(2);
    EXPECT_TRUE(InterstitialShows()) << "The close started it again";

    // If the reward left the timer alone, these 40 seconds and the 49 after the video would be
    // well past the period.
    Wait(40);
    AskForVideo();
    Wait(6);
    CloseAd();
    Wait(49);
    EXPECT_FALSE(InterstitialShows()) << "A reward buys a full period";
    // This brings the time since the reward to 51 seconds, so an interstitial is due when the new
    // match begins and discards it.
    Wait(2);
    StartAndLoseAMatch();
    EXPECT_FALSE(InterstitialShows()) << "A new match forgets that one was due";
    EXPECT_TRUE(InterstitialShows(true));
}

TEST_F(AdvertisingTest, AnInterstitialThatNeverAnswersTakesItsTurnAndItsLateCloseStartsNothing) {
    LaunchAtLevel(1);
    StartAndLoseAMatch();
    Wait(51);
    Network().SetFault(EAdFault::Stalls);
    EXPECT_FALSE(InterstitialShows());
    // Half a second past the 10 that an unanswered interstitial is given.
    Wait(10.5f);
    EXPECT_THAT(LogLines(), Contains("Ads_service interstitial unanswered after 10 s, counted as closed"));

    Wait(20);
    Network().SetFault(EAdFault::None);
    Wait(1);
    ASSERT_EQ(Network().Showing(), EAdFormat::Interstitial) << "The network shows it late";
    CloseAd();
    // Since the time-out 0.5, 20, 1 and 27 seconds have passed, 48.5 in all, and three more make
    // the ad due. Counted from the late close it would be just 30, so the last check would fail.
    Wait(27);
    EXPECT_FALSE(InterstitialShows()) << "The time-out started the timer";
    Wait(3);
    EXPECT_TRUE(InterstitialShows()) << "The late close did not start it again";
}

TEST_F(AdvertisingTest, TheBannerIsUpDuringAMatchAndTheTutorialHasNoAds) {
    for (const int level : {0, 1}) {
        LaunchAtLevel(level);
        // Goes through all values of the enum. A state added later is expected to have the banner
        // unless it is excluded here.
        for (const EGameState state : EnumValues<EGameState>()) {
            SCOPED_TRACE(fmt::format("{} on level {}", EnumName(state), level));
            Announce(state);
            const bool expected = level > 0 && state != LevelConfiguration && state != Menu;
            EXPECT_EQ(Network().IsBannerShowing(), expected);
            // The interface gives up 150 units at the bottom while the banner is up and gets them
            // back when it goes.
            EXPECT_EQ(Use<Widgets>().BottomInset(), expected ? 150 : 0);
        }
        Announce(Win);
        EXPECT_EQ(InterstitialShows(true), level > 0);
        Announce(Menu);
        EXPECT_FALSE(Network().IsBannerShowing());
        EXPECT_EQ(Use<Widgets>().BottomInset(), 0);
    }
}

TEST_F(AdvertisingTest, TakingALookOpensTheAdvertisedPageOnceAnAd) {
    LaunchAtLevel(1);
    Announce(WaitingForChoiceMode);
    int clicks = 0;
    for (const EAdFormat format : {EAdFormat::Banner, EAdFormat::Rewarded})
        Network().On(format, EAdEvent::Clicked).Subscribe([&clicks] { ++clicks; });
    // Taps three times and returns running totals of pages opened and clicks reported. The log is
    // counted from its beginning, so an ad that opens its page once raises both numbers by one.
    const auto visitThrice = [&](const char* visit) {
        for (int tap = 0; tap < 3; ++tap)
            game->TapWhenReady(visit);
        game->Step(2);
        const auto pages =
            std::ranges::count_if(LogLines(), [](const auto& line) { return line.starts_with("Open page"); });
        return std::pair(static_cast<int>(pages), clicks);
    };
    EXPECT_EQ(visitThrice("AdBanner.visit"), std::pair(1, 1));
    AskForVideo();
    EXPECT_EQ(visitThrice("Ad.visit"), std::pair(2, 2));
    CloseAd();
    AskForVideo();
    EXPECT_EQ(visitThrice("Ad.visit"), std::pair(3, 3)) << "The next ad has a page of its own";
    CloseAd();
}

TEST_F(AdvertisingTest, AHiddenBannerIsLoadedOnceAndNotWithoutEnd) {
    LaunchAtLevel(1);
    // The first banner gets a second to load before the count begins, so that just the loads
    // caused by hiding it are counted.
    Wait(1);
    int loads = 0;
    Network().On(EAdFormat::Banner, EAdEvent::Ready).Subscribe([&loads] { ++loads; });
    Resolve<IAdvertisementService>().HideBanner();
    Wait(2);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdvertisingTest, WithoutAnAppKeyNothingIsEverReady) {
    // Tuned before the launch, since the key is looked at while the services start.
    Tune("ads", "appKey", "");
    LaunchAtLevel(1);
    auto& service = Resolve<IAdvertisementService>();
    service.ShowBanner();
    Wait(1);
    EXPECT_THAT(LogLines(), Contains("MediationInitializer Cannot init without AppKey"));
    EXPECT_FALSE(service.Initialized().Value());
    EXPECT_FALSE(Network().IsBannerShowing());
    EXPECT_EQ(service.ShowInterstitial(), AdvertisementStatus::Failed);
    // The result is read without stepping a frame, so the refusal must be there at once. It is
    // NotLoaded here, whereas an interstitial answers Failed.
    EXPECT_EQ(service.ShowRewardedAsync("").Result(), AdvertisementStatus::NotLoaded);
}

} // namespace
} // namespace tests
