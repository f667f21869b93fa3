/*
 * Plays tweens frame by frame and checks where the object is and in what order callbacks and
 * waiting tasks are heard. A frame lasts a sixtieth of a second, so Step(30) is half a second and
 * the expected places follow from the frame count. Note and NoteEnd write to one shared list of
 * events, which shows the order of completion, resumption and sequence steps. The tests also cover
 * tweens that end early: killed, left without a target, or cut off by the engine stopping.
 */
#include "engine/core/Error.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 1e-3f;
}

class TweenTest : public tests::EngineTest {
protected:
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    // Resumes when the tween ends in any way, killed or completed, and goes straight through if it
    // has already ended. The tween is taken by value so that it lives in the coroutine's frame
    // while the task waits.
    Task<> NoteEnd(Tween tween) {
        co_await tween;
        events.push_back("resumed");
    }

    SceneObject& object = CreateObject("Ball");
    std::vector<std::string> events;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // A thousandth of the time may change the value by 0.02 at most, which a break between two
    // pieces of a curve would exceed.
    for (const EEase ease : EnumValues<EEase>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Ease(ease, step / 1000.0f), Ease(ease, (step + 1) / 1000.0f), 0.02f) << EnumName(ease) << step;
}

TEST_F(TweenTest, StartsFromWhereItFindsTheObjectAndEndsOnTime) {
    const Tween move = tween::Move(object, {8, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("complete"));
    NoteEnd(move).Forget();
    Step(29);
    // Moved one frame before the delay of 30 frames is over, so the tween must read its start
    // afterwards. Half a second into the move the default ease has covered three quarters of the
    // way: 4 + 0.75 * 4 = 7. A start remembered from the call would give 6.
    object.SetPosition({4, 0, 0});
    Step(31);
    EXPECT_THAT(object.Position(), IsAt(Vector3(7, 0, 0)));
    Step(29);
    EXPECT_THAT(events, IsEmpty());
    Step();
    EXPECT_EQ(object.Position(), Vector3(8, 0, 0));
    EXPECT_THAT(events, ElementsAre("complete", "resumed"));
    EXPECT_FALSE(move);
    EXPECT_TRUE(NoteEnd(move).IsDone());
}

TEST_F(TweenTest, OnlyAnUnscaledTweenPlaysWhileTheGameIsPaused) {
    SetTimeScale(0);
    tween::Scale(object, 2, 0.1f).SetClock(EClock::Unscaled);
    tween::Move(object, kUp, 0.1f);
    Step(10);
    EXPECT_EQ(object.LocalScale(), Vector3(2));
    EXPECT_EQ(object.Position(), kZero);
    EXPECT_EQ(tween::LiveCount(), 1);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    const auto notePlace = [this] {
        events.push_back(fmt::format("{} {}", object.Position().x, object.LocalScale().x));
    };
    // Join runs the scale beside the first move, so the next step waits for the longer of the two,
    // at 0.03. The interval lasts until 0.04, with the inserted callback inside it at 0.035, and
    // the last move ends at 0.06. A single frame of 0.1 passes all of this, yet each callback must
    // see the object as it is at its own time.
    tween::Sequence(object)
        .AppendCallback(notePlace)
        .Append(tween::Move(object, kRight, 0.02f).OnComplete(Note("moved")))
        .Join(tween::Scale(object, 3, 0.03f))
        .AppendCallback(notePlace)
        .AppendInterval(0.01f)
        .Append(tween::Move(object, EAxis::X, 5, 0.02f))
        .InsertCallback(0.035f, Note("inserted"))
        .OnComplete(notePlace);
    EXPECT_EQ(tween::LiveCount(), 1);
    GetEngine().Step(0.1f);
    EXPECT_THAT(events, ElementsAre("0 1", "moved", "1 3", "inserted", "5 3"));
}

TEST_F(TweenTest, KillingWithCompletionSkipsTheTimedSteps) {
    for (const bool complete : {false, true}) {
        object.SetLocalScale(0);
        NoteEnd(tween::Sequence(object)
                    .Append(tween::Scale(object, 1, 1))
                    .InsertCallback(0.75f, Note("step"))
                    .OnComplete(Note("complete")))
            .Forget();
        Step(30);
        tween::Kill(object, complete);
        // The 0.75 is the eased scale at half time, not the time of the inserted step. That step
        // is never heard: both kills come before it is due, and completion jumps over it.
        EXPECT_NEAR(object.LocalScale().x, complete ? 1 : 0.75f, 1e-4f);
        Step(60);
    }
    EXPECT_THAT(events, ElementsAre("resumed", "complete", "resumed"));
}

TEST_F(TweenTest, LoopsRestartOrPlayBack) {
    tween::Sequence(object)
        .AppendCallback(Note("pass"))
        .Append(tween::RotateBy(object, {0, 270, 0}, 1).SetEase(EEase::Linear))
        .Append(tween::RotateBy(object, {0, -180, 0}, 1).SetEase(EEase::Linear))
        .SetLoops(kEndlessLoops);
    // The turns add up to 270 - 180 = 90 degrees after two seconds, but the fourth value is 0,
    // because a restarted loop puts the object back where the first pass found it.
    for (const float yaw : {135, 270, 180, 0, 135, 270}) {
        Step(30);
        EXPECT_NEAR(DeltaAngle(Yaw(object.Forward()), yaw), 0, 0.1f) << yaw;
    }
    EXPECT_THAT(events, ElementsAre("pass", "pass"));

    const Tween blink = tween::Sequence()
                            .Append(tween::Move(object, EAxis::Y, 2, 0.1f))
                            .Append(tween::Move(object, EAxis::Y, 8, 0.1f))
                            .SetLoops(3, ELoop::Yoyo);
    // Each pass takes two stretches of six frames: up through 2 to 8, back through 2 to 0, and up
    // again. The handle turns false only after the third pass.
    for (const float height : {2, 8, 2, 0, 2, 8}) {
        EXPECT_TRUE(blink);
        Step(6);
        EXPECT_NEAR(object.Position().y, height, 0.01f);
    }
    EXPECT_FALSE(blink);
}

TEST_F(TweenTest, JumpsTurnsAndShakesTakeTheRightWay) {
    object.SetRotation(Euler(0, 350, 0));
    // Half way, the straight line from start to end is at (2, -1, 0), and the jump lifts it by 3
    // to a height of 2. The turn from 350 to 30 degrees takes the short way of 40, so it passes 10
    // and not 190.
    tween::Jump(object, {4, -2, 0}, 3, 1, 1);
    tween::Rotate(object, {0, 30, 0}, 1).SetEase(EEase::Linear);
    Step(30);
    EXPECT_THAT(object.Position(), IsAt(Vector3(2, 2, 0)));
    EXPECT_NEAR(Yaw(object.Forward()), 10, 0.1f);
    Step(30);

    tween::ShakeRotation(object, {.strength = 10}, 0.5f);
    tween::ShakeScale(object, {.strength = 0.1f, .vibrato = 0}, 0.5f);
    Step(5);
    EXPECT_GT(Angle(object.Rotation(), Euler(0, 30, 0)), 5);
    EXPECT_GT(Distance(object.LocalScale(), kOne), 0.02f);
    Step(25);
    EXPECT_THAT(object.Forward(), IsAt(DirectionOfYaw(30)));
    EXPECT_THAT(object.LocalScale(), IsAt(kOne));
    EXPECT_THAT(object.Position(), IsAt(Vector3(4, -2, 0)));
}

TEST_F(TweenTest, DiesWithItsTargetAndStillResumesWhoeverWaits) {
    NoteEnd(tween::Move(object, kUp, 1).OnComplete(Note("complete"))).Forget();
    // This sequence has no target of its own, so it outlives the object. Its scale step ends
    // without "scaled" being called, and the steps after it still run.
    tween::Sequence().Append(tween::Scale(object, 2, 0.5f).OnComplete(Note("scaled"))).AppendCallback(Note("went on"));
    Step();
    object.Destroy();
    Step(90);
    EXPECT_THAT(events, ElementsAre("resumed", "went on"));
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, AStepMayThrowKillItsOwnSequenceOrStartOthers) {
    const TweenSequence sequence = tween::Sequence(object);
    sequence.AppendCallback([] { throw Error("Dropped it"); })
        .AppendCallback([&] {
            // Killing with completion from inside a step finishes the move and calls "complete",
            // but passes over the callback still to come. The fifty tweens then start while this
            // step is still running, so the set of live tweens grows under it.
            sequence.Kill(true);
            for (int count = 0; count < 50; ++count)
                tween::Scale(object, 2, 0);
        })
        .AppendCallback(Note("skipped"))
        .Append(tween::Move(object, kUp, 1))
        .OnComplete(Note("complete"));
    Step(2);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_EQ(object.Position(), kUp);
    EXPECT_EQ(object.LocalScale(), Vector3(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Dropped it")));

    NoteEnd(tween::Move(object, kZero, 1)).Forget();
    StopEngine();
    EXPECT_EQ(LiveTaskCount(), 0);
}

} // namespace
} // namespace engine
