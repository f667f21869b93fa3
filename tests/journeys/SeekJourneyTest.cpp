/*
 * Plays a whole match as the heron: the choice during the wait, the rewarded video, the hunt for
 * six friends and the win. The test runs twice, choosing before or after the disguises are on. In
 * the hunt, NearestFreeBot picks a target, and Catch steers to it and returns once it is caged,
 * until Caught reaches six.
 */
#include "game/holders/HunterProgressDataHolder.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "platform/ads/HouseAdNetwork.h"
#include "support/FriendsTest.h"

#include <set>

namespace tests {
namespace {

using namespace game;
using enum EGameState;

constexpr auto kHunterButton = "WaitingForChooseUIView.playAsAHunterButton";

/// The parameter is whether the disguises of the wait are already on when the hunter is chosen.
class SeekJourney : public FriendsTest, public testing::WithParamInterface<bool> {
protected:
    int Caught() const { return Resolve<IHunterProgressDataHolder>().CurrentProgress().Value(); }

    // Call it only while a bot is uncaged, because std::ranges::min needs a range that is not
    // empty.
    IHidingBotModel& NearestFreeBot() const {
        auto bots = World().Bots();
        std::erase_if(bots, [](const IHidingBotModel* bot) { return bot->View()->Cage().Owner().IsActive(); });
        return *std::ranges::min(bots, {}, [&](auto* bot) { return Distance(PositionOf(*bot), HunterPosition()); });
    }

    /// Items on the way may be picked up first.
    void Catch(const IHidingBotModel& bot) {
        // The bot's position is asked for anew as the player steers. A bot found on the way ends
        // the walk early.
        SteerUntil([&] { return PositionOf(bot); },
                   [&] { return Distance(PositionOf(bot), HunterPosition()) < 1 || bot.View()->IsFounded(); });
        game->Step(30);
        Shot("seek_hold");
        game->Until("the bot is found", [&] { return bot.View()->IsFounded(); }, 600);
        // Being found is not enough: NearestFreeBot leaves a bot out only once its cage is active,
        // so returning sooner could pick the same one again.
        game->Until("it is caged", [&] { return bot.View()->Cage().Owner().IsActive(); }, 150);
    }
};

TEST_P(SeekJourney, AllSixFriendsAreCaught) {
    Tune("hunter", "periodShowHunterButton", {0.5, 100}); // It stays up for as long as the wait lasts.
    PlayUntil(WaitingForChoiceMode);
    game->UntilWidget(kHunterButton);
    if (GetParam()) {
        game->Until("the disguises are on", [&] { return Player().IsDisguised().Value(); });
        game->Step(10);
    }
    game->TapWhenReady(kHunterButton, 60);
    game->Until("the video is over", [&] { return Resolve<platform::HouseAdNetwork>().IsRewardEarned(); });
    game->Tap("Ad.close");
    Until(PreparingForSeekMode, 60);
    game->Step(70);
    Shot("seek_blink");
    Until(PlayingSeekMode);
    game->Step(60);
    Shot("seek_start");

    std::set<std::string> kinds;
    for (const IHidingBotModel* bot : World().Bots())
        kinds.insert(bot->View()->DisguisedComponentTransform()->Name());
    // The set drops repeated names, so six entries mean that no two friends share a disguise.
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(World().Items().size(),
              std::size_t(Resolve<IDisguisingSettingDatabase>().CountOrdinaryItemsOnLevelSeekMode()));
    EXPECT_EQ(World().Player(), nullptr);

    while (Caught() < 6) {
        // Ends the test at once if the match is over, instead of hunting on.
        ASSERT_EQ(State(), PlayingSeekMode);
        Catch(NearestFreeBot());
        game->Step(40);
        Shot(fmt::format("seek_caged_{}", Caught()));
    }
    Until(Win, 120);
    EXPECT_TRUE(Resolve<IGameStateModel>().IsHunterMode());
}

INSTANTIATE_TEST_SUITE_P(, SeekJourney, testing::Bool(),
                         [](const auto& run) { return run.param ? "ChosenAtTheLastMoment" : "ChosenEarly"; });

} // namespace
} // namespace tests
