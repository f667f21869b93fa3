/*
 * Checks the hunter's side of hide mode: which disguises are drawn, what he hears, how fast he
 * runs, and whether a catch counts when it falls into a change of state. The state takes its new
 * value before the change to it has ended, so tests use Until to act inside that gap and
 * UntilEntered to act after it. FieldOfViewTest plays no match: it sets up a camera and walls by
 * hand, calls DrawFieldOfView and measures the mesh that comes out.
 */
#include "engine/physics/Physics.h"
#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/models/DetectionCameraModel.h"
#include "play/StateRequest.h"
#include "play/detection/FieldOfView.h"
#include "play/waiting/Disguises.h"
#include "support/HideMatchTest.h"

#include <set>

namespace tests {
namespace {

using namespace play;
using enum EGameState;

class HuntRules : public HideMatchTest {
protected:
    // The change is started and not awaited. The 60 frames let it get under way before the play
    // button is looked for.
    void Restart() {
        Resolve<IAppStateService>().GoToStateAsync<AppStateLevelConfiguration>().Forget();
        game->Step(60);
        game->TapWhenReady("MenuView.playButton");
    }
    // Waits for the value of the state and then for the end of the change, during which the state
    // already reads as the new one.
    void UntilEntered(EGameState state) {
        Until(state);
        game->Until("the end of the change", [&] { return !Resolve<IAppStateService>().InTranzition(); });
    }
};

TEST_F(HuntRules, DisguisesRepeatOnlyWhenNoneIsLeft) {
    PlayUntil(PreparingForHideMode);
    auto occupied = Resolve<IHidingBotDataHolder>().DisguisingItemsOccupied();
    EXPECT_EQ(std::set(occupied.begin(), occupied.end()).size(), 6u);
    // Six of the ten disguises are taken at the start. Four draws use up the rest, and the last
    // two must still return a prefab though nothing unused is left. They add no entry, so the
    // sorted list below holds 0 to 9 once each.
    for (int draw = 0; draw < 6; ++draw)
        EXPECT_TRUE(DrawUnusedDisguise(Resolve<IDisguisingSettingDatabase>(), ELevelType::Default, occupied).prefab);
    std::ranges::sort(occupied);
    EXPECT_EQ(occupied, (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HuntRules, IdlePlayerIsHeardInEveryMatch) {
    Tune("hide_mode", "timeInStaticForHunterToHear", 1);
    PlayUntil(PlayingHideMode);
    for (int match = 0; match < 2; ++match) {
        Until(PlayingHideMode);
        // Listening starts anew in each match, and exactly one noise is expected by its end. The
        // second round shows that hearing the idle player survives a restart.
        const auto& noises = ListenToPlayer();
        Until(GameOver);
        EXPECT_EQ(noises.size(), 1u);
        // The change to GameOver has to be over before the next one is requested.
        UntilEntered(GameOver);
        Restart();
    }
}

TEST_F(HuntRules, CatchWhileTheMatchIsStillBeingEnteredCounts) {
    PlayUntil(PlayingHideMode);
    const auto& sighting = Player().View()->OnDetectedByHunterCamera();
    // Executing the event before the camera has subscribed would reach nobody, and the catch would
    // be lost.
    game->Until("the hunter's camera is armed", [&] { return sighting.HasSubscribers(); });
    ASSERT_TRUE(Resolve<IAppStateService>().InTranzition());
    Player().View()->ForceToMovingState(true);
    sighting.Execute(Hunter().View()->GetDetectionCameraView());
    // A second sighting in the same frame must do no harm. Neither may cut the running change
    // short, so the state still reads PlayingHideMode, and the loss follows within 60 frames.
    sighting.Execute(Hunter().View()->GetDetectionCameraView());
    EXPECT_EQ(State(), PlayingHideMode);
    Until(GameOver, 60);
}

TEST_F(HuntRules, CatchByHandWhileTheMatchIsStillBeingEnteredCounts) {
    PlayUntil(PlayingHideMode);
    // A reference to the holder's own pointer, not a copy: it becomes non-null when the hunter is
    // let loose and null again when he has the player.
    const HunterGoal& playerGoal = Resolve<IHunterGoalsDataHolder>().HunterGoalPlayerModel();
    game->Until("the hunter is loose", [&] { return playerGoal != nullptr; });
    // At 0.8 metres the hunter has the player at hand, so the noise leads to a catch within three
    // frames.
    Player().View()->Transform().SetPosition(HunterPosition() + kRight * 0.8f);
    Player().MakeNoise().Execute({.isFatalNoise = true, .position = PlayerPosition()});
    game->Until("he has the player", [&] { return playerGoal == nullptr; }, 3);
    ASSERT_EQ(State(), PlayingHideMode);
    Until(GameOver, 60);
}

TEST_F(HuntRules, CatchDuringTheChangeToAWinIsTooLate) {
    Tune("hide_mode", "gameDuration", 2);
    PlayUntil(PlayingHideMode);
    UntilEntered(PlayingHideMode);
    // UntilEntered has just seen the previous change end, so the next one to begin is that of the
    // timer running out after 2 seconds.
    game->Until("the timer ends", [&] { return Resolve<IAppStateService>().InTranzition(); });
    Player().View()->ForceToMovingState(true);
    // The same call loses the match in the test above. Here the change to Win has begun, and four
    // seconds later the result must still be Win.
    Player().View()->OnDetectedByHunterCamera().Execute(Hunter().View()->GetDetectionCameraView());
    game->Step(240);
    EXPECT_EQ(State(), Win);
}

TEST_F(HuntRules, WalkToAPlaceOutOfReachIsGivenUp) {
    // Keeps the idle player from making noises of his own, which would move the goal away from the
    // places given below.
    Tune("hide_mode", "timeInStaticForHunterToHear", 1000);
    Tune("hunter", "countCheckingWithoutPlayer", 1000);
    PlayUntil(PlayingHideMode);
    UntilEntered(PlayingHideMode);
    // A copy of the pointer, so that the test can go on comparing it with the hunter's current
    // goal.
    const HunterGoal playerGoal = Resolve<IHunterGoalsDataHolder>().HunterGoalPlayerModel();
    // One place lies far off to the side, the other 1.5 metres above the player's position. Both
    // are worked out before the loop starts.
    for (const Vector3& place : {Vector3(500, 0, 500), PlayerPosition() + kUp * 1.5f}) {
        Player().MakeNoise().Execute({.isFatalNoise = true, .position = place});
        game->Until("he heeds it", [&] { return playerGoal->Position() == place; }, 300);
        game->Until("he gives up", [&] { return Hunter().CurrentGoal() != playerGoal; }, 600);
        // The goal must also be released, or it would still count as taken when the next noise
        // comes.
        EXPECT_FALSE(playerGoal->IsAssigned());
    }
}

TEST_F(HuntRules, HunterRunsToANoiseOnlyAfterAFewWins) {
    Tune("hunter", "reducedSpeed", 2.0f);
    Tune("hunter", "reducedSpeedUntilLevel", 3);
    // A row reads segment, level, walking speed, running speed, whereas PlayUntil takes the level
    // before the segment. The first row stays at the reduced 2.0 even when he hears a noise; the
    // second goes from 3.2 to 4.3.
    for (const auto& [segment, level, walks, runs] : {std::tuple{2, 1, 2.0f, 2.0f}, {0, 2, 3.2f, 4.3f}}) {
        PlayUntil(PlayingHideMode, level, segment);
        UntilEntered(PlayingHideMode);
        const NavMeshAgent& agent = Hunter().View()->Transform().RequireComponent<NavMeshAgent>();
        EXPECT_EQ(agent.Speed(), walks);
        const Vector3 far = Level().KeysSpawnPoints().front()->Position();
        Player().MakeNoise().Execute({.position = far});
        // The speed is read once he has taken the noise as his destination, since until then he
        // still walks.
        game->Until("he heeds it", [&] { return Hunter().DesiredPosition().Value() == far; }, 300);
        EXPECT_EQ(agent.Speed(), runs);
    }
}

TEST_F(HuntRules, GameOverWithoutAPictureOpensTheGameOverScreen) {
    PlayUntil(PlayingHideMode);
    UntilEntered(PlayingHideMode);
    RequestState<AppStateGameOver>(Resolve<IAppStateService>(), Bag());
    // The empty bag carries no picture. Until returns the frames it took, so the screen has to
    // open between 299 and 360 frames after the request, about five to six seconds.
    EXPECT_GE(game->Until("the screen", [&] { return game->ScreenName() == "GameOverUIView"; }, 360), 299);
}

TEST_F(HuntRules, TheFirstHuntBeginsWithTheHeronInAnotherRoomBehindWalls) {
    PlayPastTheBubblesUntil(PlayingHideMode);
    ASSERT_EQ(playtest::World(*game).Segment(), "tutorial");
    Shot("first_hunt");

    // Gives the ID of the first room whose box contains the place, or -1 if there is none. Height
    // is ignored and the borders count as inside.
    const auto roomOf = [&](Vector3 place) {
        const auto& rooms = Level().RoomsColliders();
        const auto room = std::ranges::find_if(rooms, [&](const Ref<RoomCollider>& box) {
            const Bounds bounds = box->GetRoomColliderData().boxCollider->WorldBounds();
            return bounds.min.x <= place.x && place.x <= bounds.max.x && bounds.min.z <= place.z &&
                   place.z <= bounds.max.z;
        });
        return room == rooms.end() ? -1 : (*room)->GetRoomColliderData().roomID;
    };
    // Without this check a hunter outside all rooms would give -1, and the comparison below would
    // pass for the wrong reason.
    EXPECT_NE(roomOf(HunterPosition()), -1);
    EXPECT_NE(roomOf(HunterPosition()), roomOf(PlayerPosition()));

    // Every part of the player, whether crouched under an item or standing tall, is hidden from his lens.
    const DetectionCameraInfo& lens =
        Resolve<IDetectionCamerasDataHolder>().DetectionHuntersCamerasModels().at(0)->Info();
    const Vector3 origin = lens.transform->Position();
    for (const float x : {-0.6f, 0.0f, 0.6f})
        for (const float y : {0.0f, 1.0f, 2.0f})
            for (const float z : {-0.6f, 0.0f, 0.6f}) {
                // The loops make 27 points around the player. The ray from the lens ends at the
                // point itself, so a hit means that something in the obstacle mask stands between
                // them.
                const Vector3 part = PlayerPosition() + Vector3(x, y, z);
                EXPECT_TRUE(Raycast(origin, part - origin, Distance(origin, part), lens.obstacleMask))
                    << "the heron sees " << part.x << ", " << part.y << ", " << part.z;
            }
}

/// A camera that sees six metres past everything but colliders, and the fan that it draws.
class FieldOfViewTest : public EngineTest {
protected:
    // Half a ray per degree puts the rays two degrees apart, so the view angle fixes the number of
    // corners that the tests expect.
    DetectionCameraInfo Info(float viewAngle, int edgeResolveIterations) {
        return {.transform = camera,
                .viewDistance = 6,
                .viewAngle = viewAngle,
                .obstacleMask = LayerMask::All(),
                .meshResolution = 0.5f,
                .edgeResolveIterations = edgeResolveIterations,
                .viewMeshFilter = fan,
                .edgeDistanceThreshold = 0.5f};
    }
    // Refers to the mesh's own list, so it shows the latest drawing. A test that wants to keep an
    // earlier one must copy it.
    const std::vector<Vertex>& Corners() const { return fan.GetMesh()->Vertices(); }

    // Must stay above the fan, whose initializer adds a component to this object; members are
    // initialized in the order of their declaration.
    SceneObject& camera = CreateObject("Camera");
    MeshRenderer& fan = [this]() -> MeshRenderer& {
        auto& renderer = camera.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>());
        return renderer;
    }();
};

TEST_F(FieldOfViewTest, FanEndsOneStepShortAndHugsTheCornerOfAWall) {
    camera.SetLocalPose({5, 0, 5}, Euler(0, 90, 0), kOne);
    const DetectionCameraInfo info = Info(90, 6);
    const auto& corners = Corners();

    DrawFieldOfView(info);
    // 90 degrees at half a ray per degree give 45 rays, and the camera's own corner makes 46. The
    // rays run from -45 in steps of 2 and end at 43, and 45 of them span 44 triangles.
    ASSERT_EQ(corners.size(), 46u);
    EXPECT_EQ(fan.GetMesh()->Indices().size(), 3u * 44);
    EXPECT_NEAR(Yaw(corners[1].position), -45, 1e-3f);
    EXPECT_NEAR(Yaw(corners.back().position), 43, 1e-3f);

    // Three metres ahead, from just off the middle all the way to the right.
    SceneObject& wall = camera.AddChild("Wall");
    // Ten wide and centred at 5.03, the wall has its left edge at 0.03. One deep and centred at
    // 3.5, it has its near face at 3.
    wall.SetLocalPose({5.03f, 0, 3.5f}, kNoRotation, {10, 3, 1});
    wall.AddComponent<BoxCollider>();
    DrawFieldOfView(info);
    // The edge of the wall adds two corners to the 46: the last one past the wall and the first
    // one on it.
    ASSERT_EQ(corners.size(), 48u);
    // The search skips the first corner, which lies at the camera with length 0 and would match at
    // once. Rays that miss the wall reach 6 metres and do not match.
    const auto firstOnWall = std::ranges::find_if(corners.begin() + 1, corners.end(),
                                                  [](const Vertex& corner) { return Length(corner.position) < 5.9f; });
    EXPECT_NEAR(firstOnWall->position.x, 0.03f, 0.005f);
    EXPECT_NEAR(Yaw(firstOnWall[-1].position), Yaw(firstOnWall->position), 0.05f);
    EXPECT_NEAR(corners.back().position.z, 3, 0.01f);
}

TEST_F(FieldOfViewTest, AFanCastThroughARingMatchesOneCastAfreshAsTheCameraTurnsAndMoves) {
    for (const auto& [place, size] :
         {std::pair(Vector3(5, 0, 8), Vector3(10, 3, 1)), std::pair(Vector3(8, 0, 5), Vector3(1, 3, 2))}) {
        SceneObject& wall = CreateObject("Wall");
        wall.SetLocalPose(place, kNoRotation, size);
        wall.AddComponent<BoxCollider>();
    }
    const DetectionCameraInfo info = Info(60, 4);
    // Kept through all the poses, so later drawings can meet rays that were cast for earlier ones.
    ViewRing ring;
    // The last camera stands a metre nearer the second wall, whose distance the rays kept from before would get wrong.
    for (const auto& [place, yaw] :
         {std::pair(Vector3(5, 0, 5), 0.0f), std::pair(Vector3(5, 0, 5), 37.3f), std::pair(Vector3(5, 0, 5), -350.0f),
          std::pair(Vector3(5, 0, 5), 80.0f), std::pair(Vector3(4, 0, 5), 80.0f)}) {
        SCOPED_TRACE(fmt::format("yaw {}", yaw));
        camera.SetLocalPose(place, Euler(0, yaw, 0), kOne);
        DrawFieldOfView(info);
        // Copied, because the next drawing goes into the same mesh.
        const std::vector<Vertex> fresh = Corners();
        DrawFieldOfView(info, &ring);
        ASSERT_EQ(Corners().size(), fresh.size());
        for (std::size_t corner = 0; corner < fresh.size(); ++corner)
            EXPECT_LT(Distance(Corners()[corner].position, fresh[corner].position), 0.05f) << corner;
    }
}

} // namespace
} // namespace tests
