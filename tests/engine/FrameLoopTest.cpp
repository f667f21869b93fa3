/*
 * Drives the engine frame by frame and checks its clocks, streams, subscriptions and tasks, along
 * with rotations and random ranges. Handlers and tasks run within Step, Emit or SetResult, so the
 * effects can be checked right after the call. Where something must end, the tests count live
 * subscriptions and tasks, or the runs of a scope guard, to show that nothing is left over.
 */
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/ReactiveProperty.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace testing;

class FrameLoopTest : public tests::EngineTest {};

TEST_F(FrameLoopTest, EachClockTreatsScaleLongFramesAndRestInItsOwnWay) {
    const Task<> scaled = Delay(0.15f), unscaled = Delay(0.15f, EClock::Unscaled), real = Delay(0.15f, EClock::Real);
    int updates = 0, fixedSteps = 0, pauses = 0;
    EveryUpdate().Subscribe([&] { ++updates; });
    EveryFixedUpdate().Subscribe([&] { ++fixedSteps; });
    GetEngine().OnPause().Subscribe([&] { ++pauses; });

    SetTimeScale(0);
    // A single frame of 5 s ends the real delay. The unscaled clock shortens so long a frame to
    // less than 0.15 s, and the scaled one stands still.
    GetEngine().Step(5);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(unscaled.IsDone());

    const Subscription rest = GetEngine().Rest();
    Step(60);
    // The one update is that of the long frame; the 60 frames at rest add none.
    EXPECT_EQ(std::tie(updates, pauses), std::tuple(1, 1));
    rest.Dispose();
    Step(4);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_EQ(fixedSteps, 0);

    SetTimeScale(1);
    Step(61);
    EXPECT_TRUE(scaled.IsDone());
    // The fixed steps come from these 61 frames alone: neither the long frame nor the time at
    // scale 0 has left any to catch up on.
    EXPECT_EQ(fixedSteps, 50);
}

TEST_F(FrameLoopTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    bool ran = false;
    // First() ends the subscription with the first frame, so two frames log one error.
    EveryUpdate().First().Subscribe([] { throw Error("Oops"); });
    EveryUpdate().Subscribe([&] { ran = true; });
    Step(2);
    EXPECT_TRUE(ran);
    EXPECT_THAT(TakeErrors(), ElementsAre("Oops"));
}

TEST_F(FrameLoopTest, HandlersMayDisposeThemselvesTheirNeighboursAndTheirSource) {
    const int before = LiveSubscriptionCount();
    auto subject = std::make_unique<Subject<int>>();
    std::string heard;
    Subscription self, neighbour;
    // A string of 40 characters is too long to be kept inside the string object, so a capture
    // freed too early is more likely to show.
    self = subject->Subscribe([&, name = std::string(40, 'a')] {
        self.Dispose();
        neighbour.Dispose();
        subject->Subscribe([&] { heard += "late"; });
        heard += name.front(); // Its captures are still alive.
    });
    neighbour = subject->Subscribe([&] { heard += "b"; });
    subject->Subscribe([&](int value) {
        heard += std::to_string(value);
        // Emits 2 within the emission of 1, then destroys the subject inside both. Neighbour was
        // disposed of before its turn, and "late" stands behind this handler, so the result is
        // "a12".
        value == 1 ? subject->Emit(2) : subject.reset();
    });
    subject->Emit(1);
    EXPECT_EQ(heard, "a12");
    EXPECT_EQ(LiveSubscriptionCount(), before);
}

TEST_F(FrameLoopTest, APropertyHandsOverItsValueBeforeLinking) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard, first;
    property.Subscribe([&](int value) {
        heard.push_back(value);
        // The handler is not linked yet while it gets the 1, so it doesn't hear its own 2. Setting
        // 2 again changes nothing, and 3 is the next value it hears.
        if (value == 1)
            property.SetValue(2);
    });
    property.First().Subscribe([&](int value) { first.push_back(value); });
    property.SetValue(2);
    property.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 3));
    EXPECT_THAT(first, ElementsAre(2));
}

TEST_F(FrameLoopTest, ASubscriptionEndsWithItsFirstOwnerAndADisposedBagTakesNoMore) {
    int ended = 0;
    Bag first, second;
    // A copy shares the bag's contents. Renew ends those and gives first a fresh start, while
    // stale stays with the ended ones and ends at once whatever is added to it.
    const Bag stale = first;
    Subscription::OnDispose([&] { ++ended; }).AddTo(first).AddTo(second);
    first.Renew();
    second.Dispose();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Subscription::OnDispose([] {}).AddTo(stale).IsActive());
    EXPECT_TRUE(Subscription::OnDispose([] {}).AddTo(first).IsActive());
}

Task<int> Double(Task<int> input) {
    co_return 2 * co_await input;
}

// The awaited task is a parameter by value, so it lives in this coroutine's frame and goes with
// it. Destroying a suspended frame also runs the guard, which counts the release; released must
// outlive the frame.
Task<> Hold(Task<> awaited, int* released) {
    const ScopeExit release([released] { ++*released; });
    co_await awaited;
    ADD_FAILURE() << "It must never resume";
}

TEST_F(FrameLoopTest, TasksPassOnValuesAndErrorsAndOnlyUnobservedErrorsAreLogged) {
    const TaskSource<int> good, bad;
    const Task<int> one = Double(good.GetTask()), other = Double(Double(good.GetTask()));
    good.SetResult(3);
    EXPECT_EQ(one.Result(), 6);
    EXPECT_EQ(other.Result(), 12);

    const Task<int> observed = Double(bad.GetTask());
    // Nobody can ask a forgotten task for its result, so its error goes to the log. The observed
    // one hands the same error to its caller and logs nothing.
    Double(bad.GetTask()).Forget();
    bad.SetError(std::make_exception_ptr(Error("Lost")));
    EXPECT_THROW(observed.Result(), Error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Lost"));
}

TEST_F(FrameLoopTest, TasksThatCanNeverResumeAreDestroyed) {
    int released = 0;
    {
        const TaskSource<> dropped;
        // The source goes out of scope without a result, so neither Hold can ever go on, and both
        // frames are released.
        Hold(Hold(dropped.GetTask(), &released), &released).Forget();
        EXPECT_EQ(LiveTaskCount(), 2);
    }
    EXPECT_EQ(released, 2);

    Hold(Hold(Delay(100), &released), &released).Forget();
    // The delay is still waiting, so stopping the engine has to destroy both frames.
    StopEngine();
    EXPECT_EQ(released, 4);
    EXPECT_EQ(LiveTaskCount(), 0);
    EXPECT_EQ(LiveSubscriptionCount(), 0);
}

TEST(MathTest, RotationsFollowTheLeftHandedConvention) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
    // At a pitch of 90 yaw and roll turn about the same axis; the tiny extra roll must not upset
    // the angles read back.
    for (const Vector3& angles : {Vector3{55, 45, 0}, Vector3{340, 200, 30}, Vector3{90, 120, 0}})
        EXPECT_LT(Distance(EulerAngles(Euler(angles) * Euler(0, 0, 1e-3f)), angles), 0.05f);
    EXPECT_LT(Angle(LookRotation(Euler(55, 45, 0) * kForward), Euler(55, 45, 0)), 0.1f);
    EXPECT_EQ(Normalized(Vector3(1e-6f)), kZero);
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    RandomGenerator random(7), twin(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = random.Range(-1, 3);
        EXPECT_EQ(value, twin.Range(-1, 3));
        seen.insert(value);
    }
    // The upper bound is left out, except that equal bounds give that very value.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(5, 5), 5);
}

} // namespace
