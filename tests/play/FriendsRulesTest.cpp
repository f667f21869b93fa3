/*
 * Plays whole matches and checks how friends, cages, keys, thrown items and decoys behave around
 * the hunter. Characters are moved by writing to their transforms, and the frames stepped
 * afterwards let the game react, so a check made before any step sees the old state. FriendsRules
 * slows the hunter before a match starts, and each of its tests then starts its own match.
 * SeekRules builds on it and is already in seek mode when a test body begins, so settings tuned in
 * such a body come after the start of the match.
 */
#include "engine/scene/Scenes.h"
#include "game/holders/BonusDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/HunterProgressDataHolder.h"
#include "support/FriendsTest.h"
#include "ui/hud/SeekModeDecoyPointersUIController.h"

namespace tests {
namespace {

using namespace game;
using enum EGameState;

// A parking place for whoever must not take part. Its negation is a second one, about 283 metres
// from the first, so that the hunter and the player can both be away without being near each
// other.
constexpr Vector3 kFarAway{100, 0, 100};

/// Characters are put in place here, not steered. The hunter stands wherever he is put.
class FriendsRules : public FriendsTest {
protected:
    // At 0.001 metres a second the hunter drifts about 3 millimetres in 200 frames, so the place
    // given by PutHunter holds for a whole check. Both speeds are tuned because the level decides
    // which of them he walks at.
    FriendsRules() {
        Tune("hunter", "reducedSpeed", 0.001);
        Tune("hunter", "speed", 0.001);
    }

    // Plays to the given state and returns a friend that waits in its hiding place. The second
    // BotIn call cannot be null, because no frame passes between the successful wait and the
    // return.
    IHidingBotModel& PlayUntilHidden(EGameState state) {
        PlayUntil(state);
        HideDisguiseFromCameras();
        game->Step(60);
        game->Until("a friend has hidden", [&] { return BotIn(EStep::Waiting); });
        return *BotIn(EStep::Waiting);
    }
    void PutHunter(Vector3 place) const { Hunter().View()->Transform().SetPosition(place); }
    // Unlike PutHunter, this steps three frames so that the game notices the arrival. A PutHunter
    // just before it takes effect in those same frames.
    void PutPlayer(Vector3 place) const {
        Player().View()->Transform().SetPosition(place);
        game->Step(3);
    }
    // Cages a friend without a photograph, by setting the step and the visible cage directly.
    static void Cage(IHidingBotModel& bot) {
        bot.ChangeStep(EStep::Captured);
        bot.View()->ActivateCage(true);
    }
    // Compares addresses, so it finds this very bot. A goal that holds no bot gives null and does
    // not match.
    bool IsAGoal(const IHidingBotModel& bot) const {
        return std::ranges::any_of(Resolve<IHunterGoalsDataHolder>().HunterGoalModels(),
                                   [&](const HunterGoal& goal) { return goal->GetHidingBotModel().get() == &bot; });
    }
    void UntilStep(const IHidingBotModel& bot, EStep step, int maxFrames) {
        game->Until(EnumName(step), [&] { return bot.Step().Value() == step; }, maxFrames);
    }
};

TEST_F(FriendsRules, ABotWaitsForTheHunterToLeaveAndDropsWhenItSeesHimAhead) {
    Tune("hunter", "hideModeActivationDelay", 1000);
    // Equal bounds fix the wait at one second. The 200 frames below are more than three times
    // that, so what holds the bot back is the hunter beside it; once he is gone, 62 frames allow
    // the second plus two frames.
    Tune("hide_mode", "minMaxTimeWaitingBeforeMovingHideMode", {1, 1});
    // With no layers in the mask, walls and furniture cannot hide the hunter and the bot from each
    // other.
    Tune("detection_cameras", "obstacleMask", nlohmann::json::array());
    IHidingBotModel& bot = PlayUntilHidden(PreparingForHideMode);
    const SceneObject& body = bot.View()->Transform();

    PutHunter(body.Position() + kRight);
    game->Step(200);
    EXPECT_EQ(bot.Step().Value(), EStep::Waiting);
    EXPECT_TRUE(IsAGoal(bot));

    PutHunter(kFarAway);
    UntilStep(bot, EStep::Moving, 62);
    EXPECT_FALSE(IsAGoal(bot));
    // The hunter is placed anew before each of the 25 steps, because the bot walks and turns
    // meanwhile. A positive distance is in front of the bot, a negative one behind it.
    const auto walkWithHunterAt = [&](float ahead) {
        for (int frame = 0; frame < 25; ++frame, game->Step())
            PutHunter(body.Position() + body.Forward() * ahead);
        return bot.Step().Value();
    };
    // The hunter behind comes first, since this must leave the bot walking for the next check,
    // where he stands ahead.
    EXPECT_EQ(walkWithHunterAt(-2), EStep::Moving);
    EXPECT_EQ(walkWithHunterAt(2), EStep::Waiting);
    // A bot that had reached its goal could be waiting too. Being more than half a metre short of
    // it shows that it dropped on the way.
    EXPECT_GT(Distance(body.Position(), bot.GetPointData().position), 0.5f);
    EXPECT_TRUE(IsAGoal(bot));
}

TEST_F(FriendsRules, ABotPhotographedOnTheMoveIsCagedAndCanBeFreedOnlyAwayFromTheHunter) {
    PlayUntilHidden(PlayingHideMode);
    PutHunter(kFarAway);
    // More than five metres of way left keeps the bot walking through the frames before the
    // photograph.
    game->Until("a friend has a long way to go", [&] {
        const IHidingBotModel* walker = BotIn(EStep::Moving);
        return walker && Distance(PositionOf(*walker), walker->GetPointData().position) > 5;
    });
    IHidingBotModel& bot = *BotIn(EStep::Moving);
    const SceneObject& body = bot.View()->Transform();
    PutPlayer(body.Position());
    game->Step(40);
    Shot("friend_moves");

    // One metre behind and turned the same way, the hunter has the bot in front of him while it
    // does not see him ahead. Ahead of it, he would make it drop into waiting.
    PutHunter(body.Position() - body.Forward());
    Hunter().View()->Transform().SetRotation(body.Rotation());
    UntilStep(bot, EStep::Captured, 20);
    game->Step(15);
    Shot("friend_flashed");
    // Leaving and coming back makes a new arrival at the cage, which must start no hold while the
    // hunter stands beside it.
    PutPlayer(kFarAway);
    PutPlayer(body.Position());
    EXPECT_FALSE(IsRingShown());

    // The same arrival is repeated with the hunter gone, so his place is what makes the
    // difference.
    PutPlayer(kFarAway);
    PutHunter(-kFarAway);
    PutPlayer(body.Position());
    UntilStep(bot, EStep::FollowPlayer, 90);
    EXPECT_FALSE(bot.View().As<HidingBotView>()->Subview()->ModelsBottom().IsActive()) << "its head is under the item";

    IHidingBotModel& second = *BotIn(EStep::Waiting);
    Cage(second);
    PutPlayer(PositionOf(second));
    // The first friend was freed within 90 frames, so 120 would be enough to free this one as
    // well.
    game->Step(120);
    EXPECT_EQ(second.Step().Value(), EStep::Captured) << "one follower at a time";
}

TEST_F(FriendsRules, AKeyAndACageInOnePlaceTakeTurns) {
    IHidingBotModel& bot = PlayUntilHidden(PlayingHideMode);
    PutHunter(kFarAway);
    Cage(bot);
    PutPlayer(PositionOf(bot));
    game->Step(30);
    // The player has been at the cage for 30 frames when the key turns up. The later arrival is
    // served first, and the cage gets its turn after it.
    Resolve<IBonusDataHolder>().BonusViews().front()->Transform().SetPosition(PlayerPosition());

    game->Until("the key is taken", [&] { return bool(Player().TryGetAlphabetBonus()); }, 95);
    EXPECT_EQ(bot.Step().Value(), EStep::Captured);
    UntilStep(bot, EStep::FollowPlayer, 95);
}

TEST_F(FriendsRules, AKeyIsStillTakenAfterACageHasTakenItsRing) {
    IHidingBotModel& bot = PlayUntilHidden(PlayingHideMode);
    PutHunter(kFarAway);
    Resolve<IBonusDataHolder>().BonusViews().front()->Transform().SetPosition(PositionOf(bot));
    PutPlayer(PositionOf(bot));
    game->Step(30);
    // Makes sure that the key's hold is under way, so that the cage has something to interrupt.
    ASSERT_TRUE(IsRingShown());
    Cage(bot);

    UntilStep(bot, EStep::FollowPlayer, 95);
    EXPECT_FALSE(Player().TryGetAlphabetBonus());
    game->Until("the key is taken", [&] { return bool(Player().TryGetAlphabetBonus()); }, 95);
}

TEST_F(FriendsRules, AHoldEndsWithTheMatch) {
    PlayUntilHidden(PlayingHideMode);
    PutPlayer(World().Keys().front());
    ASSERT_TRUE(IsRingShown());
    Request<AppStateGameOver>();
    Until(GameOver);
    EXPECT_FALSE(IsRingShown());
    // Longer than the 95 frames allowed for taking a key in the tests above, so a hold that was
    // still running would show itself as a taken key.
    game->Step(120);
    EXPECT_FALSE(Player().TryGetAlphabetBonus());
}

TEST_F(FriendsRules, TimeRunsAgainWhenAMatchEndsUnderABubble) {
    LaunchToMenu();
    game->Tap("MenuView.playButton");
    game->Until("time stops", [] { return TimeScale() == 0; });
    Request<AppStateGameOver>();
    Until(GameOver);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FriendsRules, SeekModeStartsAfterTheCountAndCanBeWonWhileItIsBeingEntered) {
    Tune("hunter", "seekModeActivationDelay", 3);
    PlayUntil(WaitingForChoiceMode);
    Request<AppStatePreparingForSeekMode>();
    game->UntilWidget("BlinkingView.textTimer");
    // As many catches as there are bots complete the hunt while the count is still running.
    for (std::size_t caught = 0; caught < World().Bots().size(); ++caught)
        Resolve<IHunterProgressDataHolder>().IncreaseProgress();

    // Until returns the frames it took: a count of 3 seconds plus 0.3 for the change is 198, give
    // or take 20.
    EXPECT_NEAR(Until(PlayingSeekMode), 3.3 * 60, 20);
    // The state already reads PlayingSeekMode while the change to it is still running. The win has
    // to come although the last catch was made before that.
    ASSERT_TRUE(Resolve<IAppStateService>().InTranzition());
    Until(Win, 180);
}

class SeekRules : public FriendsRules {
protected:
    // The base constructor runs first, so the hunter is already slow when the match is started
    // here.
    SeekRules() {
        PlayUntil(WaitingForChoiceMode);
        Request<AppStatePreparingForSeekMode>();
        Until(PlayingSeekMode);
        PutHunter(kFarAway); // Clear of whatever stands at his starting place.
        game->Step(30);
    }
    bool CanSteer() const { return game->FindWidget("InputView.dragTrigger").has_value(); }
};

TEST_F(SeekRules, NothingElseIsPickedUpDuringAThrow) {
    const auto& items = Resolve<IHunterGoalsDataHolder>().OrdinaryItemViews();
    PutHunter(items[0]->Transform().Position() + kRight * 0.5f);
    game->Until("the item is found", [&] { return items[0]->IsFounded(); }, 95);
    EXPECT_FALSE(CanSteer());

    // The second item is brought within reach after the first was found, so it arrives in the
    // middle of the throw. No ring may show for 130 frames; 15 frames later both the joystick and
    // the ring are back.
    items[1]->Transform().SetPosition(HunterPosition() + kForward * 0.5f);
    game->Step(130);
    EXPECT_FALSE(IsRingShown());
    game->Step(15);
    EXPECT_TRUE(CanSteer());
    EXPECT_TRUE(IsRingShown());

    Request<AppStateWin>();
    Until(Win);
    // The hold on the second item had begun before the win, and 120 frames would have finished it.
    game->Step(120);
    EXPECT_FALSE(items[1]->IsFounded());
}

TEST_F(SeekRules, AMatchLeftDuringAThrowGivesTheJoystickBack) {
    const auto item = Resolve<IHunterGoalsDataHolder>().OrdinaryItemViews().front();
    PutHunter(item->Transform().Position() + kRight * 0.5f);
    game->Until("the item is found", [&] { return item->IsFounded(); }, 95);
    Request<AppStateLevelConfiguration>();
    game->TapWhenReady("MenuView.playButton");
    Until(PreparingForHideMode);
    game->Step(60);
    // Walking needs the joystick that the interrupted throw had taken away.
    EXPECT_NO_THROW(playtest::Walk(*game, *World().Zone(), 600));
}

TEST_F(SeekRules, ADecoyGivesAwayEveryTouchOfABotButNotTheHunters) {
    const Vector3 decoy = Level().DecoysSpawnPoints().front()->Position();
    const auto arrows =
        Use<Scenes>().FindAll<ui::SeekModeDecoyPointersUIView>().at(0)->Owner().GetComponentsInChildren<Image>();
    // Takes a visitor to the decoy and reports whether some arrow became visible. It then sends
    // the visitor off and steps 130 frames, so that the next visit does not read the arrows of
    // this one.
    const auto flashesAt = [&](SceneObject& visitor) {
        visitor.SetPosition(decoy);
        game->Step(10);
        const bool flashes = std::ranges::any_of(arrows, [](const Image* arrow) { return arrow->Alpha() > 0; });
        visitor.SetPosition(kFarAway);
        game->Step(130);
        return flashes;
    };
    for (const IHidingBotModel* bot : World().Bots()) {
        bot->View()->SetIsFounded(true); // Or they would sneak into decoys by themselves.
        bot->View()->ActivateNavMeshAgent(false);
    }
    game->Step(130);

    EXPECT_FALSE(flashesAt(Hunter().View()->Transform()));
    // The second round shows that a touch is reported again and not just the first time.
    for (int touch = 0; touch < 2; ++touch)
        EXPECT_TRUE(flashesAt(World().Bots().front()->View()->Transform()));
}

TEST_F(SeekRules, ABotMovesEachTimeItIsOutOfSightAndNeverInSight) {
    const IHidingBotModel& bot = *World().Bots().front();
    const MeshRenderer& item = bot.View()->GetDisguisedItemMeshRenderer();
    for (int look = 0; look < 3; ++look) {
        PutHunter(PositionOf(bot) + kRight * 2.0f);
        game->Until("it is in sight", [&] { return item.IsVisible(); }, 120);
        // Two frames let the bot come to rest before its place is noted, because the comparison
        // below is exact.
        game->Step(2);
        const Vector3 seenAt = PositionOf(bot);
        game->Step(60);
        EXPECT_EQ(PositionOf(bot), seenAt);

        PutHunter(kFarAway);
        game->Until("it sneaks off", [&] { return Distance(PositionOf(bot), seenAt) > 0.3f; }, 120);
    }
}

} // namespace
} // namespace tests
