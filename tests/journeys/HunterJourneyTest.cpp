/*
 * Plays hide matches against the hunter and checks what gives the player away: standing still too
 * long, walking into his view, a static camera, or a decoy. Tuned settings switch off the senses a
 * test is not about, so an outcome has one cause. The tests then steer the player or just wait,
 * and compare the noises, the match state and the photo.
 */
#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/models/DetectionCameraModel.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "support/HideMatchTest.h"

namespace tests {
namespace {

using namespace game;
using engine::Ref;
using enum EGameState;

class HunterJourney : public HideMatchTest {
protected:
    /// The hunter neither hears a player who stands still nor has a hunch about them.
    void MakeHunterOblivious() {
        // 1000 puts both thresholds far beyond what a match reaches.
        Tune("hide_mode", "timeInStaticForHunterToHear", 1000);
        Tune("hunter", "countCheckingWithoutPlayer", 1000);
    }
    bool HasPhoto() const { return Resolve<IScreenshotData>().GetRenderTexture() != nullptr; }
    void UntilScreen(const std::string& name) {
        game->Until(name, [&] { return game->ScreenName() == name; }, 300);
    }
};

TEST_F(HunterJourney, StandingStillIsHeardAndEndsInACatch) {
    // Only the hunch is switched off here; hearing keeps its usual setting, as it is what should
    // lead to the catch.
    Tune("hunter", "countCheckingWithoutPlayer", 1000);
    PlayUntil(PlayingHideMode);
    const auto& noises = ListenToPlayer();
    // The wait is 540 frames, nine seconds at 60 frames a second, give or take one second.
    EXPECT_NEAR(game->Until("a noise", [&] { return !noises.empty(); }), 9 * 60, 60);
    EXPECT_TRUE(noises.front().isFatalNoise);
    game->Step(15);
    Shot("heard");

    Until(GameOver);
    EXPECT_EQ(noises.size(), 1u);
    // In this catch the photo comes later than GameOver: it must still be missing here and turn up
    // within 40 frames after the lift.
    EXPECT_FALSE(HasPhoto());
    game->Step(110);
    Shot("lifted");
    game->Until("the photo", [&] { return HasPhoto(); }, 40);
    SavePhoto("photo_standing");
    game->Step(12);
    Shot("thrown");
    UntilScreen("ScreenshotUIView");
}

TEST_F(HunterJourney, WalkingDisguisedIntoTheFanEndsInAPhoto) {
    MakeHunterOblivious();
    PlayUntil(PlayingHideMode);
    game->Step(120);
    // The point is one unit ahead of the hunter and turns with him, so the player keeps walking
    // into his view.
    const auto inFront = [&] { return HunterPosition() + Hunter().View()->Transform().Forward(); };
    // Any change of state ends the steering, so the check below is what tells a loss from a win.
    SteerUntil(inFront, [&] { return State() != PlayingHideMode; });
    Shot("flashed");
    EXPECT_EQ(State(), GameOver);
    ASSERT_TRUE(HasPhoto());
    // What stood round him was cleared away for the photo, but not his own disguise.
    ASSERT_TRUE(Player().View()->DisguisedComponentTransform());
    EXPECT_TRUE(Player().View()->DisguisedComponentTransform()->IsActiveInHierarchy());
    SavePhoto("photo_walking");
    UntilScreen("ScreenshotUIView");
    EXPECT_EQ(Player().View()->MovingState(), EPlayerViewState::Static);
}

TEST_F(HunterJourney, StandingDisguisedInTheFanIsSafeUntilTheTimerWinsTheMatch) {
    MakeHunterOblivious();
    PlayUntil(PlayingHideMode);
    int sightings = 0;
    Player().View()->OnDetectedByHunterCamera().Subscribe([&] { ++sightings; });
    // A win would prove little if the hunter had never looked, so a sighting is required first.
    game->Until("the hunter looks at the player", [&] { return sightings > 0; });
    Shot("seen_standing");

    game->Until("the end of the match", [&] { return State() != PlayingHideMode; });
    EXPECT_EQ(State(), Win);
    EXPECT_FALSE(HasPhoto());
    EXPECT_EQ(Resolve<IProfileState>().CountVictoriesOnLevel().Value(), 1);
}

TEST_F(HunterJourney, StaticCameraBlinksAndDrawsTheHunter) {
    MakeHunterOblivious();
    PlayUntil(PreparingForHideMode, 2);
    game->Step(60);
    const DetectionCameraView& camera =
        *Resolve<IDetectionCamerasDataHolder>().DetectionStaticCamerasModels().at(0)->View();
    const auto& noises = ListenToPlayer();
    // Pacing to and fro in front of it, which is harmless until the hunt begins.
    const auto inFront = [&] { return camera.Transform().Position() + camera.Transform().Forward() * 2.5f; };
    SteerUntil(inFront, [&] { return State() != PreparingForHideMode; });
    Shot("static_camera");
    // The player has paced before the camera during the whole preparation, so silence here shows
    // that it did not react before the hunt.
    EXPECT_TRUE(noises.empty());
    SteerUntil(inFront, [&] { return !noises.empty(); });

    game->Step(4);
    Shot("blink");
    // The material fades as the camera blinks: four frames after the noise its alpha lies between
    // 0.1 and 0.3.
    EXPECT_NEAR(camera.MeshFilter().GetMaterial().color.a, 0.2f, 0.1f);
    EXPECT_FALSE(noises.front().isFatalNoise);
    // The latest noise is used, as the camera may have reported the player again since the first.
    game->Until(
        "the hunter comes to look", [&] { return Distance(HunterPosition(), noises.back().position) < 1.5f; }, 900);
}

TEST_F(HunterJourney, DecoyPaysOnce) {
    MakeHunterOblivious();
    Tune("hunter", "reducedSpeed", 0.01f);
    PlayUntil(PreparingForHideMode);
    game->Step(60);
    // Picks the decoy farthest from the hunter, comparing the points by their distance to him. The
    // level must have at least one.
    const Vector3 decoy = std::ranges::max(Level().DecoysSpawnPoints(), {}, [&](const Ref<SceneObject>& point) {
                              return Distance(point->Position(), HunterPosition());
                          })->Position();
    const Vector3 start = PlayerPosition();
    const auto stopShortOfIt = [&] {
        // The distances work together: 1.3 stops short of the decoy, 0.4 counts as a visit, and
        // going beyond 1.5 in between makes the second visit a new one.
        SteerUntil([&] { return decoy; }, [&] { return Distance(PlayerPosition(), decoy) < 1.3f; });
    };
    const auto coinsForAVisit = [&] {
        const auto& coins = Resolve<IMoneyState>().MoneyCollectedOnLevel();
        // A copy, so that the subtraction gives only the coins earned during this visit.
        const auto before = coins.Value();
        SteerUntil([&] { return decoy; }, [&] { return Distance(PlayerPosition(), decoy) < 0.4f; });
        return coins.Value() - before;
    };
    // The player waits beside the decoy until the hunt is on, so that the first visit falls within
    // it.
    stopShortOfIt();
    Until(PlayingHideMode);
    game->Step(90);
    const auto& noises = ListenToPlayer();

    EXPECT_EQ(coinsForAVisit(), 1u);
    game->Step(10);
    Shot("decoy");
    SteerUntil([&] { return start; }, [&] { return Distance(PlayerPosition(), decoy) > 1.5f; });
    Shot("walking");
    EXPECT_EQ(coinsForAVisit(), 0u);
    // Two visits, but one noise: the second neither pays nor calls the hunter again.
    ASSERT_EQ(noises.size(), 1u);
    EXPECT_EQ(Hunter().NoiseHearingData().noiseData.position, decoy);
}

} // namespace
} // namespace tests
