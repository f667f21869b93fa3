/*
 * Spawns shipped templates on a bare floor, drives them through their models and views, and runs
 * simulated frames to check states, timings, sounds and clean-up. The fixture's level object
 * parents what Spawn makes and carries the nav mesh, while the clip names played are gathered in
 * one shared list that the sound checks read. Most tests act, step a set number of frames or
 * seconds, then compare, so the step counts are part of what is tested.
 */
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "game/settings/PurchasesDatabase.h"
#include "game/views/ArrowPointerView.h"
#include "game/views/Billboard.h"
#include "game/views/CoinView.h"
#include "support/EngineTest.h"

#include <set>

namespace tests {
namespace {

using namespace game;
using engine::Ref;
using enum EPlayerViewState;

// Motion for one frame. At 60 frames a second it makes a speed of 3, which the animator test
// expects.
constexpr Vector3 kStride{0.05f, 0, 0};

/// The shipped templates on a bare floor.
class ViewsTest : public EngineTest {
protected:
    // The floor box is 1 high and centred at -0.5, which puts its top at height 0. The nav mesh is
    // built after the floor has its collider, so that there is something to walk on.
    ViewsTest() {
        level.AddComponent<LevelView>();
        SceneObject& floor = level.AddChild("Floor");
        floor.SetLayer(LayerNamed("Floor"));
        floor.SetLocalPose({0, -0.5f, 0}, kNoRotation, {30, 1, 30});
        floor.AddComponent<BoxCollider>();
        level.AddComponent<NavMeshSurface>().BuildNavMesh();
        Use<Audio>().OnPlayed().Subscribe([this](const auto& clip) { heard.emplace_back(clip); }).AddTo(level);
    }

    template <class T>
    static Ref<T> Template(const std::string& name) {
        return LoadTemplate("templates/" + name)->RequireComponent<T>();
    }
    // Parenting to the level means that destroying the level takes the spawned object with it.
    template <class T>
    T& Spawn(const std::string& name, Vector3 position = kZero) {
        return *Instantiate(Template<T>(name), position, kNoRotation, &level);
    }
    static Ref<CharacterSubview> Character(const Component& body, const std::string& name = "orvik") {
        return Instantiate(Template<CharacterSubview>("characters/" + name), &body.Owner());
    }

    // The body gets its character before the model gets the view, so the model is never joined to
    // a view without a subview.
    PlayerView& SpawnPlayer() {
        auto& view = Spawn<PlayerView>("player");
        view.ConfigureSubView(Character(view));
        player.SetView(view);
        return view;
    }
    PlayerView& SpawnDisguisedPlayer() {
        PlayerView& view = SpawnPlayer();
        view.ConfigureDisguising(Template<DisguisingItemView>("items/box"), true);
        // The view subscribes before the model's value changes, and the following 0.6 s give the
        // change into the item time to play out before a test starts.
        view.SubscribeOnDisguising(player);
        player.IsDisguised().SetValue(true);
        StepSeconds(0.6f);
        return view;
    }
    /// As the joystick does: the same motion in every frame.
    void Steer(Vector3 motion, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player.MoveByMotion(motion);
            Step();
        }
    }
    // Matches part of a name, so "coin" also counts a clip called "zorbel_coin".
    std::ptrdiff_t TimesHeard(std::string_view clip) const {
        return std::ranges::count_if(heard, [&](const std::string& each) { return each.find(clip) != each.npos; });
    }

    // Set up before the constructor's body runs, which is why that body can already fill the
    // level.
    SceneObject& level = CreateObject("Level");
    PlayerModel player;
    std::vector<std::string> heard;
};

// The rows form one continuous run, each starting from the state the last one left, which is why a
// mismatch stops the test. At 60 frames a second, growing is still going on after 13 frames and
// done by 16, about a quarter of a second. Shrinking is still going on after 28 and done by 31,
// about half a second. A start broken off after 5 frames keeps the name TransitionToMoving while
// it shrinks.
TEST_F(ViewsTest, DisguisedPlayerGoesThroughTheMovingStates) {
    const PlayerView& view = SpawnDisguisedPlayer();
    struct Row {
        const char* what;
        Vector3 motion;
        int frames;
        EPlayerViewState state;
    };
    for (const Row& row : std::initializer_list<Row>{
             {"setting off", kStride, 13, TransitionToMoving},
             {"half grown", kStride, 3, Moving},
             {"stopping", kZero, 28, TransitionToStatic},
             {"shrunk", kZero, 3, Static},
             {"a false start", kStride, 5, TransitionToMoving},
             {"keeps its name while shrinking", kZero, 28, TransitionToMoving},
             {"and never gets to Moving", kZero, 3, Static},
             {"walking again", kStride, 40, Moving},
             {"a short stop", kZero, 5, TransitionToStatic},
             {"ends its shrink at once", kStride, 1, Static},
             {"and sets off again", kStride, 1, TransitionToMoving},
             {"a quarter of a second later", kStride, 14, Moving},
         }) {
        Steer(row.motion, row.frames);
        ASSERT_EQ(view.MovingState(), row.state) << row.what;
    }
}

TEST_F(ViewsTest, DisguiseRidesOnTheLegsAndSettlesBackOnTheFloor) {
    const PlayerView& view = SpawnDisguisedPlayer();
    const SceneObject& item = *view.DisguisedComponentTransform();
    // Taken before the first step, as the full size at rest that later sizes are compared with.
    const Vector3 size = view.DisguisedComponentCollider()->Size();
    for (const int frames : {37, 44, 51}) { // Each stop catches the bob at another height.
        Steer(kStride, frames);
        // While walking, the item hangs from a bone of the character, its collider is halved and
        // the character's ModelsBottom is hidden.
        EXPECT_EQ(item.Parent(), &view.Subview()->PartsComponent().BoneForDisguisedObject());
        EXPECT_FALSE(view.Subview()->ModelsBottom().IsActive());
        EXPECT_EQ(view.DisguisedComponentCollider()->Size(), size / 2.0f);

        // Long enough for the shrink, which the moving states test finds finished after 31 frames.
        Steer(kZero, 32);
        EXPECT_NEAR(Distance(view.GetDisguisedItemMeshRenderer().Owner().Position(), view.Transform().Position()), 0,
                    1e-3f);
        EXPECT_EQ(view.DisguisedComponentCollider()->Size(), size);
    }
}

TEST_F(ViewsTest, HoldThatEndsDuringAShrinkLetsItFinish) {
    PlayerView& view = SpawnDisguisedPlayer();
    // Takes effect at once: the state is read with no frame in between.
    view.ForceToMovingState(true);
    EXPECT_EQ(view.MovingState(), Moving);
    Steer(kZero, 5);
    view.ForceToMovingState(false);
    // No motion is sent during this half second, so the shrink has to finish from frames alone.
    StepSeconds(0.5f);
    EXPECT_EQ(view.MovingState(), Static);
}

TEST_F(ViewsTest, SpeedIsZeroWhileTimeStandsStill) {
    const PlayerView& view = SpawnPlayer();
    const Animator& animator = view.Subview()->GetMovingAnimationComponent().GetAnimator();
    Steer(kStride, 2);
    EXPECT_NEAR(animator.GetFloat("Speed"), 3, 1e-3f);
    // With time stopped, dividing a distance of 0 by a frame time of 0 would give NaN. NaN is
    // unequal to 0, so the exact comparison below would catch it.
    SetTimeScale(0);
    Steer(kZero, 2);
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
}

// The second target is set from inside the arrival callback of the first. If the view finished its
// own arrival handling afterwards and stopped the walk, the bot would stay at the first point and
// arrivals would remain 1.
TEST_F(ViewsTest, BotSentOnFromItsArrivalKeepsWalking) {
    auto& view = Spawn<HidingBotView>("bot");
    view.ConfigureSubview(Character(view, "yelsa"));
    HidingBotModel bot(view);
    int arrivals = 0;
    view.OnMovingComplete()
        .Subscribe([&] {
            if (++arrivals == 1)
                bot.DesiredPosition().SetValue({3, 0, 3});
        })
        .AddTo(view);
    // Set before the view subscribes, so the subscription has to act on the value already held and
    // not just on later changes.
    bot.DesiredPosition().SetValue({3, 0, 0});
    view.SubscribeOnChangeDesiredPosition(bot);

    StepSeconds(4);
    EXPECT_EQ(arrivals, 2);
    // Two legs of 3 m have to fit into the 4 s.
    EXPECT_LE(Distance(view.Transform().Position(), Vector3(3, 0, 3)), 0.3f);
}

TEST_F(ViewsTest, ThrowKeepsItsTimelineAndLeavesNothingOutsideTheLevel) {
    PlayerView& caught = SpawnDisguisedPlayer();
    auto& hunter = Spawn<HunterView>("hunter", {-1, 0, 0});
    // Taken off the player first, so the throw works on an item that belongs to the level.
    SceneObject& item = *caught.UnparentAndGetDisguisedItemTransform();
    caught.UnparentVFXAndPlayPuff();
    EXPECT_EQ(item.Parent(), &level);

    const double start = Now();
    double pickedAt = 0, thrownAt = 0;
    hunter.ThrowItemAway(item, [&] { pickedAt = Now() - start; }, [&] { thrownAt = Now() - start; });
    // Together with the next call this makes 120 frames, or 2 s. That falls between the pick-up at
    // 1.5 s and the throw at 2.3 s, so the item must be in the hand now.
    Steer(kStride, 1); // A finger that is still down must not take the item back.
    Steer(kZero, 119);
    // The hunter stands at x = -1 and the item at the origin, so facing it means a yaw of 90.
    EXPECT_NEAR(Yaw(hunter.Transform().Forward()), 90, 0.1f);
    EXPECT_EQ(item.Parent()->Name(), "HandR");
    EXPECT_EQ(item.LocalPosition(), kZero);

    ASSERT_TRUE(StepUntil([&] { return !item.IsActive(); }));
    EXPECT_NEAR(pickedAt, 1.5, 0.02);
    EXPECT_NEAR(thrownAt, 2.3, 0.02);
    EXPECT_NEAR(Now() - start, 3.3, 0.02);
    // The item ends 3 m behind the hunter and 2 m below the floor, one second after the throw, and
    // is switched off.
    EXPECT_NEAR(Distance(item.Position(), Vector3(-4, -2, 0)), 0, 0.1f);
    // The level must be the sole root object left; a helper or effect dropped at the top of the
    // scene would raise the count.
    EXPECT_EQ(level.GetScene().RootObjects().size(), 1u);
}

TEST_F(ViewsTest, EveryCharacterWearsOneHatAtATimeAndItsOwnOutfits) {
    LoadAsset<CustomizationDatabase>("settings/customization")->Init();
    const auto purchases = LoadAsset<PurchasesDatabase>("settings/purchases");
    auto& view = Spawn<PlayerView>("player");
    // Indexed by the enum's value, so the order here has to follow ECharacterType.
    const std::array names{"orvik", "dovrin", "yelsa", "rusko", "wendal", "zorbel"};
    for (const ECharacterType type : EnumValues<ECharacterType>()) {
        const std::string name = names[static_cast<int>(type)];
        view.ConfigureSubView(Character(view, name));
        // A reference to the live list of children, so the checks below see hats come and go.
        const auto& hats = view.Subview()->Owner().Find("Hat")->Children();
        // Three changes without a frame between them. Just the last, the crown, may be left once a
        // frame has run.
        for (const std::int16_t id : {1, 2, 12})
            view.OnChangedCostume({.id = id});
        Step();
        ASSERT_EQ(hats.size(), 1u) << name;
        EXPECT_EQ(hats.front()->Name(), LoadTemplate("models/hats/crown.glb")->Name());
        // An ID with no hat must clear the head instead of keeping the previous hat.
        view.OnChangedCostume({.id = 99});
        Step();
        EXPECT_TRUE(hats.empty());

        const MeshRenderer& top = view.Subview()->CharacterDonutCostumeHandler().Top();
        view.OnChangedDonutCostume(purchases->GetCostumeData(type, EDonatCostumeType::Marshcoat));
        const Ref<SceneObject> outfit = LoadTemplate(fmt::format("models/cast/{}_marshcoat.glb", name));
        EXPECT_EQ(top.GetMesh(), outfit->Find("Body")->RequireComponent<MeshRenderer>().GetMesh());
    }
}

TEST_F(ViewsTest, ListedOffsetMovesOnlyItsOwnHat) {
    // Written before the database and the player are loaded, so that whichever of them reads the
    // offsets finds these.
    WriteAsset("settings/hat_offsets.json", R"({"characterDatas": [
        {"CharacterType": "Orvik", "CostumeID": 2, "DefaultData": {"Position": [0, 0.5, 0]}}]})");
    LoadAsset<CustomizationDatabase>("settings/customization")->Init();
    PlayerView& view = SpawnPlayer();
    std::vector<float> heights;
    view.Subview()
        ->GetCharacterCostumeHandler()
        .OnHatChanged()
        .Subscribe([&](const Ref<SceneObject>& hat) { heights.push_back(hat->LocalPosition().y); })
        .AddTo(view);
    for (const std::int16_t id : {2, 2, 3})
        view.OnChangedCostume({.id = id});
    // Three requests but two events: asking for hat 2 again changes nothing. Hat 2 gets its listed
    // 0.5, and hat 3, which has no entry, sits at 0.
    EXPECT_EQ(heights, (std::vector{0.5f, 0.0f}));
}

TEST_F(ViewsTest, EveryIdleHasItsFaces) {
    PlayerView& view = SpawnPlayer();
    const Material& face = view.Subview()->Owner().Find("Face")->RequireComponent<MeshRenderer>().GetMaterial();
    std::set<const Texture*> shown;
    for (int id = 0; id <= 9; ++id) {
        ASSERT_TRUE(view.TryPlaySpecialIdleAnimation(id));
        // Runs 3 s per idle and notes the face texture after each frame, so faces shown briefly
        // are counted as well. The set keeps each texture once however often it returns.
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            shown.insert(face.texture.get());
        }
    }
    EXPECT_GE(shown.size(), 8u);
    for (const std::string& line : LogLines())
        EXPECT_FALSE(line.starts_with("cant find data")) << line;
}

TEST_F(ViewsTest, VoiceNeverRepeatsALineAndSomeCharactersHaveNone) {
    auto& voice = SpawnPlayer().GetPlayerSoundControllerComponent();
    for (int coin = 0; coin < 40; ++coin) {
        voice.PlayOnCoinCollected(ECharacterType::Yelsa);
        voice.PlayOnCoinCollected(ECharacterType::Zorbel);
    }
    // Some of the 40 coins must pass in silence, and the exact number is left open. All clips
    // heard must be Zorbel's, so Yelsa's calls play nothing, and no clip may follow itself.
    EXPECT_GT(heard.size(), 10u);
    EXPECT_LT(heard.size(), 40u);
    EXPECT_EQ(TimesHeard("zorbel_coin"), std::ssize(heard));
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
}

TEST_F(ViewsTest, MusicPlaysEveryTrackBeforeAnyAgain) {
    Spawn<AudioSource>("music_player");
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 4; }, 20000));
    // Four clips with three different names, the fourth equal to the first, mean that the first
    // three all differ.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 3u);
    EXPECT_EQ(heard.front(), heard.back());
}

TEST_F(ViewsTest, OnlyThePlayerCollectsACoinWhichThenChimesAndGoes) {
    // A Ref turns false once its object is destroyed, which the last check relies on.
    const Ref coin(&Spawn<CoinView>("coin"));
    int collected = 0;
    coin->OnCollected().Subscribe([&] { ++collected; }).AddTo(level);
    // Bot, hunter and coin all stand at the origin, so the contact is real and must be ignored for
    // these two.
    Spawn<HidingBotView>("bot");
    Spawn<HunterView>("hunter");
    Step(5);
    EXPECT_EQ(collected, 0);
    SpawnPlayer();
    Step(5);
    EXPECT_EQ(collected, 1);

    coin->PlayFadeAnimationAndSFX();
    // The chime falls between 0.55 s and 1.25 s after the call. The coin still exists at 1.25 s
    // and is gone by 1.35 s.
    StepSeconds(0.55f);
    EXPECT_EQ(TimesHeard("coin"), 0);
    StepSeconds(0.7f);
    EXPECT_EQ(TimesHeard("coin"), 1);
    EXPECT_TRUE(coin);
    StepSeconds(0.1f);
    EXPECT_FALSE(coin);
}

TEST_F(ViewsTest, SpinningArrowBobsCloserAndEachCallAddsASpin) {
    auto& arrow = Spawn<ArrowPointerView>("arrow");
    const SceneObject& mesh = *arrow.Owner().Find("Mesh");
    arrow.PlayRotation();
    arrow.PlayRotation();
    StepSeconds(0.45f);
    // 2 x 100 x 0.45 = 90 degrees. If the second call replaced the first instead of adding to it,
    // the angle would be 45.
    EXPECT_NEAR(EulerAngles(arrow.Owner().LocalRotation()).z, 90, 2); // Two spins of 100 degrees a second.
    StepSeconds(0.55f);
    EXPECT_NEAR(mesh.LocalPosition().z, 0.5f, 0.01f);
}

TEST_F(ViewsTest, CameraSweepsBlinksAndKeepsItsPictureBeyondTheLevel) {
    auto& camera = Spawn<DetectionCameraView>("static_camera", {0, 0.3f, -3});
    // A full sweep takes 4 s and spans 90 degrees, so the yaw is checked once a second: -45, 0,
    // 45, 0 and round again. The first check comes before any frame, so the camera has to start at
    // -45 straight away.
    camera.StartRotationAnimation(4, 90);
    for (const float yaw : {-45, 0, 45, 0, -45, 0}) {
        EXPECT_NEAR(Yaw(camera.Transform().Forward()), yaw, 0.1f);
        Step(60);
    }

    camera.ChangeMaterialColor(kRed.WithAlpha(0.5f));
    camera.PlayBlinkingVFXAndSFX();
    StepSeconds(0.65f);
    // The blink changes the opacity, from 0.5 to 0.8 at this moment, and leaves the colour as it
    // was.
    EXPECT_EQ(camera.MeshFilter().GetMaterial().color, kRed.WithAlpha(0.8f));

    SpawnPlayer();
    // The weak pointer does not keep the picture alive, so if it has not expired after the level
    // is gone, something outside the level owns it.
    const std::weak_ptr picture = camera.TakeScreenshot(player);
    // Both the feet and a point 1.7 above them must land inside the 768 by 768 picture.
    for (const Vector3& part : {kZero, kUp * 1.7f})
        EXPECT_TRUE((Rect{{0, 0}, {768, 768}}.Contains(Vector2(camera.CameraForScreenshot().WorldToScreen(part)))));
    // A second picture of the same player reports an error, exactly once.
    camera.TakeScreenshot(player);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"PlayerHasBeenScreenshoted"});
    level.Destroy();
    Step();
    EXPECT_FALSE(picture.expired());
}

TEST_F(ViewsTest, BillboardFacesTheCameraFromUnderItsFormerParent) {
    SceneObject& eye = CreateObject("Eye");
    eye.SetRotation(Euler(55, 45, 0));
    eye.AddComponent<Camera>();
    SceneObject& sign = level.AddChild("Sign");
    sign.AddComponent<Billboard>();
    Step(2);
    // The billboard puts a new parent between itself and the level, so code that expects the sign
    // directly under its former parent will not find it there.
    EXPECT_EQ(sign.Parent()->Name(), "ParentSign");
    EXPECT_EQ(sign.Parent()->Parent(), &level);
    // The sign faces against the camera's viewing direction, not towards the camera's position.
    EXPECT_NEAR(Angle(sign.Forward(), -eye.Forward()), 0, 0.1f);
}

TEST_F(ViewsTest, CatalogueThatCannotBeUsedIsRefusedByName) {
    const std::string hat = R"([{"CostumeData": {"ID": 1, "HatObject": "models/hats/party.glb"}}])";
    // Each case holds one fault and the word the error must contain. A catalogue that loads
    // without an error fails too, as the word is then not found.
    for (const auto& [interval, items, named] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, hat, "showOfferEveryNLevel"},
             {3, "[]", "customizationItemsOrvik"},
             {3, R"([{"CostumeData": {"ID": 1, "HatObject": "models/hats/fez.glb"}}])", "fez"}}) {
        // The same file is rewritten for each case, so each load has to read it afresh. The
        // doubled braces are how fmt writes a literal brace.
        WriteAsset("catalogue_under_test.json",
                   fmt::format(R"({{"showOfferEveryNLevel": {}, "customizationItemsOrvik": {}}})", interval, items));
        const std::string error = ErrorOf([] { LoadAsset<CustomizationDatabase>("catalogue_under_test"); });
        EXPECT_NE(error.find(named), error.npos) << error;
    }
}

} // namespace
} // namespace tests
