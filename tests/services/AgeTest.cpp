/*
 * Checks that the player's age decides what the ad network is told, and that it is told nothing
 * before an age is known. The age comes from the Preferences file or from the list on the age
 * screen, which FirstStart brings up by saving preferences without one. Pull and Fling then move
 * the list, the apply button confirms its entry, and Network() shows what arrived.
 */
#include "engine/scene/Scenes.h"
#include "services/AdsTest.h"
#include "services/age/NeutralAgeScreenManager.h"

namespace tests {
namespace {

using Flags = std::vector<std::pair<std::string, std::string>>;

// Expected for ages up to 13. Whole vectors are compared, so the order counts as well as the
// values, and NetworkF takes 1 and 0 instead of true and false.
const Flags kChildFlags{{"is_child_directed", "true"},
                        {"NetworkA_TFCD", "true"},
                        {"NetworkB_COPPA", "true"},
                        {"NetworkC_AgeRestrictedUser", "true"},
                        {"NetworkD_AgeRestricted", "true"},
                        {"NetworkE_coppa", "true"},
                        {"NetworkF_COPPA", "1"},
                        {"NetworkG_coppa", "true"},
                        {"NetworkA_MaxContentRating", "MAX_AD_CONTENT_RATING_PG"}};
const Flags kAdultFlags{{"is_child_directed", "false"},
                        {"NetworkA_TFCD", "false"},
                        {"NetworkB_COPPA", "false"},
                        {"NetworkC_AgeRestrictedUser", "false"},
                        {"NetworkD_AgeRestricted", "false"},
                        {"NetworkE_coppa", "false"},
                        {"NetworkF_COPPA", "0"},
                        {"NetworkG_coppa", "false"},
                        {"NetworkA_MaxContentRating", "MAX_AD_CONTENT_RATING_MA"}};

/// The service and the regulator each write them.
Flags Twice(const Flags& flags) {
    Flags both = flags;
    both.insert(both.end(), flags.begin(), flags.end());
    return both;
}

class AgeTest : public AdsTest {
protected:
    static constexpr const char* kApply = "NeutralAgeScreenManager.applyButton";
    static constexpr float kRowPixels = 60;

    void FirstStart() {
        // Replaces the fixture's preferences, which hold an age of 30 and would keep the age
        // screen away.
        data.Write("Preferences", R"({"language":"en"})");
        Launch();
        Wait(5);
    }

    static SnapScrolling& List() { return *Use<Scenes>().FindAll<SnapScrolling>().at(0); }
    static int SelectedAge() { return List().GetCurrentElement().Age(); }

    /// Drags the list down, and holds still before letting go.
    void Pull(float rows) const {
        const Vector2 from{270, 420};
        game->Down(from);
        // Positive rows move the finger to a smaller y: Pull(1.4f) goes from 420 to 336,
        // Pull(-3.3f) from 420 to 618.
        game->Move(from - Vector2{0, rows * kRowPixels});
        Wait(0.5f);
        game->Up();
        Wait(1);
    }

    void Fling() const {
        // The drag covers 300 pixels, or five rows, so six flings reach the far end only because
        // the list runs on after the release.
        game->Drag({270, 520}, {270, 220}, 6);
        Wait(3);
    }
};

TEST_F(AgeTest, TheServiceAndTheRegulatorAgreeOnWhoIsAChild) {
    for (const auto [age, isChild] :
         {std::pair{1, true}, {5, true}, {12, true}, {13, true}, {14, false}, {99, false}}) {
        SCOPED_TRACE(age);
        data.Write("Preferences", fmt::format(R"({{"user_age":{}}})", age));
        Launch();
        game->Step(2);
        EXPECT_EQ(Network().MetaData(), Twice(isChild ? kChildFlags : kAdultFlags));
        EXPECT_EQ(Network().Segment(), isChild ? std::optional(AdSegment{"children", 12}) : std::nullopt);
        EXPECT_FALSE(game->FindWidget(kApply));
    }
}

TEST_F(AgeTest, NothingReachesTheNetworkUntilAnAgeIsDraggedIntoPlaceAndConfirmed) {
    FirstStart();
    EXPECT_FALSE(game->GetWidget(kApply).enabled);
    EXPECT_FALSE(game->CanTap("MenuView.playButton"));

    // The network logs an error if it is asked to load before it has started.
    auto& service = Resolve<IAdvertisementService>();
    service.HideBanner();
    service.ShowBanner();
    EXPECT_EQ(service.ShowInterstitial(), AdvertisementStatus::Failed);

    for (int flings = 0; flings < 6; ++flings)
        Fling();
    ASSERT_EQ(SelectedAge(), 1) << "The list stops at its end";
    // Each pull settles on a whole row before the next begins: 3.3 rows count as 3 and so do 2.7,
    // which takes the age from 1 to 4 and then to 7.
    Pull(-3.3f);
    Pull(-2.7f);
    ASSERT_EQ(SelectedAge(), 7);
    EXPECT_FALSE(service.Initialized().Value());
    EXPECT_THAT(Network().MetaData(), testing::IsEmpty());
    EXPECT_FALSE(Network().Segment());

    game->Tap(kApply);
    Wait(0.2f);
    EXPECT_EQ(Network().MetaData(), Twice(kChildFlags));
    EXPECT_TRUE(Network().IsBannerShowing()) << "The wish for it was remembered";
    EXPECT_TRUE(Video().IsAdAvailable());
    EXPECT_FALSE(game->FindWidget(kApply));
    // A second confirmation must throw, or an age of 30 could turn a child's session into an
    // adult's.
    EXPECT_EQ(ErrorOf([] { NeutralAgeScreenManager::OnApplyUserAge().Emit(30); }), "Already initialized");

    LaunchToMenu();
    EXPECT_EQ(NeutralAgeScreenManager::TryGetUserAge(Resolve<IPreferences>()), 7);
}

TEST_F(AgeTest, TheListSettlesOnTheNearestEntryAndTheBlankOneCannotBeConfirmed) {
    FirstStart();
    const Widget& content = List().Owner().RequireComponent<Widget>();
    Pull(1.4f);
    EXPECT_EQ(SelectedAge(), 99);
    EXPECT_NEAR(content.AnchoredPosition().y, -120, 0.5f);
    EXPECT_TRUE(game->CanTap(kApply));

    // Four rows back from the first would pass the start, so the list stops at the blank entry.
    Pull(-4);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
    EXPECT_FALSE(game->CanTap(kApply));
    // Bypasses the disabled button: the method itself must refuse the blank entry.
    Use<Scenes>().FindAll<NeutralAgeScreenManager>().at(0)->ApplyUserAge();
    EXPECT_FALSE(NeutralAgeScreenManager::IsAgeReady(Resolve<IPreferences>()));
}

} // namespace
} // namespace tests
