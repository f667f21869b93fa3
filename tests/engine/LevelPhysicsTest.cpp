/*
 * Loads a small walled level from JSON, builds its navigation mesh and checks queries, character
 * movement, triggers and path finding against positions worked out from the sizes in the level.
 * The fixture finds the walker and the zone in the level for every test. Steer moves the
 * controller by hand, one move to a frame, while the agent walks by itself as frames pass. Queries
 * answer for the scene as it is at the call, but trigger events come only with a Step.
 */
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A thin wall from z = -4 to 4 stands at x = 0. Behind the wall at z = 6 lies a room without a door.
constexpr std::string_view kLevel = R"({"NavMeshSurface": {"layerMask": ["Floor", "Walls", "Furniture"]}, "children": [
  {"name": "Floor", "layer": "Floor", "BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]}},
  {"name": "Wall", "layer": "Walls", "position": [0, 1.5, 0], "scale": [0.2, 3, 8], "BoxCollider": {}},
  {"name": "Shut", "layer": "Walls", "position": [0, 1.5, 6], "rotation": 90, "BoxCollider": {"size": [0.2, 3, 20]}},
  {"name": "Stool", "layer": "Furniture", "position": [-6, 0.15, -6], "BoxCollider": {"size": [1, 0.3, 1]}},
  {"name": "Wardrobe", "layer": "Furniture", "position": [6, 1.5, -6], "BoxCollider": {"size": 3}},
  {"name": "Zone", "layer": "Zones", "position": [-5, 0, 3], "SphereCollider": {"radius": 1, "isTrigger": true}},
  {"name": "Walker", "layer": "Player", "position": [-5, 0, 0], "NavMeshAgent": {"speed": 4},
   "CharacterController": {"radius": 0.3, "height": 1.3, "center": [0, 0.65, 0]}}]})";

// The members below are initialized in the order of their declaration: level comes first, because
// the others are looked up in it.
class LevelPhysicsTest : public tests::EngineTest {
protected:
    SceneObject& LoadLevel() {
        // The asset must be written before it is loaded, and the mesh is built last, from the
        // colliders then in place.
        WriteAsset("level.json", kLevel);
        SceneObject& root = *Instantiate(LoadTemplate("level"));
        root.RequireComponent<NavMeshSurface>().BuildNavMesh();
        return root;
    }

    /// As a joystick does, with a steady fall.
    void Steer(Vector3 velocity, int frames) {
        // Velocities are in metres per second, 60 moves to a second: 4 for 120 frames is a way of
        // 8 m. The pull of 1 m/s downwards keeps the walker on the floor, and its height is
        // checked in every frame.
        for (int frame = 0; frame < frames; ++frame) {
            controller.Move((velocity - kUp) / 60.0f);
            Step();
            ASSERT_NEAR(walker.Position().y, 0, 0.005f);
        }
    }

    /// Notes contacts with the object of that name, leaving out repeats.
    void Watch(Collider& collider, std::string name, std::vector<std::string>& events) {
        // Repeated stays are dropped by looking at the last event, which relies on an enter having
        // come first. The handlers keep a reference to events, so the vector must live as long as
        // frames are stepped.
        const auto note = [&](std::string event) {
            return [&events, name, event](const Ref<Collider>& other) {
                if (other->Owner().Name() == name && (event != "stay" || events.back() != event))
                    events.push_back(event);
            };
        };
        collider.OnTriggerEnter().Subscribe(note("enter"));
        collider.OnTriggerStay().Subscribe(note("stay"));
        collider.OnTriggerExit().Subscribe(note("exit"));
    }

    SceneObject& level = LoadLevel();
    SceneObject& walker = *level.Find("Walker");
    CharacterController& controller = walker.RequireComponent<CharacterController>();
    NavMeshAgent& agent = walker.RequireComponent<NavMeshAgent>();
    Collider& zone = level.Find("Zone")->RequireComponent<Collider>();
};

TEST_F(LevelPhysicsTest, ARayFindsTheNearestColliderOfItsMask) {
    const LayerMask walls = LayerMask::Of({"Walls"});
    // The direction has a length of 5, but only its heading counts: the 20 is in metres.
    const auto hit = Raycast({-8, 0.65f, 0}, {5, 0, 0}, 20, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Wall");
    EXPECT_NEAR(hit->point.x, -0.1f, 1e-5f);
    EXPECT_EQ(hit->normal, -kRight);
    // Without a mask the walker is hit first, at -5 - 0.3 = -5.3, which is 2.7 m from -8.
    EXPECT_NEAR(Raycast({-8, 0.65f, 0}, kRight, 20).value().distance, 2.7f, 0.02f);
    // Passes beside the thin wall and meets the near face of the one at z = 6, which is 0.2 thick.
    EXPECT_NEAR(Raycast({3, 1, 0}, kForward, 20, walls).value().distance, 5.9f, 1e-4f);

    EXPECT_FALSE(Raycast({-8, 1, 0}, kRight, 7.8f, walls)) << "too short";
    EXPECT_FALSE(Raycast({-8, 1, 0}, -kRight, 20, walls)) << "facing away";
    // A ray that starts inside a collider doesn't hit it, while a ball that starts in one reports
    // a distance of 0, as the next test shows.
    EXPECT_FALSE(Raycast({0, 1, 0}, kRight, 20, walls)) << "from inside";
    EXPECT_FALSE(Raycast({-8, 1, 0}, kZero, 20)) << "no direction";
}

TEST_F(LevelPhysicsTest, ABallStopsWhereItFirstTouchesAndGrazesWhatARayMisses) {
    const LayerMask walls = LayerMask::Of({"Walls"});
    const auto hit = SphereCast({-8, 1, 0}, 0.5f, kRight, 20, walls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "Wall");
    EXPECT_NEAR(hit->distance, 7.4f, 0.01f);
    // The point is the centre of the ball where it stops, not the spot it touches: -0.1 - 0.5 =
    // -0.6.
    EXPECT_NEAR(hit->point.x, -0.6f, 0.01f);

    // Past the end of the wall at z = 4: a ray goes by, a ball as wide as the gap does not.
    EXPECT_FALSE(Raycast({-8, 1, 4.3f}, kRight, 20, walls));
    // The ball meets the edge at x = -0.1, z = 4, which is 0.3 m to its side. It stops sqrt(0.4² -
    // 0.3²) = 0.265 m before the edge, so at 7.9 - 0.265 = 7.635.
    EXPECT_NEAR(SphereCast({-8, 1, 4.3f}, 0.4f, kRight, 20, walls).value().distance, 7.635f, 0.01f);

    EXPECT_EQ(SphereCast({0.2f, 1, 0}, 0.3f, kRight, 20, walls).value().distance, 0) << "starting in the wall";
    EXPECT_FALSE(SphereCast({-8, 1, 0}, 0.5f, kRight, 7.3f, walls)) << "too short";
    EXPECT_FALSE(SphereCast({-8, 1, 0}, 0.5f, -kRight, 20, walls)) << "facing away";
    EXPECT_FALSE(SphereCast({-6, 0.5f, -6}, 0.1f, kUp, 20, LayerMask::Of({"Furniture"}))) << "from above the stool";
}

TEST_F(LevelPhysicsTest, QueriesSeeMovesResizesAndSwitchesAtOnce) {
    const auto near = [](Vector3 point, float radius) {
        std::vector<std::string> names;
        // The floor is left out, since it would turn up in nearly every result here. Triggers do
        // count, as the Zone shows.
        for (const Collider* collider : OverlapSphere(point, radius, ~LayerMask::Of({"Floor"})))
            names.push_back(collider->Owner().Name());
        return names;
    };
    EXPECT_THAT(near({-3, 0, 1}, 3), ElementsAre("Wall", "Zone", "Walker"));
    EXPECT_THAT(near({6, 1.5f, -6}, 0.1f), ElementsAre("Wardrobe"));
    // The nearest edge, at x = 0.1 and z = 4, is 0.4 m away along both axes, so 0.57 m in all,
    // which is more than the radius.
    EXPECT_THAT(near({0.5f, 1, 4.4f}, 0.5f), IsEmpty()) << "only the bounding boxes meet";

    auto& item = walker.AddChild("Item").AddComponent<BoxCollider>();
    for (const float x : {4.0f, 6.0f}) {
        walker.SetPosition({x, 0, 0});
        // There is no Step in between, so the query has to see the new place by itself. The point
        // lies on the face of the unit box and 0.2 m off the walker's own collider.
        EXPECT_THAT(near({x + 0.5f, 0, 0}, 0.1f), ElementsAre("Item"));
    }
    item.SetSize(Vector3(0.5f));
    EXPECT_THAT(near({6.5f, 0, 0}, 0.1f), IsEmpty());
    item.Owner().SetLocalScale(0);
    walker.SetActive(false);
    EXPECT_THAT(near({6, 0, 0}, 1), IsEmpty());
}

TEST_F(LevelPhysicsTest, AControllerSlidesAlongAWallAndCannotPassIt) {
    // A collider on the walker's own child must not block it.
    walker.AddChild("Disguise").AddComponent<BoxCollider>();
    Steer({4, 0, 0}, 120);
    // Free to go, it would reach x = 3. It stops with its radius against the wall: -0.1 - 0.3 =
    // -0.4.
    EXPECT_NEAR(walker.Position().x, -0.4f, 0.005f);
    // A single move far longer than the wall is thick must not jump through it.
    controller.Move({50, 0, 0});
    // The part of the move into the wall is lost, while the part along it is kept in full: 3 m in
    // z.
    Steer({3, 0, 3}, 60);
    EXPECT_NEAR(walker.Position().x, -0.4f, 0.005f);
    EXPECT_NEAR(walker.Position().z, 3, 0.05f);
    Steer({-3, 0, 0}, 60);
    EXPECT_NEAR(walker.Position().x, -3.4f, 0.02f);

    walker.SetPosition({-6, 0, -3});
    Steer({0, 0, -4}, 120);
    // The front of the stool is at z = -5.5, and the radius of 0.3 is added to it.
    EXPECT_NEAR(walker.Position().z, -5.2f, 0.02f) << "it must not climb the stool";
}

TEST_F(LevelPhysicsTest, AControllerStaysOutOfWallsHoweverItIsSteered) {
    level.Find("Wall")->SetPosition({0, 1.5f, 3});
    level.Find("Wall")->SetRotation(Euler(0, 50, 0)); // A wedge with the long wall.
    for (int turn = 0; turn < 60; ++turn) {
        // Yaw 0 looks along z and 90 along x, so these random headings mostly push the walker on
        // into the wedge.
        Steer(DirectionOfYaw(Random().Range(-40.0f, 110.0f)) * 4.5f, 10);
        // The ball is 3 cm slimmer than the controller, which leaves a little room for contact but
        // none for sinking in.
        ASSERT_THAT(OverlapSphere(walker.Position() + kUp * 0.65f, 0.27f, LayerMask::Of({"Walls"})), IsEmpty());
    }
    const Vector3 inWedge = walker.Position();
    Steer({-4, 0, 0}, 30);
    // Half a second at 4 m/s gives the full 2 m, so the walker isn't stuck in the wedge.
    EXPECT_NEAR(inWedge.x - walker.Position().x, 2, 0.05f);
}

TEST_F(LevelPhysicsTest, AControllerCanWalkOutOfSomethingPutOnTopOfIt) {
    // The wardrobe now reaches from x = -5.1 to -2.1, over the walker at -5. The walk out must be
    // as long as usual: 1.5 m, to -6.5.
    level.Find("Wardrobe")->SetPosition({-3.6f, 1.5f, 0});
    Steer({-3, 0, 0}, 30);
    EXPECT_NEAR(walker.Position().x, -6.5f, 0.1f);
}

TEST_F(LevelPhysicsTest, ATriggerReportsEnterStayAndExitOnBothSides) {
    std::vector<std::string> atZone, atWalker, atFloor;
    Watch(zone, "Walker", atZone);
    Watch(controller, "Zone", atWalker);
    Watch(controller, "Floor", atFloor);
    Steer({0, 0, 3}, 30);
    // The walker is at z = 1.5 and reaches to 1.8, while the zone begins at 2. At z = 3 it stands
    // inside, and at z = 5 it has left the zone's end at 4.
    EXPECT_THAT(atZone, IsEmpty());
    Steer({0, 0, 3}, 30);
    Step(10);
    EXPECT_THAT(atZone, ElementsAre("enter", "stay"));
    Steer({0, 0, 3}, 40);
    EXPECT_THAT(atZone, ElementsAre("enter", "stay", "exit"));
    EXPECT_EQ(atWalker, atZone);
    // The floor is solid and touched all the time, but it is no trigger, so it gives no events.
    EXPECT_THAT(atFloor, IsEmpty());
}

TEST_F(LevelPhysicsTest, SwitchingOffEndsAContactAndAHandlerMayDestroyEitherSide) {
    std::vector<std::string> events;
    Watch(zone, "Walker", events);
    walker.SetPosition(zone.Owner().Position());
    // The zone is active from the start, so the first round changes nothing and gives enter and
    // stay. Switching it off gives the exit, and switching it on begins a new contact.
    for (const bool active : {true, false, true}) {
        zone.Owner().SetActive(active);
        Step(5);
    }
    // Both sides are destroyed from within the event. The list must not grow after that, not even
    // by an exit.
    zone.OnTriggerStay().Subscribe([&] {
        walker.Destroy();
        zone.Owner().Destroy();
    });
    Step(5);
    EXPECT_THAT(events, ElementsAre("enter", "stay", "exit", "enter", "stay"));
}

TEST_F(LevelPhysicsTest, AnAgentWalksRoundAWallToThePointItself) {
    // The first pass goes round the wall, and the second goes back, setting the destination anew
    // in every frame.
    for (const bool everyFrame : {false, true}) {
        const Vector3 target(everyFrame ? -5 : 5, 0, -0.5f);
        ASSERT_TRUE(agent.SetDestination(target));
        int frames = 0;
        Vector3 before;
        for (; Distance(walker.Position(), target) > 0.02f && frames < 600; ++frames) {
            if (everyFrame)
                agent.SetDestination(target + kRight * 1e-3f * static_cast<float>(frames % 2));
            before = walker.Position();
            Step();
            ASSERT_THAT(OverlapSphere(walker.Position() + kUp, 0.2f, LayerMask::Of({"Walls"})), IsEmpty());
        }
        EXPECT_NEAR(frames, 205, 15) << "some 13 m at 4 m/s";
        EXPECT_LT(Angle(walker.Forward(), walker.Position() - before), 2);
    }
}

TEST_F(LevelPhysicsTest, APathIsCompleteOnlyIfItEndsOnItsTarget) {
    using enum ENavMeshPathStatus;
    // A partial path leads as near as the mesh allows. That goes for places behind walls, in or on
    // furniture, and nearer to a wall than the walker's width lets it stand. Only a target far
    // from any mesh is invalid, and a trigger is no obstacle.
    const std::tuple<const char*, Vector3, ENavMeshPathStatus> cases[]{
        {"behind the wall", {5, 0, 0}, Complete},   {"in a trigger", {-5, 0, 3}, Complete},
        {"in the closed room", {0, 0, 8}, Partial}, {"against the wall", {-0.15f, 0, 0}, Partial},
        {"in the wardrobe", {6, 0, -6}, Partial},   {"on the stool", {-6, 0, -6}, Partial},
        {"far outside", {30, 0, 0}, Invalid}};
    // One path serves all the cases, so each calculation has to replace what the last one left.
    NavMeshPath path;
    for (const auto& [where, target, status] : cases) {
        agent.CalculatePath(target, path);
        EXPECT_EQ(path.status, status) << where;
    }
    // The middle of the wardrobe is 1.5 m from its sides, so a search of 1 m would find only a
    // floor wrongly built inside it.
    EXPECT_FALSE(NavMeshSurface::Current().SamplePosition({6, 0, -6}, 1)) << "the wardrobe is solid";

    agent.SetDestination({-5, 0, 8});
    ASSERT_TRUE(StepUntil([&] { return !agent.HasPath(); }));
    // With a partial path the agent walks to its end and drops it there, just short of the wall's
    // face at z = 5.9.
    EXPECT_NEAR(walker.Position().z, 5.5f, 0.2f);
}

TEST_F(LevelPhysicsTest, AnAgentCopesWithBeingMovedSwitchedOffOrLeftWithoutAMesh) {
    agent.SetDestination({-5, 0, -3});
    // This is 5 cm from the wall's face, nearer than the walker could get by itself, and must
    // still count as on the mesh. The target has the same z, so the way there keeps z at -3.
    walker.SetPosition({-0.15f, 0, -3});
    EXPECT_TRUE(agent.IsOnNavMesh());
    Step(20);
    EXPECT_NEAR(walker.Position().z, -3, 0.01f);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination(kZero));
    // Switching off drops the path, so the agent stands still when it is back on until it gets a
    // new destination.
    agent.SetEnabled(true);
    const Vector3 stopped = walker.Position();
    Step(20);
    EXPECT_EQ(walker.Position(), stopped);

    // Taken out of the level first, the walker outlives it, and only the mesh goes.
    walker.SetParent(nullptr);
    level.Destroy();
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(kZero));
}

} // namespace
} // namespace engine
