/*
 * Checks the life of objects: the order of component hooks, parents, references, loading from
 * JSON, scenes and tasks. Probe serves as the instrument, with fields that are filled through
 * Describe when a template loads and hooks that write to the log the tests read back. The tests
 * write small JSON assets, load them by name and look at the values, references or error texts
 * that come out. Destruction takes effect at the end of a frame, so they step the engine before
 * they expect a Ref to be empty.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/MinMax.h"
#include "engine/async/Wait.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace testing;
using engine::Ref;
using tests::ErrorOf;

enum class EMood { Calm, Cross };

struct IPokeable {
    virtual ~IPokeable() = default;
    virtual int Pokes() const = 0;
};

// Required makes a missing place an error, whereas the fields of Probe may be left out and keep
// their defaults.
struct Perch {
    Ref<SceneObject> place;
    void Describe(Fields& fields) { fields.Required("place", place); }
};

/// Has a field of most kinds, and logs its hooks.
struct Probe final : Component, IPokeable {
    int pokes = 0;
    EMood mood = EMood::Calm;
    Color tint;
    // The JSON names an object, and loading looks on it for a component that is an IPokeable. An
    // object without one is an error.
    Ref<IPokeable> neighbour;
    Ref<SceneObject> spawn;
    std::vector<Perch> perches;
    std::map<EMood, float> speeds;
    MinMax<Vector2> wait;

    int Pokes() const override { return pokes; }
    void Describe(Fields& fields) override {
        fields("pokes", pokes, NumberRange::AtLeast(-100).UpTo(100)); // Validate refuses the rest below 0.
        fields("mood", mood);
        fields("tint", tint, NumberRange::AtLeast(0).UpTo(1));
        fields("neighbour", neighbour);
        fields("spawn", spawn);
        fields("perches", perches);
        fields("speeds", speeds, NumberRange::Above(0).UpTo(10));
        fields("wait", wait, NumberRange::AtLeast(0).UpTo(60));
    }
    // Adds to the ranges in Describe: -1 passes the range of the field and is refused here. The
    // error then reads "Probe: pokes:", where one from a field reads "Probe.pokes:".
    void Validate() const override { Require(pokes >= 0, "pokes", "0 or more"); }

    void Awake() override { LogInfo("awake"); }
    void OnEnable() override { LogInfo("enable"); }
    void Start() override { LogInfo("start"); }
    void Update() override { LogInfo("update"); }
    void OnDisable() override { LogInfo("disable"); }
    void OnDestroy() override { LogInfo("destroy"); }
};

const DataTypes<Probe> kDataTypes;

class SceneTest : public tests::EngineTest {};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    SceneObject& object = CreateObject("thing");
    object.SetActive(false);
    const Ref<IPokeable> probe = object.AddChild("part").AddComponent<Probe>();
    // Under an inactive parent not even Awake runs.
    Step();
    EXPECT_THAT(LogLines(), IsEmpty());

    object.SetActive(true);
    const Subscription bound = EveryUpdate().Subscribe([] {}).AddTo(object);
    // Destroy only marks the object. The frame that follows still runs Start and Update before
    // OnDisable and OnDestroy, which is why two steps log a single update.
    object.Destroy();
    EXPECT_TRUE(probe);
    Step(2);
    EXPECT_THAT(LogLines(), ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(bound.IsActive());
    // Using a dead Ref throws, and the message names the type the Ref was declared with, not
    // Probe.
    EXPECT_EQ(ErrorOf([&] { probe->Pokes(); }), "The IPokeable is destroyed");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& parent = CreateObject("parent");
    parent.SetLocalPose({1, 0, 0}, Euler(0, 90, 0), Vector3(2));
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    // The parent's turn of 90 degrees points the child's +z along +x, and its scale doubles the
    // distance: 1 + 2 * 1 = 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);

    parent.SetPosition({0, 5, 0});
    // With no parent, local and world values are the same, so the turn and the scale of the old
    // parent have to pass into the child's own.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 5, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
    EXPECT_THAT(ErrorOf([&] { parent.SetParent(parent.AddChild("inner")); }), HasSubstr("inside itself"));
}

TEST_F(SceneTest, CopiesReferToThemselvesAndOverridesReachIntoInstances) {
    WriteAsset("egg.json", "{}");
    WriteAsset("nest.json", R"({"Probe": {"pokes": 1, "tint": "#FF000080", "neighbour": "#Twig", "spawn": "egg",
                                          "perches": [{"place": "#Twig"}], "speeds": {"Cross": 2}},
                                "children": [{"name": "Twig", "Probe": {"pokes": 2}}]})");
    // High changes only the mood of its Probe, so the other fields of the nest stay. The change to
    // Twig must reach High's Twig and not Low's.
    WriteAsset("tree.json", R"({"layer": "Walls", "children": [
        {"name": "Low", "instance": "nest"},
        {"name": "High", "instance": "nest", "position": [0, 3, 0], "Probe": {"mood": "Cross"},
         "overrides": {"Twig": {"Probe": {"pokes": 7}}}}]})");

    const Ref<SceneObject> tree = Instantiate(LoadTemplate("tree"));
    const Probe& high = tree->Find("High")->RequireComponent<Probe>();
    EXPECT_EQ(high.pokes, 1);
    EXPECT_EQ(high.mood, EMood::Cross);
    EXPECT_NEAR(high.tint.a, 0.5f, 0.01f);
    EXPECT_EQ(high.speeds.at(EMood::Cross), 2);
    // "#Twig" leads to the Twig of the same copy: 7 in High, through the override, and still 2 in
    // Low.
    EXPECT_EQ(high.neighbour->Pokes(), 7);
    EXPECT_EQ(high.perches.at(0).place.Get(), tree->Find("High/Twig"));
    // A path, unlike a "#" name, refers to the template itself, so nothing is copied.
    EXPECT_EQ(high.spawn, LoadTemplate("egg"));
    EXPECT_EQ(tree->Find("High/Twig")->Layer(), LayerNamed("Walls"));
    EXPECT_EQ(tree->Find("Low")->RequireComponent<Probe>().neighbour->Pokes(), 2);
}

TEST_F(SceneTest, MalformedDataNamesTheFileAndTheKey) {
    // Each pair is a file and a part of its error. Three billion does not fit a 32-bit int and
    // must be refused, not wrapped round. The 5000 brackets must meet a depth limit before they
    // use up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Probe": {"pokes": "many"}})", "Probe.pokes: expected a whole number"},
        {R"({"Probe": {"pokes": 3000000000}})", "Probe.pokes: expected a number at least -100 and up to 100"},
        {R"({"Probe": {"pokes": -1}})", "Probe: pokes: expected 0 or more"},
        {R"({"Probe": {"mood": "Glum"}})", "Probe.mood: expected one of Calm, Cross"},
        {R"({"Probe": {"speeds": {"Calm": 1, "Cross": 0}}})", "Probe.speeds: expected a number above 0 and up to 10"},
        {R"({"Probe": {"speeds": {"Calm": 10.5}}})", "Probe.speeds: expected a number above 0 and up to 10, found"},
        {R"({"Probe": {"wait": [-1, 5]}})", "Probe.wait: expected a number at least 0 and up to 60, found [-1,5]"},
        {R"({"Probe": {"wait": [5, 61]}})", "Probe.wait: expected a number at least 0"},
        {R"({"Probe": {"wait": [6, 5]}})", "Probe.wait: expected the least first, found [6,5]"},
        {R"({"Probe": {"peks": 1}})", "Probe.peks: unknown key"},
        {R"({"Probe": {"perches": [{}]}})", "Probe.perches[0]: the key \"place\" is missing"},
        {R"({"Probe": {"neighbour": "#Nobody"}})", "Probe.neighbour: there is no object named \"Nobody\""},
        {R"({"Probe": {"neighbour": "#Bare"}, "children": [{"name": "Bare"}]})", "has no IPokeable"},
        {R"({"Probe": {"spawn": "nowhere"}})", "Probe.spawn: nowhere.json: there is no such file"},
        {R"({"children": [{"name": "A", "Prob": {}}]})", "children[A].Prob: unknown component or key"},
        {R"({"children": [{"instance": "bad"}]})", "children[0].instance: bad contains itself"},
        {R"({"overrides": {"Ghost": {}}})", "overrides.Ghost: there is no object"},
        {R"({"position": [1, 2]})", "position: expected a list of 3 numbers"},
        {R"({"position": [0, 501, 0]})", "position: expected a number at least -500 and up to 500, found [0,501,0]"},
        {R"({"rotation": [0, 0, 1e30]})", "rotation: expected a number at least -720 and up to 720"},
        {R"({"scale": [1, 0, 1]})", "scale: expected a number above 0"},
        {R"({"Probe": {"tint": [1, 0.5, 2]}})", "Probe.tint: expected a number at least 0 and up to 1"},
        {R"({"layer": "Attic"})", "layer: there is no layer named \"Attic\""},
        {R"({"name": )", "parse error"},
        {std::string(5000, '['), "nested too deeply"},
    };
    for (const auto& [json, problem] : cases) {
        // Each case overwrites the same file, so a failed load must not be remembered for the
        // next.
        WriteAsset("bad.json", json);
        EXPECT_THAT(ErrorOf([] { LoadTemplate("bad"); }), AllOf(StartsWith("bad.json: "), HasSubstr(problem)));
    }
}

TEST_F(SceneTest, ScenesLoadByKeyAndUnloadFromTheirOwnHandlers) {
    WriteAsset("catalogue.json", R"({"entries": [{"key": "Pond", "path": "pond", "labels": ["Wet"]}]})");
    WriteAsset("pond.json",
               R"({"children": [{"name": "A", "Probe": {"neighbour": "#B"}}, {"name": "B", "Probe": {}}]})");
    EXPECT_THAT(Use<Assets>().KeysWithLabel("Wet"), ElementsAre("Pond"));

    Scenes& scenes = Use<Scenes>();
    const Ref<Scene> pond = Await(scenes.LoadAsync("Pond"));
    ASSERT_EQ(pond->RootObjects().size(), 2u);
    const Probe& first = pond->RootObjects()[0]->RequireComponent<Probe>();
    // A and B are both roots of the scene, so "#B" has to be found beyond A's own children.
    EXPECT_EQ(first.neighbour.Get(), pond->RootObjects()[1]->GetComponent<IPokeable>());

    // The handler is bound to an object of the very scene that it unloads, so the scene goes while
    // its own handler is running.
    EveryUpdate().Subscribe([&] { scenes.UnloadAsync(pond).Forget(); }).AddTo(first);
    Step();
    EXPECT_FALSE(pond);
    EXPECT_EQ(scenes.ObjectCount(), 0);
    // A key that the catalogue does not hold is taken as a path, hence the file name in the error.
    EXPECT_THAT(ErrorOf([&] { Await(scenes.LoadAsync("Sea")); }), HasSubstr("Sea.json"));
}

// Takes the Ref by value, so that the coroutine keeps its own copy across the wait and can find
// the Probe gone when it resumes.
Task<> PokeLater(Ref<Probe> probe) {
    co_await Delay(0.1f);
    ++probe->pokes;
}

TEST_F(SceneTest, ATaskWhoseObjectDiesGetsAnErrorAndNotACrash) {
    SceneObject& object = CreateObject("brief");
    PokeLater(object.AddComponent<Probe>()).Forget();
    object.Destroy();
    // Runs past the 0.1 s of the delay, so the task wakes after its object has died. Nothing
    // awaits it, so the error is picked up from TakeErrors.
    StepSeconds(0.2f);
    EXPECT_THAT(TakeErrors(), ElementsAre("The Probe is destroyed"));
}

} // namespace
