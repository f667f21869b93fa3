/*
 * Drives the framework helpers through a test engine whose frames the tests step by hand, so the
 * moment an effect appears can be asserted. CooldownTest hooks a CooldownService to the engine's
 * Tick phase and gathers completions as letters in one string, which shows their order and number
 * together. UtilitiesTest covers the loading overlay, camera, drag input, collider points,
 * shuffling, limits, disposal and gizmos, with the assets and objects it needs made inside each
 * test.
 */
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/loading/LoadingScreenLoader.h"
#include "framework/utilities/ColliderExtensions.h"
#include "framework/utilities/Cooldown.h"
#include "framework/utilities/DisposablesCache.h"
#include "framework/utilities/EnableDepthBuffer.h"
#include "framework/utilities/EnumExtensions.h"
#include "framework/utilities/GameCamera.h"
#include "framework/utilities/Gizmos.h"
#include "framework/utilities/InputHandler.h"
#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/PositiveLimitedInteger.h"
#include "support/EngineTest.h"

namespace {

using namespace framework;
using namespace testing;
using engine::Ref;
using tests::ErrorOf;

// Evaluated by the compiler, so GetLength has to stay constexpr, and adding or removing a log
// level stops the build here.
static_assert(EnumExtensions::GetLength<ELogLevel>() == 4);

class CooldownTest : public tests::EngineTest {
protected:
    CooldownTest() {
        GetEngine().OnPhase(EPhase::Tick).Subscribe([this] { service.Tick(); }).AddTo(bag);
    }

    std::shared_ptr<BaseCooldown> Add(char name, float time, bool loop = false, bool global = false) {
        auto cooldown = std::make_shared<BaseCooldown>(time, loop, global);
        cooldown->OnComplete().Subscribe([this, name] { fired += name; });
        service.AddCooldown(cooldown);
        return cooldown;
    }

    CooldownService service;
    std::string fired;
    // Declared last and so destroyed first, while the service and the string that the subscribed
    // lambdas reach still exist.
    Bag bag;
};

TEST_F(CooldownTest, WholeSecondsOnlyFallAndTimeStandsStillWhenPaused) {
    const auto cooldown = Add('a', 2.5f, true);
    std::vector<int> shown;
    cooldown->TimeLeftInt().Subscribe([&](int seconds) { shown.push_back(seconds); });
    StepSeconds(1.4f);
    cooldown->Pause();
    StepSeconds(5);
    cooldown->Unpause();
    SetTimeScale(0);
    StepSeconds(5);
    // After 1.4 s there are 1.1 s left, still shown as 2, so seconds are rounded up. The pause and
    // the zero time scale each cover five seconds, enough to finish the cooldown if either let
    // time through.
    EXPECT_THAT(shown, ElementsAre(2));

    SetTimeScale(1);
    StepSeconds(4);
    EXPECT_THAT(shown, ElementsAre(2, 1, 0));
    // The 4 s finish the remaining 1.1 s and one full round of 2.5 s, hence two letters. The
    // second round reports no seconds, as the shown number does not climb back from 0.
    EXPECT_EQ(fired, "aa");
}

TEST_F(CooldownTest, HandlersMayChangeTheListWithoutDisturbingTheWalk) {
    const auto first = Add('a', 0, true), second = Add('b', 0);
    Add('c', 0);
    // Runs in the middle of the service's walk: it removes the cooldown being run and one not yet
    // reached, and adds another. So b is skipped, c is still reached and d waits for the following
    // step.
    first->OnComplete().Subscribe([&] {
        service.RemoveCooldown(first);
        service.RemoveCooldown(second);
        Add('d', 0);
    });
    Step();
    EXPECT_EQ(fired, "ac");
    Step(3);
    EXPECT_EQ(fired, "acd");
}

TEST_F(CooldownTest, OneAddedDuringATickFirstRunsInTheNextAndCannotHangIt) {
    // A zero delay that arms itself again, as a bot's wait of no time does.
    std::function<void()> rearm = [&] {
        service.InvokeWithDelay(
            0,
            [&] {
                fired += 'z';
                rearm();
            },
            bag);
    };
    rearm();
    const auto looping = Add('l', 0, true);
    looping->OnComplete().Subscribe([&] { Add('n', -5); }).AddTo(bag);
    Step();
    EXPECT_EQ(fired, "zl");
    Step();
    // In the second step the surviving loop comes first, then the z and n armed during the first:
    // l, z, n after the earlier zl. The negative time of n has already elapsed, yet it too waits
    // for the next tick.
    EXPECT_EQ(fired, "zllzn");
    Step(58);
    EXPECT_EQ(std::ranges::count(fired, 'z'), 60);
    EXPECT_EQ(std::ranges::count(fired, 'l'), 60);
    // Sixty steps in all. Each n is added by one step's l and fires in the next, so the last one
    // is still waiting.
    EXPECT_EQ(std::ranges::count(fired, 'n'), 59);
}

TEST_F(CooldownTest, AnyTimeShowsWholeSecondsWithinWhatTheyCanHold) {
    // Converting a float outside the range of int is undefined in C++, so the value has to be
    // limited first. 3e9 lies not far past INT_MAX, about 2.147e9.
    for (const float time : {1e30f, -1e30f, 3e9f}) {
        const BaseCooldown cooldown(time);
        EXPECT_EQ(cooldown.TimeLeftInt().Value(), time > 0 ? INT_MAX : INT_MIN) << time;
    }
}

TEST_F(CooldownTest, AResetKeepsOnlyGlobalOnesAndADisposedBagCancelsItsActions) {
    Add('a', 1);
    Add('g', 1, false, true);
    service.Reset();
    const Bag cancelled;
    service.InvokeWithDelay(0.5f, [&] { fired += 'x'; }, cancelled);
    service.InvokeEvery(0.2f, [&] { fired += 'e'; }, cancelled);
    // By 0.45 s the repeating action has run at 0.2 and 0.4, and the delayed one is due at 0.5, so
    // disposing the bag stops both. The global g outlives the reset and completes at 1 s.
    StepSeconds(0.45f);
    cancelled.Dispose();
    StepSeconds(1);
    EXPECT_EQ(fired, "eeg");
}

class UtilitiesTest : public tests::EngineTest {};

TEST_F(UtilitiesTest, TheOverlayIsUpFromItsAttachmentUntilTheLastTargetFinishes) {
    WriteAsset("loading.json", R"({"LoadingScreenView": {"settings": {}, "loadingScreenContainer": "#bar",
        "loadingScreenPanel": "#bar", "loadingIndicator": "#Fill", "slider": "#bar"}, "children": [{"instance": "templates/ui/bar"}]})");
    LoadingScreenService service;
    LoadingScreenLoader loader(service, "loading");
    // Both are 0, so only their addresses tell the two loading targets apart.
    const int first = 0, second = 0;
    EXPECT_EQ(ErrorOf([&] { Await(service.StartLoadingAsync(&first)); }), "View is not attached");
    Await(loader.LoadAsync());
    const SceneObject& overlay = *Use<Scenes>().Active().Root().Find("bar");

    // The overlay is already up, so starting completes at once. The first target is registered
    // twice, yet one finish releases it.
    for (const int* target : {&first, &first, &second})
        EXPECT_TRUE(service.StartLoadingAsync(target).IsDone());
    Await(service.FinishLoadingAsync(&first));
    EXPECT_TRUE(overlay.IsActive());
    Await(service.FinishLoadingAsync(&second));
    EXPECT_FALSE(overlay.IsActive());

    // Finishing three frames into a start must also complete the start's own task, or a caller
    // awaiting it would hang.
    const Task<> interrupted = service.StartLoadingAsync(&first);
    Step(3);
    Await(service.FinishLoadingAsync(&first));
    EXPECT_TRUE(interrupted.IsDone());
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(UtilitiesTest, TheGameCameraRaisesOneCameraAndIgnoresNone) {
    WriteAsset("rig.json", R"({"Camera": {}, "CameraBrain": {}, "EnableDepthBuffer": {},
        "GameCamera": {"cameraBrain": "#", "screenCamera": "#Screen"}, "children": [{"name": "Screen", "VirtualCamera": {}}]})");
    IGameCamera& camera = Instantiate(LoadTemplate("rig"))->RequireComponent<GameCamera>();
    const Ref<VirtualCamera> near = CreateObject("Near").AddComponent<VirtualCamera>();
    const Ref<VirtualCamera> far = CreateObject("Far").AddComponent<VirtualCamera>();
    // Configuring far puts near back to priority 0, and null leaves far in charge.
    camera.Configure(near);
    camera.Configure(near->Owner(), far);
    camera.Configure(nullptr);
    Step();
    EXPECT_EQ(camera.GetCameraBrain().LiveCamera(), far);
    EXPECT_EQ(near->Priority(), 0);
    EXPECT_EQ(camera.MainCamera().DepthTextureMode(), EDepthTextureMode::Depth);
}

TEST_F(UtilitiesTest, ADragIsMeasuredFromThePressAndEndsWithoutAnEvent) {
    InputHandler input;
    input.ExecutePointerDown({{10, 20}});
    input.ExecuteDragContinued({40, 60});
    EXPECT_EQ(input.VectorDrag().Value(), Vector2(30, 40));
    input.ExecutePointerUp(std::nullopt);
    EXPECT_EQ(input.VectorDrag().Value(), Vector2(0));
}

TEST_F(UtilitiesTest, SightPointsLieOnTheColliderInTheirOwnOrders) {
    SceneObject& object = CreateObject("Box");
    object.SetPosition({10, 0, 0});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetCenter({0, 0.5f, 0});
    const auto boxPoints = ColliderExtensions::GetColliderVertexPositions(box, object);
    // Overloads are chosen by static type, so the cast reaches the Collider version although the
    // object is a box. The two number their points differently: index 2 is at x 9.5 in one and at
    // 10.5 in the other.
    const auto anyPoints = ColliderExtensions::GetColliderVertexPositions(static_cast<Collider&>(box), object);
    EXPECT_LT(Distance(boxPoints[2], {9.5f, 0.505f, -0.5f}), 1e-5f);
    EXPECT_LT(Distance(boxPoints[7], {10.5f, 1, -0.5f}), 1e-5f);
    EXPECT_LT(Distance(anyPoints[2], {10.5f, 0.75f, -0.5f}), 1e-5f);
    EXPECT_LT(Distance(anyPoints[7], {9.5f, 0.1f, -0.5f}), 1e-5f);
}

TEST_F(UtilitiesTest, ShufflingLeavesTheGamesRollsAlone) {
    // A copy of the shared generator in its present state; if Shuffle drew from the shared one,
    // the next values would differ.
    RandomGenerator untouched = Random();
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    EXPECT_THAT(list, AllOf(UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8), Not(ElementsAre(1, 2, 3, 4, 5, 6, 7, 8))));
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(UtilitiesTest, TheLimitedIntegerAndTheCacheRefuseWhatTheyShould) {
    PositiveLimitedInteger count(3, 5);
    EXPECT_TRUE(count.Increase(2));
    // The count stands at its limit of 5, so adding INT32_MAX must be refused without overflowing.
    // Set treats excess differently: below, 9 is accepted and cut to the new maximum of 2.
    EXPECT_FALSE(count.Increase(INT32_MAX) || count.Decrease(6) || count.Set(-1));
    EXPECT_TRUE(count.SetMax(2) && count.Set(9));
    EXPECT_EQ(count.Current().Value(), 2);
    EXPECT_EQ(ErrorOf([&] { count.Decrease(-1); }), "Value < 0");

    DisposablesCache cache;
    const Subscription handle = Subscription::OnDispose([] {});
    cache.Add(handle);
    // Dispose leaves the cached handle running, and DisposeAll still finds it afterwards.
    cache.Dispose();
    EXPECT_TRUE(handle.IsActive());
    cache.DisposeAll();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(UtilitiesTest, GizmosShowInDevelopmentBuildsOnly) {
    for (const bool development : {false, true}) {
        RestartEngine({.developmentBuild = development});
        SceneObject& object = CreateObject("Gizmos");
        GizmosController(object.AddComponent<GizmosRenderer>()).DrawSphere({5, 0, 0}, 2);
        const MeshRenderer* drawn = object.GetComponent<MeshRenderer>();
        // With radius 2 the bounds reach x 7 and y 2, so they contain the probe, although it lies
        // about 2.7 from the centre and outside the sphere itself. Were 2 the diameter, they would
        // end at x 6.
        EXPECT_EQ(drawn && drawn->WorldBounds().Contains({6.9f, 1.9f, 0}), development);
    }
}

} // namespace
