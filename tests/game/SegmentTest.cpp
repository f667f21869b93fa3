/*
 * Holds the shipped level segments to their layout rules, then checks that broken floor plans are
 * refused. SegmentNames feeds the parameterised fixture, whose SetUp instantiates one level
 * template and builds its nav mesh; the test bodies then question that level through sphere
 * overlaps, ray casts, walking paths and camera frustums. The camera is made on first use by
 * LookThrough and shared within a test, so what it sees depends on the state asked for last. The
 * floor plan test stands apart: it writes small plans as assets and reads the errors from loading
 * them.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/views/LevelView.h"
#include "support/EngineTest.h"

#include <set>

namespace game {
namespace {

using testing::HasSubstr;

constexpr float kTolerance = 1e-3f;

// Gives 13 names: "tutorial", then three for each of the four level names, such as "camp_2". SetUp
// appends a name to "levels/", and the suite also uses it as the test's name.
std::vector<std::string> SegmentNames() {
    std::vector<std::string> names{"tutorial"};
    for (const char* level : {"cottage", "schoolhouse", "camp", "marsh"})
        for (const int segment : {1, 2, 3})
            names.push_back(fmt::format("{}_{}", level, segment));
    return names;
}

std::string Where(const SceneObject& object) {
    return fmt::format("{} at [{:.1f}, {:.1f}]", object.Name(), object.Position().x, object.Position().z);
}

// An overlap of the sphere with one collider on a listed layer is enough. A tiny radius such as
// 0.01 turns this into a test of whether the point itself is covered.
bool Touches(Vector3 point, float radius, std::initializer_list<std::string_view> layers) {
    return !OverlapSphere(point, radius, LayerMask::Of(layers)).empty();
}

// A path that gets only part of the way counts as a failure. The target is flattened first, so a
// point floating above the floor can still pass; callers that care about height check it
// separately.
bool CanWalk(Vector3 from, Vector3 to) {
    NavMeshPath path;
    NavMeshSurface::Current().CalculatePath(from, Flat(to), path);
    return path.status == ENavMeshPathStatus::Complete;
}

/// The middle of each gap in the walls around a room.
std::vector<Vector3> WaysOut(const Bounds& room) {
    constexpr float kStep = 0.1f;
    // Goes round the rectangle so that neighbouring entries share a side, and repeats the first
    // corner to close the loop.
    const std::array<Vector3, 5> corners{Flat(room.min), Vector3(room.min.x, 0, room.max.z), Flat(room.max),
                                         Vector3(room.max.x, 0, room.min.z), Flat(room.min)};
    // The open gap outlives the loop over the sides, so a gap that runs round a corner is still
    // treated as one.
    std::vector<Vector3> ways, gap;
    for (std::size_t side = 0; side < 4; ++side) {
        // MoveTowards lands exactly on the corner instead of overshooting, which is what lets the
        // inequality end the loop. The corner itself is then probed as the start of the next side.
        for (Vector3 at = corners[side]; at != corners[side + 1]; at = MoveTowards(at, corners[side + 1], kStep)) {
            // Probes are raised by kUp, so what counts is a wall at that height above the floor. A
            // gap is reported once a wall closes it: free from x = 3.0 and blocked again at x =
            // 4.2 gives a way at 3.6. A room without walls therefore has no ways out. The exchange
            // empties the gap while handing over its first point.
            if (!Touches(at + kUp, kStep, {"Walls"}))
                gap.push_back(at);
            else if (!gap.empty())
                ways.push_back(std::exchange(gap, {})[0] / 2.0f + at / 2.0f);
        }
    }
    return ways;
}

class SegmentTest : public tests::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // The nav mesh has to be built here, after the level exists, because CanWalk asks the current
    // surface for paths. If the template has no LevelView, the fatal assertion keeps the test body
    // from running on a null level.
    void SetUp() override {
        level = Instantiate(*LoadTemplate("levels/" + GetParam()))->GetComponent<LevelView>();
        ASSERT_NE(level, nullptr);
        level->LevelNavMeshSurface().BuildNavMesh();
    }

    const SceneObject& Start() const { return *level->PlayerSpawnPoints().at(0); }

    /// Looks through the level's camera for that state, as the game's camera does once it has settled.
    Camera& LookThrough(EGameState state) {
        if (!eye) {
            eye = &CreateObject("Eye").AddComponent<Camera>();
            eye->Owner().AddComponent<CameraBrain>();
        }
        // Raising a counter puts the newest choice above the ones made earlier in the same test,
        // so states can be visited in any order without resetting old priorities. If several views
        // share the state, the last one listed wins.
        for (const Ref<ICameraPositionView>& view : level->CameraPositionViews())
            if (view->State() == state)
                view->GetVirtualCamera()->SetPriority(++priority);
        // Gives the camera time to travel to the chosen view; positions read straight away could
        // still belong to the previous one.
        StepSeconds(2);
        return *eye;
    }
    static Bounds BoundsOf(const RoomCollider& room) { return room.GetRoomColliderData().boxCollider->WorldBounds(); }

    LevelView* level = nullptr;
    Camera* eye = nullptr;
    int priority = 0;
};

// Walking distance is judged from the first player spawn point. The lists must not be empty, as a
// loop over an empty list would pass without checking a thing.
TEST_P(SegmentTest, EverythingCanBeReachedFromTheStart) {
    ASSERT_EQ(level->BotSpawningPoints().size(), 5u);
    for (const LevelPoints* points :
         {&level->PlayerWaitingPoints(), &level->BotSpawningPoints(), &level->HunterSpawnPoints(),
          &level->KeysSpawnPoints(), &level->CoinsSpawnPoints(), &level->DecoysSpawnPoints()}) {
        EXPECT_FALSE(points->empty());
        for (const Ref<SceneObject>& point : *points) {
            EXPECT_TRUE(CanWalk(Start().Position(), point->Position())) << Where(*point);
            // Needed beside CanWalk, which ignores the target's height: a point 1 m up would be
            // reachable there and fail here.
            EXPECT_NEAR(point->Position().y, 0, kTolerance) << Where(*point);
        }
    }
    const Vector3 zone = level->GetBonusReceiverZoneView()->Transform().Position();
    EXPECT_TRUE(CanWalk(Start().Position(), zone));
    // The home pad needs free space around it, yet its own centre has to lie inside a NoDisguise
    // area.
    EXPECT_FALSE(Touches(zone, 1.4f, {"Walls", "Furniture"}));
    EXPECT_TRUE(Touches(zone, 0.01f, {"NoDisguise"}));

    // A trail of coins must not lead onto a decoy or the home pad, and a key must be worth the walk.
    for (const Ref<SceneObject>& coin : level->CoinsSpawnPoints()) {
        EXPECT_GT(Distance(zone, coin->Position()), 1.6f) << Where(*coin);
        for (const Ref<SceneObject>& decoy : level->DecoysSpawnPoints())
            EXPECT_GT(Distance(decoy->Position(), coin->Position()), 1.2f) << Where(*decoy);
    }
    for (const Ref<SceneObject>& key : level->KeysSpawnPoints())
        EXPECT_GT(Distance(key->Position(), zone), 5) << Where(*key);
}

// Room ids must count up from 0 in list order. Paths start at the first bot's spawn point, so a
// room cut off from the rest of the level fails even when its own layout is fine.
TEST_P(SegmentTest, RoomsAreWalledWithTwoWaysOutAndSpaceToHide) {
    const Vector3 firstBot = level->BotSpawningPoints().at(0)->Position();
    EXPECT_THAT(level->RoomColliders().size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
    int nextId = 0;
    Bounds whole;
    for (const Ref<RoomCollider>& room : level->RoomColliders()) {
        SCOPED_TRACE(Where(room->Owner()));
        const Bounds box = BoundsOf(*room);
        whole = whole.Including(box);
        EXPECT_EQ(room->GetRoomColliderData().roomID, nextId++); // One box each, so no two can have the same area.
        EXPECT_NEAR(box.Center().y, 0, kTolerance);
        // World bounds match the local scale for a unit box that is neither tilted nor under a
        // scaled parent. A box turned by 45 degrees would have larger bounds and fail.
        EXPECT_LT(Distance(box.Size(), room->Owner().LocalScale()), kTolerance);

        const std::vector<Vector3> ways = WaysOut(box);
        EXPECT_GE(ways.size(), 2u);
        for (const Vector3& way : ways) {
            // WaysOut knows nothing of what lies beyond a gap. A hole in the outer wall looks like
            // a doorway to it, and the path check is what tells them apart.
            EXPECT_TRUE(CanWalk(firstBot, way)) << "a gap to the outside, or a blocked doorway";
            EXPECT_FALSE(Touches(way, 0.9f, {"Furniture"})) << way.x << ", " << way.z;
            EXPECT_TRUE(Touches(way, 0.01f, {"NoDisguise"}));
        }

        int hidingPlaces = 0; // In square metres.
        // Samples the centres of 1 m squares, starting half a metre in from the corner, so that a
        // count of points is also an area. A side of 9 m gives centres at 0.5 to 8.5, nine in all.
        // The inner loop sets x afresh for each row.
        for (Vector3 at = Flat(box.min + 0.5f); at.z < box.max.z; ++at.z) {
            for (at.x = box.min.x + 0.5f; at.x < box.max.x; ++at.x) {
                if (Touches(at, 0.6f, {"NoDisguise"}))
                    continue;
                // Looks down from above the point for floor at height 0. The hit is tested before
                // its point is read, and a miss ends the test.
                const auto floor = Raycast(at + kUp, -kUp, 2, LayerMask::Of({"Floor"}));
                ASSERT_TRUE(floor && std::abs(floor->point.y) < kTolerance);
                // Adds 1 for a reachable square and 0 otherwise, so free floor shut in behind
                // furniture does not count.
                hidingPlaces += CanWalk(firstBot, at);
            }
        }
        EXPECT_GE(hidingPlaces, 8);
    }
    EXPECT_TRUE(whole.Size().x >= 14 && whole.Size().x <= 26 && whole.Size().z >= 14 && whole.Size().z <= 22);
}

// Covers three things: walls and furniture with their no-spawn zones, the placing of detecting
// cameras, and the framing of the game camera in three states.
TEST_P(SegmentTest, SolidsAreTallAndCamerasFollowTheRules) {
    for (const BoxCollider* box : level->RootObject().GetComponentsInChildren<BoxCollider>()) {
        if (!LayerMask::Of({"Walls", "Furniture"}).Contains(box->Owner().Layer()))
            continue;
        EXPECT_NEAR(box->WorldBounds().max.y, 3, kTolerance) << Where(box->Owner());
        // A solid is paired with its zone by the lowest corner of their bounds, within the
        // tolerance, and the zone has to be a trigger.
        EXPECT_TRUE(std::ranges::any_of(level->NonSpawnableZones(), [&](const Ref<BoxCollider>& zone) {
            return Distance(zone->WorldBounds().min, box->WorldBounds().min) < kTolerance && zone->IsTrigger();
        })) << Where(box->Owner());
    }

    // The comparison works both ways: tutorial and cottage segments must have no detecting
    // cameras, and the remaining ones must have at least one.
    const bool isWatched = GetParam() != "tutorial" && !GetParam().starts_with("cottage");
    EXPECT_EQ(!level->StaticDetectingCamerasPoints().empty(), isWatched);
    for (const Ref<StaticDetectingCameraPoint>& point : level->StaticDetectingCamerasPoints()) {
        const SceneObject& camera = point->Owner();
        EXPECT_NEAR(camera.Position().y, 0.3f, kTolerance);
        EXPECT_NEAR(camera.Forward().y, 0, kTolerance);
        EXPECT_FALSE(Touches(camera.Position(), 0.35f, {"Walls", "Furniture"})) << Where(camera);
        // Besides the clearance around its body, a camera needs 2 m of open view straight ahead,
        // or it would watch a wall.
        EXPECT_FALSE(Raycast(camera.Position(), camera.Forward(), 2, LayerMask::Of({"Walls", "Furniture"})))
            << Where(camera);
        EXPECT_GT(Distance(camera.Position(), level->PlayerWaitingPoints().at(0)->Position()), 5) << Where(camera);
    }

    const Camera& eye = LookThrough(EGameState::Menu);
    // Tests a box standing on the feet instead of a single point, so a partly visible body counts
    // as seen and an unseen one is wholly out of view. The frustum is read at each call, so a
    // later LookThrough changes the answer.
    const auto sees = [&](Vector3 feet) { return eye.GetFrustum().Intersects(Bounds::Around(feet + kUp, {1, 2, 1})); };

    EXPECT_TRUE(sees(Start().Position()));
    // These offsets are in the spawn point's own frame, so they turn with it.
    for (const Vector3& parked : {Vector3(4, 4, 4), Vector3(5, 0, 0), Vector3(-5, 0, 0)})
        EXPECT_FALSE(sees(Start().TransformPoint(parked)));

    LookThrough(EGameState::WaitingForChoiceMode);
    EXPECT_TRUE(sees(level->HunterSpawnPoints().at(0)->Position()));

    LookThrough(EGameState::PlayingHideMode);
    EXPECT_LT(Angle(eye.Owner().Rotation(), Euler(55, 45, 0)), 0.1f);
    EXPECT_NEAR(Distance(eye.Owner().Position(), level->PlayerWaitingPoints().at(0)->Position()), 23, 0.5f);
    EXPECT_FLOAT_EQ(eye.FieldOfView(), 45);
}

/// The box around the points of an object's meshes at rest that pass the filter, in the object's own frame.
Bounds BoundsOfPoints(const SceneObject& object, const std::function<bool(Vector3)>& isIncluded = {}) {
    // Starts empty so that the first accepted point founds the box; starting from a default box
    // could drag the origin in. If no point passes the filter, value() throws.
    std::optional<Bounds> bounds;
    for (const MeshRenderer* part : object.GetComponentsInChildren<MeshRenderer>()) {
        for (const Vertex& vertex : part->GetMesh()->Vertices()) {
            // Goes from the part's frame to the world and back into the object's, so parts with
            // their own offsets and scales end up in one common frame.
            const Vector3 at = object.InverseTransformPoint(part->Owner().TransformPoint(vertex.position));
            if (!isIncluded || isIncluded(at))
                bounds = bounds ? bounds->Including({at, at}) : Bounds{at, at};
        }
    }
    return bounds.value();
}

/// Where a character's head is, ears and crest included, as it stands at rest: all of it from the chin up.
Bounds HeadOf(const SceneObject& character) {
    // Only the height of this corner is used. The filter goes by height alone, so any part of the
    // model at or above the chin counts as head.
    const Vector3 chin = character.Find("Face")->RequireComponent<MeshRenderer>().WorldBounds().min;
    const float chinHeight = character.InverseTransformPoint(chin).y;
    return BoundsOfPoints(character, [chinHeight](Vector3 at) { return at.y >= chinHeight; });
}

// Heights are measured from the item's own origin, over both lists of disguises.
float TallestItem() {
    float tallest = 0;
    for (const char* kind : {"ordinaryItemPrefabs", "campingItemPrefabs"})
        for (const DataNode& item : Use<Assets>().ReadJson("settings/disguises").Find(kind)->Items())
            tallest = std::max(tallest, BoundsOfPoints(*LoadTemplate(item.Find("disguisedObject")->AsString())).max.y);
    return tallest;
}

// For each character, 27 points on and around the head are taken, and the line from the lens
// through each is followed on behind it. Furniture on the way fails the test, and so does floor
// where a disguised item could stand and show.
TEST_P(SegmentTest, InTheMenuNothingStandsRightBehindTheHeadOfAnyCharacter) {
    // Metres: a margin around the head, how far behind the character is right behind, and a step along a sightline.
    constexpr float kMargin = 0.15f, kRightBehind = 4, kStep = 0.1f;
    // Static, so the meshes of all the items are measured once and the result serves the other
    // segments too.
    static const float itemHeight = TallestItem();
    const Vector3 lens = LookThrough(EGameState::Menu).Owner().Position();
    for (const DataNode& character : Use<Assets>().ReadJson("settings/bots").Find("subViews")->Items()) {
        const std::string name = character.Find("HidingBotSubviewPrefab")->AsString();
        SceneObject& model = *Instantiate(*LoadTemplate(name), Start().Position(), Start().Rotation());
        const Bounds head = HeadOf(model);
        model.Destroy();

        // Follows sightlines past the head, through its corners, edges and middle, until they meet the floor. The
        // character faces the camera, so its own frame is the camera's.
        std::set<std::string> behind;
        // The margin widens the box on its sides and top but not at the chin, below which the
        // character's own body begins.
        for (const float x : {head.min.x - kMargin, head.Center().x, head.max.x + kMargin})
            for (const float y : {head.min.y, head.Center().y, head.max.y + kMargin})
                for (const float z : {head.min.z - kMargin, head.Center().z, head.max.z + kMargin}) {
                    const Vector3 past = Start().TransformPoint({x, y, z});
                    const Vector3 way = Normalized(past - lens);
                    // The walls are the backdrop: what stands beyond one is seen over it, well away.
                    float reach = std::min(past.y / -way.y, kRightBehind / Length(Flat(way)));
                    // Has to come before the furniture cast, which uses the shortened reach and so
                    // ignores what stands behind the wall.
                    if (const auto wall = Raycast(past, way, reach, LayerMask::Of({"Walls"})))
                        reach = wall->distance;
                    if (const auto hit = Raycast(past, way, reach, LayerMask::Of({"Furniture"})))
                        behind.insert(Where(hit->collider->Owner()));
                    for (float along = 0; along < reach; along += kStep) {
                        const Vector3 seen = past + way * along;
                        // Higher samples pass over the tallest item. Lower ones matter if the
                        // floor beneath them is free of NoDisguise areas. Places are rounded to
                        // whole metres, so neighbouring samples merge into one entry of the set.
                        if (seen.y < itemHeight && !Touches(Flat(seen), 0.01f, {"NoDisguise"}))
                            behind.insert(fmt::format("room for an item at [{:.0f}, {:.0f}]", seen.x, seen.z));
                    }
                }
        EXPECT_THAT(behind, testing::IsEmpty()) << name;
    }
}

// The generator uses the segment name as the test name, which GoogleTest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, SegmentTest, testing::ValuesIn(SegmentNames()),
                         [](const auto& each) { return each.param; });

using FloorPlanTest = tests::EngineTest;

// Each row splices one list into an otherwise plain plan and names a piece of the expected error.
// Some rows sit on either side of a limit: a turn of -600 loads, while 721 and -721 are refused.
TEST_F(FloorPlanTest, AMistakeInAPlanIsRefusedWithItsFile) {
    // With no complaint, the plan loads.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("furniture": [["throne", 1, 1]])", "throne"},
        {R"("furniture": [["sofa", 1]])", "[piece, x, z]"},
        {R"("walls": [{"piece": "wall_blue", "path": [[0, 0], [9, 0]]}], "doorways": [[1, 0]])", "doorway at [1, 0]"},
        {R"("furniture": [["sofa", 501, 1]])", "furniture[0][1]: expected a number at least -500 and up to 500"},
        {R"("furniture": [["sofa", 1, 1, -600]])", ""},
        {R"("furniture": [["sofa", 1, 1, 721]])", "furniture[0][3]: expected a number at least -720 and up to 720"},
        {R"("surroundings": [["sofa", 1, 1, -721]])", "surroundings[0][3]: expected a number at least -720"},
        {R"("ponds": [[4, 4, 3, 2]])", ""},
        {R"("ponds": [[4, 4, 0, 2]])", "ponds[0][2]: expected a number above 0 and up to 500"},
        {R"("ponds": [[4, 4, 3, -2]])", "ponds[0][3]: expected a number above 0"},
        {R"("ponds": [[-501, 4, 3, 2]])", "ponds[0][0]: expected a number at least -500"},
    };
    int count = 0;
    for (const auto& [lists, complaint] : mistakes) {
        // A fresh path per row, levels/bad_1 onwards, lets the check below prove that the error
        // names the right file.
        const std::string path = fmt::format("levels/bad_{}", ++count);
        WriteAsset(path + ".json",
                   R"({"Scenery": {"theme": "levels/themes/cottage", "rooms": [["oak", 0, 0, 9, 9]], )" + lists + "}}");
        const std::string error = tests::ErrorOf([&] { LoadTemplate(path); });
        if (complaint.empty())
            EXPECT_EQ(error, "") << lists;
        else
            EXPECT_THAT(error, testing::AllOf(HasSubstr(path), HasSubstr(complaint)));
    }
}

} // namespace
} // namespace game
