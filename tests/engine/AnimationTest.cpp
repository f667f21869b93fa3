/*
 * Drives an Animator through states, fades, events and bad input, and reads the outcome from a
 * bone's position, the current state or the error text. Most tests share one small puppet whose
 * controller is written as JSON, loaded as a template and instantiated. Time moves only through
 * the steps a test asks for, 60 to the second, so positions can be worked out exactly. The later
 * tests write faulty controllers, check the complaints, and finally try the controllers that ship
 * with the game.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    /// A bone that rests at x = 0, runs from x = 10 to 20 in a second, and hops to y = 4 in half of one.
    Animator& MakePuppet() {
        // With a fade of 0 the puppet changes state without mixing poses, which keeps the expected
        // positions exact. Rest moves no bone, so in that state Bone returns to where it was
        // built. No transition leads out of Run; a test leaves it with Play or CrossFade.
        WriteAsset("puppet.json", R"({"children": [{"name": "Bone"}], "Animator": {"controller": {
            "parameters": {"Speed": "Float", "Hop": "Trigger", "Tired": "Bool"},
            "states": [{"name": "Rest"}, {"name": "Run", "speedParameter": "Speed"}, {"name": "Hop"}],
            "transitions": [{"from": ["Rest"], "to": "Run", "when": ["Speed > 0.1"], "fade": 0},
                            {"from": ["Rest"], "to": "Hop", "when": ["Hop", "!Tired"], "fade": 0},
                            {"from": ["Hop"], "to": "Rest", "atEnd": true, "fade": 0}],
            "clips": [
              {"name": "Rest", "loop": true, "tracks": [{"channel": "Scale", "keys": [[0, 1, 1, 1], [4, 1, 1, 1]]}]},
              {"name": "Run", "loop": true,
               "tracks": [{"target": "Bone", "channel": "Position", "keys": [[0, 10, 0, 0], [1, 20, 0, 0]]}],
               "events": [{"time": 0, "name": "Step", "argument": "left"}, {"time": 0.3, "name": "Pant"},
                          {"time": 0.5, "name": "Step", "argument": "right"}]},
              {"name": "Hop",
               "tracks": [{"target": "Bone", "channel": "Position", "keys": [[0, 0, 0, 0], [0.5, 0, 4, 0]]}]}]}}})");
        const Ref<SceneObject> puppet = Instantiate(*LoadTemplate("puppet"));
        bone = puppet->Find("Bone");
        return puppet->RequireComponent<Animator>();
    }

    // Set by MakePuppet and empty until then.
    Ref<SceneObject> bone;
};

TEST_F(AnimationTest, ABoneCarriesItsChildrenAtThePaceOfParameterAndSpeed) {
    Animator& animator = MakePuppet();
    const SceneObject& hat = bone->AddChild("Hat");
    // Above the 0.1 that leads from Rest to Run, and also the pace of Run. 15 steps are a quarter
    // of a second, at pace 2 half of the clip, so x = 10 + 10 * 0.5 = 15.
    animator.SetFloat("Speed", 2);
    Step(15);
    EXPECT_NEAR(hat.Position().x, 15, 1e-3);

    // The animator's own speed applies on top of the parameter, so 0 stops the clip although Speed
    // is still 2.
    animator.SetSpeed(0);
    Step(15);
    EXPECT_NEAR(hat.Position().x, 15, 1e-3);

    // Seven whole laps are dropped and a quarter remains: x = 10 + 10 * 0.25 = 12.5. The speed is
    // still 0, so the step shows this pose without moving on.
    animator.Play("Run", 7.25f);
    Step();
    EXPECT_NEAR(hat.Position().x, 12.5, 1e-3);
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = MakePuppet();
    animator.SetBool("Tired", true);
    animator.SetTrigger("Hop");
    // Hop also asks for !Tired. The trigger stays set during these steps, so it can act once Tired
    // is gone.
    Step(5);
    EXPECT_EQ(animator.CurrentState(), "Rest");

    animator.SetBool("Tired", false);
    // Hop lasts half a second, or 30 steps, so after 29 it is still running.
    Step(29);
    EXPECT_EQ(animator.CurrentState(), "Hop");
    // Step 39 lies well past the end. Had the trigger not been used up, Rest would have gone
    // straight into a second Hop.
    Step(10);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_EQ(bone->LocalPosition(), kZero);
}

TEST_F(AnimationTest, ACrossFadeMixesPosesAndDoesNotJumpWhenInterrupted) {
    Animator& animator = MakePuppet();
    animator.CrossFade("Run", 0.5f); // At speed 0 it stays at x = 10.
    // Half of the fade: the mix of Rest at 0 and Run at 10 gives 5.
    Step(15);
    EXPECT_NEAR(bone->LocalPosition().x, 5, 1e-3);

    animator.CrossFade("Rest", 0.5f);
    // The new fade starts from the mixed pose, and one of its 30 steps moves the bone by about 5 /
    // 30 = 0.17. Starting from either state's own pose would show 10 or 0 instead.
    Step();
    EXPECT_NEAR(bone->LocalPosition().x, 5, 0.3);
    Step(30);
    EXPECT_EQ(bone->LocalPosition(), kZero);
}

TEST_F(AnimationTest, EventsComeOnceALapWithTheirArguments) {
    Animator& animator = MakePuppet();
    std::vector<std::string> steps;
    animator.OnEvent("Step").Subscribe([&](const std::string& foot) { steps.push_back(foot); });
    animator.SetFloat("Speed", 1);
    // Passes the events at 0, 0.5 and, in the second lap, 1.0. Pant at 0.3 goes to its own name
    // and is not heard here.
    StepSeconds(1.2f);
    EXPECT_THAT(steps, ElementsAre("left", "right", "left"));

    // One step now covers a whole second of the clip, from 1.2 to 2.2, and must still report what
    // it skips over: right at 1.5 and left at 2.0.
    animator.SetSpeed(60);
    Step();
    EXPECT_THAT(steps, ElementsAre("left", "right", "left", "right", "left"));
}

TEST_F(AnimationTest, AnEventMayTearDownItsAnimator) {
    // A Ref rather than a reference, as it tests false once the animator is destroyed.
    const Ref<Animator> animator = MakePuppet();
    animator->OnEvent("Step").Subscribe([&] {
        animator->Play("Hop");
        animator->Owner().SetActive(false);
        animator->Owner().Destroy();
    });
    // A step covers 100 / 60, or about 1.67 laps, so further events are still due in the same step
    // when the handler changes the state and destroys the owner.
    animator->SetFloat("Speed", 100);
    Step(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimationTest, MistakenNamesAreReported) {
    Animator& animator = MakePuppet();
    // Hop exists, but as a Trigger, so the kind of a parameter is checked along with its name.
    EXPECT_THAT(ErrorOf([&] { animator.SetFloat("Hop", 1); }), HasSubstr("no Float called Hop"));
    EXPECT_THAT(ErrorOf([&] { animator.Play("Fly"); }), HasSubstr("no state called Fly"));

    for (const auto& [controller, complaint] : {
             std::pair(R"({"states": [{"name": "Fly"}]})", "no clip called Fly"),
             std::pair(R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "a state called B"),
             std::pair(R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": ["X = 1"]}]})", "Name > 1"),
         }) {
        WriteAsset("bad.json", fmt::format(R"({{"Animator": {{"controller": {}}}}})", controller));
        // The message has to name the asset as well as the mistake.
        EXPECT_THAT(ErrorOf([] { LoadTemplate("bad"); }), AllOf(HasSubstr("bad"), HasSubstr(complaint)));
    }
}

TEST_F(AnimationTest, EachNumberOfAClipOrAConditionIsBoundedAsWhatItMeans) {
    const auto clip = [](std::string_view channel, std::string_view key) {
        return fmt::format(R"({{"states": [{{"name": "A"}}],
                                "clips": [{{"name": "A", "tracks": [{{"channel": "{}", "keys": [{}]}}]}}]}})",
                           channel, key);
    };
    // The state has a valid clip, which leaves the threshold as the one thing that can be wrong.
    const auto condition = [](std::string_view when) {
        return fmt::format(R"({{"parameters": {{"Speed": "Float"}}, "states": [{{"name": "A", "clip": "Still"}}],
                                "transitions": [{{"to": "A", "when": ["{}"]}}],
                                "clips": [{{"name": "Still",
                                           "tracks": [{{"channel": "Scale", "keys": [[0, 1, 1, 1]]}}]}}]}})",
                           when);
    };
    // With no complaint, it loads. A key is a time in seconds, then a place, Euler angles or a scale.
    const std::pair<std::string, std::string> cases[] = {
        {clip("Position", "[-1, 0, 0, 0]"), "keys[0][0]: expected a number at least 0 and up to 3600, found -1"},
        {clip("Position", "[3601, 0, 0, 0]"), "keys[0][0]: expected a number at least 0 and up to 3600"},
        {clip("Position", "[0, 1, 2]"), "keys[0]: expected [time, x, y, z]"},
        {clip("Position", R"([0, "far", 0, 0])"), "keys[0][1]: expected a number"},
        {clip("Position", "[0, 0, 501, 0]"),
         "keys: expected values that are each a number at least -500 and up to 500"},
        {clip("Rotation", "[0, 0, -600, 0]"), ""},
        {clip("Rotation", "[0, 0, 721, 0]"), "each a number at least -720 and up to 720 in a Rotation track"},
        {clip("Scale", "[0, 1, 0, 1]"), "each a number above 0 and up to 100 in a Scale track"},
        {clip("Scale", "[0, 1, 1, -2]"), "each a number above 0"},
        {clip("Scale", "[2000, 1, 1, 101]"), "each a number above 0 and up to 100"},
        {condition("Speed > 100"), ""},
        {condition("Speed > 101"), "when[0]: expected a threshold that is a number at least 0 and up to 100"},
        {condition("Speed < -0.5"), "expected a threshold that is a number at least 0"},
    };
    // The limits depend on the meaning of a number: in [2000, 1, 1, 101] the time is fine, being
    // under 3600, while the scale is over 100. An upper limit itself is allowed, as Speed > 100
    // shows.
    for (const auto& [controller, complaint] : cases) {
        WriteAsset("bad.json", fmt::format(R"({{"Animator": {{"controller": {}}}}})", controller));
        // Some of these controllers load. Without the release, the next case could be given that
        // template in place of its own file.
        Use<Assets>().Release(TypeId::Of<SceneObject>(), "bad");
        const std::string error = ErrorOf([] { LoadTemplate("bad"); });
        if (complaint.empty())
            EXPECT_EQ(error, "") << controller;
        else
            EXPECT_THAT(error, HasSubstr(complaint)) << controller;
    }
}

TEST_F(AnimationTest, TheShippedControllersDriveTheirModels) {
    for (const auto& [model, controller, trigger, state] : {
             std::tuple("cast/yelsa", "character", "Waving", "Wave"),
             std::tuple("cast/heron", "hunter", "IsPickingUp", "PickUp"),
             std::tuple("props/coin", "coin", "Jump", "Jump"),
             std::tuple("props/chest", "chest", "Open", "Open"),
         }) {
        WriteAsset(fmt::format("{}.json", controller),
                   fmt::format(R"({{"instance": "models/{}.glb", "Animator": {{"controller": "animators/{}"}}}})",
                               model, controller));
        auto& animator = Instantiate(*LoadTemplate(controller))->RequireComponent<Animator>();
        animator.SetTrigger(trigger);
        // Half a second is enough to enter the state and must be too short to leave it again.
        Step(30);
        EXPECT_EQ(animator.CurrentState(), state);
    }
}

} // namespace
} // namespace tests
