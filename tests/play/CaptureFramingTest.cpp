#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/MergedGeometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/ColliderExtensions.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/views/HunterView.h"
#include "game/views/PlayerView.h"
#include "support/HideMatchTest.h"

#include <map>
#include <set>

namespace tests {
namespace {

using namespace game;
using enum EGameState;

constexpr int kCapturesPerSegment = 20;
constexpr float kBodyMiddle = 0.6f; // Metres above the feet: the middle of the player's body.
constexpr float kBodyRadius = 0.35f; // Nothing solid comes nearer to the middle than this.
constexpr float kCameraReach = 7; // Metres from which the heron's camera spots the player.
constexpr float kArmsLength = 1.4f; // Metres from which he catches by hand.
constexpr float kNearest = 0.8f; // Metres between the heron and the player, at least.
constexpr float kAimed = 15; // Degrees between where the lens looks and the body, at most.
constexpr float kWallNear = 1; // Metres: most captures are taken this close to a wall or furniture.
constexpr float kDrawnBeyondSolid = 0.1f; // Metres by which the look of a wall or piece of furniture may overhang it.
constexpr int kAroundMiddle = 4; // Pixels either way from where the middle of the body is drawn.
constexpr float kLeastOfPhoto = 0.08f; // The least share of his portrait that the player takes up, from afar.
constexpr float kLeastAroundMiddle = 0.5f; // Round the middle of his body, most of what shows is the player himself.

LayerMask Solids() {
    return LayerMask::Of({"Walls", "Furniture"});
}

/// Captures of the player in all sorts of places on each segment, spotted from afar and caught by hand.
class CaptureFraming : public HideMatchTest {
protected:
    /// The first match of that level and segment, or of the tutorial.
    void Start(std::optional<std::pair<int, int>> level) {
        if (level)
            StartAtLevel(level->first, level->second);
        // With a display, so that everything that the photo could show is built.
        PlayPastTheBubblesUntil(PlayingHideMode, /*render=*/true);
    }

    /// A place on the walkable floor where a body fits, near `around` and, if `nearSolid`, beside a wall or furniture.
    static std::optional<Vector3> PlaceToStand(Vector2 around, float within, bool nearSolid) {
        const Vector3 guess = Vector3(around.x, 0, around.y) +
                              DirectionOfYaw(Random().Range(0.0f, 360.0f)) * Random().Range(0.0f, within);
        auto place = NavMeshSurface::Current().SamplePosition(guess, 0.2f);
        const auto isWithin = [&](float distance) {
            return !OverlapSphere(*place + kUp * kBodyMiddle, distance, Solids()).empty();
        };
        if (place && !isWithin(kBodyRadius) && (!nearSolid || isWithin(kWallNear)))
            return place;
        return std::nullopt;
    }

    /// Whether the whole of the line is clear of walls and furniture, and of what overhangs them.
    static bool IsClear(Vector3 from, Vector3 to) {
        return !SphereCast(from, kDrawnBeyondSolid, to - from, Distance(from, to), Solids()) &&
               !SphereCast(to, kDrawnBeyondSolid, from - to, Distance(from, to), Solids());
    }

    /// The player anywhere, and the heron near enough to catch and spotting the player.
    void PoseAtRandom(bool byHand, bool playerNearSolid, bool heronNearSolid) {
        for (;;) {
            const auto feet =
                PlaceToStand({Random().Range(-4.0f, 32.0f), Random().Range(-4.0f, 32.0f)}, 0, playerNearSolid);
            const auto heron =
                feet ? PlaceToStand(Flat(*feet), byHand ? kArmsLength : kCameraReach, heronNearSolid) : std::nullopt;
            if (heron && Distance(*heron, *feet) > kNearest && Pose(*feet, *heron))
                return;
        }
    }

    /// Whether the heron's camera spots the player from there, as it does in play: it sees a corner of the body's box.
    bool Pose(Vector3 feet, Vector3 heron) {
        SceneObject& player = Player().View()->Transform();
        player.SetPosition(feet);
        Hunter().View()->Transform().SetPosition(heron);
        Hunter().View()->Transform().SetRotation(LookRotation(Flat(feet - heron)));
        const Vector3 origin = Camera().Transform().Position();
        return std::ranges::any_of(
            ColliderExtensions::GetColliderVertexPositions(player.RequireComponent<CharacterController>(), player),
            [&](Vector3 corner) { return !Raycast(origin, corner - origin, Distance(origin, feet), Solids()); });
    }

    /// Takes the picture, and says what is wrong with where it was taken from.
    std::optional<std::string> Capture() {
        Player().SetPlayerHasBeenScreenshoted(false);
        photo = Camera().TakeScreenshot(Player());
        const Vector3 lens = Lens();
        const Vector3 looks = Camera().CameraForScreenshot().Owner().Forward();
        lensDistances.push_back(Distance(lens, Body()));
        const std::vector<std::string> inTheWay = DrawnInTheWay();
        for (const std::string& name : std::set(inTheWay.begin(), inTheWay.end()))
            ++capturesHiddenBy[name];
        const Shown shown = PlayerShown();
        if (IsClear(lens, Body()) && Angle(looks, Body() - lens) < kAimed && inTheWay.empty() &&
            shown.ofPhoto >= kLeastOfPhoto && shown.aroundMiddle >= kLeastAroundMiddle)
            return std::nullopt;
        return fmt::format("feet {} {}, heron {} {}, lens {} {} {}, in the way: {}; the player shows in {:.0f}% of the "
                           "photo and {:.0f}% round the middle of his body",
                           PlayerPosition().x, PlayerPosition().z, HunterPosition().x, HunterPosition().z, lens.x,
                           lens.y, lens.z, fmt::join(inTheWay, ", "), 100 * shown.ofPhoto, 100 * shown.aroundMiddle);
    }

    /// Shares of the photo's pixels that show the caught player.
    struct Shown {
        float ofPhoto = 0;
        float aroundMiddle = 0; ///< Of those round where the middle of his body is drawn.
    };

    /// The pixels that change when the photo is taken again with the player not drawn show him, or his shadow.
    Shown PlayerShown() const {
        std::vector<MeshRenderer*> drawn = Player().View()->Transform().GetComponentsInChildren<MeshRenderer>();
        std::erase_if(drawn, [](const MeshRenderer* renderer) { return !renderer->IsEnabled(); });
        const auto drawPlayer = [&](bool isDrawn) {
            for (MeshRenderer* renderer : drawn)
                renderer->SetEnabled(isDrawn);
            Camera().CameraForScreenshot().Render();
            return ReadPixels(*photo);
        };
        const Bitmap without = drawPlayer(false);
        const Bitmap with = drawPlayer(true);
        const auto shareChanged = [&](Vector2Int from, Vector2Int to) {
            from = glm::max(from, Vector2Int(0));
            to = glm::min(to, Vector2Int(with.width, with.height));
            int changed = 0;
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x) {
                    const auto at = with.pixels.begin() + 4 * (y * with.width + x);
                    changed += !std::equal(at, at + 4, without.pixels.begin() + (at - with.pixels.begin()));
                }
            const int pixels = std::max(to.x - from.x, 0) * std::max(to.y - from.y, 0);
            return pixels ? static_cast<float>(changed) / static_cast<float>(pixels) : 0;
        };
        const Vector2Int middle(Vector2(Camera().CameraForScreenshot().WorldToScreen(Body())));
        return {shareChanged({0, 0}, {with.width, with.height}),
                shareChanged(middle - kAroundMiddle, middle + kAroundMiddle + 1)};
    }

    /// What the photo draws, other than the caught player, on the way from the lens to the body. The level's fixed
    /// scenery is drawn in large merged patches, so its pieces are looked at one by one instead.
    std::vector<std::string> DrawnInTheWay() const {
        const engine::Camera& camera = Camera().CameraForScreenshot();
        const Frustum seen = camera.GetFrustum();
        const auto isInTheWay = [&](const MeshRenderer& renderer) {
            return renderer.HasTriangles() && renderer.WorldBounds().MeetsLine(Lens(), Body());
        };
        std::vector<std::string> found;
        for (const MeshRenderer* renderer : Use<Graphics>().Running<MeshRenderer>()) {
            const SceneObject& object = renderer->Owner();
            const Bounds bounds = renderer->WorldBounds();
            if (object.GetComponentInParents<MergedGeometry>() || object.IsInside(Player().View()->Transform()) ||
                !camera.Mask().Contains(object.Layer()) || camera.LeavesOut(object, bounds) || !seen.Intersects(bounds))
                continue;
            if (isInTheWay(*renderer))
                found.push_back(NameOf(object));
        }
        // A plant that the player stands in has its box round the body, and is not in front of it.
        for (const MergedGeometry* scenery : Use<Scenes>().FindAll<MergedGeometry>())
            for (const MeshRenderer* piece : scenery->Owner().GetComponentsInChildren<MeshRenderer>())
                if (piece->Owner().Name() != "Merged" && !piece->WorldBounds().Contains(Body()) && isInTheWay(*piece))
                    found.push_back("scenery " + NameOf(piece->Owner()));
        return found;
    }

    /// Its name and those of its two nearest forebears, which say what it belongs to.
    static std::string NameOf(const SceneObject& object) {
        std::string name = object.Name();
        const SceneObject* forebear = object.Parent();
        for (int generation = 0; forebear && generation < 2; ++generation, forebear = forebear->Parent())
            name = fmt::format("{}/{}", forebear->Name(), name);
        return name;
    }

    /// Puts a friend, caged or walking, on the floor under the middle of the line from the lens to the body.
    void PutFriendInTheWay(bool caged) {
        IHidingBotModel& bot = *Resolve<IHidingBotDataHolder>().HidingBotModels().front();
        bot.View()->ActivateCage(caged);
        bot.View()->Transform().SetPosition(Flat(Lerp(Lens(), Body(), 0.5f)));
    }

    Vector3 Lens() const { return Camera().CameraForScreenshot().Owner().Position(); }

    DetectionCameraView& Camera() const { return Hunter().View()->GetDetectionCameraView(); }
    Vector3 Body() const { return PlayerPosition() + kUp * kBodyMiddle; }

    std::vector<float> lensDistances;
    std::map<std::string, int> capturesHiddenBy;
    std::shared_ptr<RenderTexture> photo;
};

TEST_F(CaptureFraming, EachPhotoShowsTheCaughtPlayerWithNothingDrawnBeforeHimOnAnySegment) {
    // Doorways, where a portrait from the heron's side would be taken from behind a wall or a post.
    struct Doorway {
        std::string segment;
        Vector3 feet, heron;
    };
    const std::vector<Doorway> doorways{
        {"schoolhouse_2", {10.2f, 0, 14.07f}, {9.27f, 0, 15.17f}},
        {"schoolhouse_2", {10.71f, 0, 15}, {9.35f, 0, 15.1f}},
        {"schoolhouse_2", {10.52f, 0, 13.23f}, {8.6f, 0, 12.05f}},
        {"schoolhouse_2", {9.48f, 0, 13.4f}, {10.7f, 0, 15.94f}},
    };
    std::vector<std::optional<std::pair<int, int>>> matches{std::nullopt};
    for (int level = 1; level <= 4; ++level)
        for (int segment = 0; segment < 3; ++segment)
            matches.emplace_back(std::pair(level, segment));

    std::set<std::string> segments;
    for (const auto& level : matches) {
        Start(level);
        const std::string segment = playtest::World(*game).Segment();
        segments.insert(segment);
        for (const Doorway& doorway : doorways) {
            if (doorway.segment != segment)
                continue;
            ASSERT_TRUE(Pose(doorway.feet, doorway.heron)) << segment << ": the heron cannot see the doorway";
            const auto fault = Capture();
            EXPECT_FALSE(fault) << segment << " doorway: " << *fault;
            if (TakesShots())
                SavePhoto(fmt::format("photo_{}_doorway_{}", segment, lensDistances.size()), photo.get());
        }
        for (int capture = 0; capture < kCapturesPerSegment; ++capture) {
            PoseAtRandom(/*byHand=*/capture % 2 == 0, /*playerNearSolid=*/capture % 4 != 0,
                         /*heronNearSolid=*/capture % 3 != 0);
            const auto fault = Capture();
            EXPECT_FALSE(fault) << segment << " capture " << capture << ": " << *fault;
            if (TakesShots() && capture < 2)
                SavePhoto(fmt::format("photo_{}_{}", segment, capture), photo.get());
            if (capture < 2) {
                PutFriendInTheWay(/*caged=*/capture == 0);
                const auto hidden = Capture();
                EXPECT_FALSE(hidden) << segment << " capture " << capture << " with a friend in the way: " << *hidden;
                if (TakesShots())
                    SavePhoto(fmt::format("photo_{}_{}_friend", segment, capture), photo.get());
            }
        }
    }
    EXPECT_EQ(segments.size(), matches.size());
    EXPECT_GE(lensDistances.size(), 200u);
    std::ranges::sort(lensDistances);
    std::cout << lensDistances.size() << " captures on " << segments.size() << " segments; lens distances: least "
              << lensDistances.front() << " m, median " << lensDistances[lensDistances.size() / 2] << " m\n";
    for (const auto& [name, captures] : capturesHiddenBy)
        std::cout << name << " stood in the way in " << captures << " captures\n";
}

} // namespace
} // namespace tests
