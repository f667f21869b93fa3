/*
 * Plays through the tutorial bubbles, the delivery of a key and the rescue of a friend, taking
 * pictures at the moments worth seeing. The fixture adds steering to the zone, a check of the
 * arrow and the reading of bubbles, whose texts it collects in order. Each test is one continuous
 * match, so every step relies on where the one before it left the player, the friend and the
 * clock.
 */
#include "framework/utilities/GameCamera.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/views/ArrowPointerView.h"
#include "support/FriendsTest.h"

#include <set>

namespace tests {
namespace {

using namespace game;
using enum EGameState;
using playtest::Walk;

class FriendsJourney : public FriendsTest {
protected:
    SceneObject& Arrow() const {
        return Player().View()->Transform().GetComponentInChildren<ArrowPointerView>()->Owner();
    }
    void ExpectArrowToZone() const {
        // The arrow may be up to one degree off the line from the player to the zone.
        EXPECT_TRUE(Arrow().IsActive());
        EXPECT_LT(Angle(Arrow().Forward(), *World().Zone() - PlayerPosition()), 1);
    }
    void SteerToZoneUntil(const std::function<bool()>& isDone) {
        // The target is a function, so the zone is looked up again while steering. It is
        // dereferenced unchecked, so the world must have a zone by then.
        SteerUntil([&] { return *World().Zone(); }, isDone);
    }

    void ReadBubble(const std::string& moment) {
        // A bubble counts only once it has also stopped the game's time. Frames still pass while
        // time stands still, which is why the steps below work.
        game->Until("a bubble", [&] { return IsBubbleUp() && TimeScale() == 0; });
        game->Step(70);
        Shot(moment);
        texts.push_back(game->GetWidget("TutorialUIPopup.messageText").GetText());
        game->Tap("TutorialUIPopup.closePanel");
    }

    std::vector<std::string> texts;
};

TEST_F(FriendsJourney, TheFirstMatchStopsForThreeBubblesAndIsWonOnTheTimer) {
    LaunchToMenu(TakesShots());
    game->Tap("MenuView.playButton");
    ReadBubble("bubble_1");
    const double stoppedAt = Now();
    ReadBubble("bubble_2");
    // The clock must not move between closing the first bubble and closing the second, so the
    // match does not run on in between.
    EXPECT_EQ(Now(), stoppedAt);
    ReadBubble("bubble_3");
    // A set drops duplicates, so a size of 3 means three different texts.
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), 3u);
    EXPECT_EQ(TimeScale(), 1);

    game->Step(40);
    Shot("friends_run");
    game->Until("everybody has hidden", [&] { return !BotIn(EStep::InitMoving); }, 600);
    game->Step(60);
    Shot("friends_hidden");
    // The condition also acts: a bubble that stops time would keep the timer from ever running
    // out, so it is tapped away as the wait goes on.
    game->Until("the win", [&] {
        if (game->CanTap("TutorialUIPopup.closePanel")) // A friend was caged nearby.
            game->Tap("TutorialUIPopup.closePanel");
        return State() == Win;
    });
}

TEST_F(FriendsJourney, AKeyIsFetchedAndDelivered) {
    PlayUntil(PlayingHideMode);
    HideDisguiseFromCameras();
    game->Step(60);
    // This is a reference to the live value, so reading it later shows the delivery. The key's
    // position is copied instead, so both approaches aim at the same spot.
    const auto& delivered = Resolve<IProfileState>().KeysRecievedOnCurrentLevel();
    const Vector3 key = World().Keys().front();

    Walk(*game, key);
    game->Step(20);
    EXPECT_TRUE(IsRingShown());
    Shot("key_hold");
    SteerToZoneUntil([&] { return !IsRingShown(); });
    // 120 frames are longer than the 90 a full hold takes, so a hold that was still running unseen
    // would have handed over the key by now.
    game->Step(120);
    EXPECT_FALSE(Player().TryGetAlphabetBonus()) << "walking off calls the hold off";

    SteerUntil([&] { return key; }, [&] { return IsRingShown(); });
    // Until returns the number of frames it waited, which makes this a check of the hold's length:
    // 87 to 93 frames.
    EXPECT_NEAR(game->Until("the key is taken", [&] { return bool(Player().TryGetAlphabetBonus()); }), 90, 3);
    EXPECT_FALSE(IsRingShown());
    game->Step(50);
    EXPECT_EQ(Player().View()->MovingState(), EPlayerViewState::Static);
    ExpectArrowToZone();
    Shot("key_taken");
    SteerToZoneUntil([&] { return Distance(PlayerPosition(), *World().Zone()) < 4; });
    Shot("key_carried");

    // Listening starts only now, so what is heard comes from the last stretch and the delivery.
    const auto& noises = ListenToPlayer();
    SteerToZoneUntil([&] { return delivered.Value() == 1; });
    game->Step(20);
    Shot("key_flies");
    EXPECT_FALSE(Player().TryGetAlphabetBonus());
    EXPECT_FALSE(Arrow().IsActive());
    EXPECT_FALSE(noises.empty());
    game->Step(50);
    Shot("key_counted");
}

TEST_F(FriendsJourney, AFriendIsCagedFreedLedAndSaved) {
    // A very long match keeps the timer from ending it during the rescue.
    Tune("hide_mode", "gameDuration", 1000);
    // isCatchTutorialComplete is left out, so the rescue bubbles still appear; the end of the test
    // checks that it has become true.
    data.Write("Profile", R"({"currentLevel":1,"currentLevelWithSegments":1,"isHideTutorialComplete":true})");
    data.Write("Tutorial", R"({"isSwipeTutorialComplete":true})");
    LaunchToMenu(TakesShots());
    game->Tap("MenuView.playButton");
    Until(PlayingHideMode);
    HideDisguiseFromCameras();

    // The point lies two units behind the hunter and is worked out again as he moves, so the
    // player trails him until he catches a friend.
    const auto behindHunter = [&] { return HunterPosition() - Hunter().View()->Transform().Forward() * 2.0f; };
    SteerUntil(behindHunter, [&] { return BotIn(EStep::Captured); });
    // The bot is kept by reference because its step changes from here on, and a search for
    // Captured would no longer find it.
    IHidingBotModel& bot = *BotIn(EStep::Captured);
    SteerUntil([&] { return PositionOf(bot); }, [&] { return TimeScale() == 0; });
    ReadBubble("bubble_rescue");
    game->Step(100);
    Shot("friend_caught");
    game->Until("the cage", [&] { return bot.View()->Cage().Owner().IsActive(); });

    // Step up to it again and again, until the hunter has moved off.
    const auto isAtCage = [&](float within) { return Distance(PlayerPosition(), PositionOf(bot)) < within; };
    // The ring goes away both when the friend is freed and when the hold is broken off, so the
    // bot's step decides whether to try again. Each try first backs off beyond 2 units and then
    // comes within 1.1, to begin a new hold.
    for (int tries = 0; bot.Step().Value() != EStep::FollowPlayer; ++tries) {
        ASSERT_LT(tries, 50);
        SteerUntil([&] { return World().Keys().front(); }, [&] { return !isAtCage(2); });
        Shot("friend_caged");
        SteerUntil([&] { return PositionOf(bot); }, [&] { return isAtCage(1.1f); });
        game->Step(40);
        Shot("friend_hold");
        game->Until("the ring is gone", [&] { return !IsRingShown(); }, 200);
    }
    EXPECT_FALSE(bot.View()->Cage().Owner().IsActive());
    game->Step(12);
    Shot("friend_freed");
    ExpectArrowToZone();

    const Vector3 cage = PositionOf(bot);
    SteerToZoneUntil([&] { return Distance(PlayerPosition(), *World().Zone()) < 2.5f; });
    Shot("friend_led");
    game->Until("it catches up", [&] { return Distance(PositionOf(bot), PlayerPosition()) < 1.2f; }, 600);
    EXPECT_NE(PositionOf(bot), cage);

    SteerToZoneUntil([&] { return bot.Step().Value() == EStep::Saved; });
    game->Step(100);
    Shot("friend_waves");
    EXPECT_LT(Distance(PositionOf(bot), *World().Zone()), 0.01f);
    const Vector3 gaze = Resolve<IGameCamera>().MainCamera().Owner().Forward();
    // Facing the camera means looking against its gaze, which would be exactly 180 degrees.
    EXPECT_GT(Angle(bot.View()->Transform().Forward(), Flat(gaze)), 175) << "it waves with its face to the camera";
    const auto& coins = Resolve<IMoneyState>().MoneyCollectedOnLevel();
    // The amount is copied, while `coins` follows the live value.
    const auto coinsBefore = coins.Value();
    ReadBubble("bubble_saved");
    game->Step(15);
    Shot("friend_saved");
    EXPECT_EQ(coins.Value(), coinsBefore + 1);
    EXPECT_FALSE(bot.View()->Transform().IsActive());
    EXPECT_FALSE(Player().FollowingHidingBotModel());
    EXPECT_TRUE(Resolve<IProfileState>().IsCatchTutorialComplete());
    EXPECT_NE(texts.front(), texts.back());
    EXPECT_EQ(TimeScale(), 1);
}

} // namespace
} // namespace tests
