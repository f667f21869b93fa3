/*
 * Drives the screen, popup, app state and level services against small scenes that the tests write
 * as JSON. A request goes from a service through a loader to a scene cache, and is judged by the
 * scenes found loaded, the list of open popups and the calls counted by the controllers.
 * NavigationTest has to initialize both loaders before its first request, since that registers the
 * views. LevelScenesTest writes a catalogue and restarts the engine before it makes a level
 * loader. Requests are tasks that may overlap: Await sees one through, while Forget leaves it
 * running.
 */
#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/composition/SceneInstaller.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/MainLoader.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/PopupService.h"
#include "framework/navigation/SceneLoaders.h"
#include "framework/navigation/UiScreenService.h"
#include "framework/persistence/SaveService.h"
#include "framework/scenes/TaggedAssetCache.h"
#include "framework/states/FrameworkAppStates.h"
#include "platform/Device.h"
#include "platform/files/FileSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace framework;
using namespace testing;
using engine::Ref;
using tests::ErrorOf;

// Counts the calls that a view's controller receives. Base is a template parameter so that screen
// and popup controllers share this code, and View makes each controller a type of its own, which
// the container can resolve separately.
template <template <class> class Base, class View>
struct Counting final : Base<View> {
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    int shows = 0, hides = 0;
};

struct Pond final : ABaseScreen<Counting<AUIScreenController, Pond>> {};
struct Reeds final : ABaseScreen<Counting<AUIScreenController, Reeds>> {};
struct Kept final : ABaseScreen<Counting<AUIScreenController, Kept>> {};
struct Broken final : ABaseScreen<Counting<AUIScreenController, Broken>> {};
struct Note final : ABasePopup<Counting<AUIPopupController, Note>> {
    // Only announces the wish to close. Hiding the popup is left to whoever listens.
    void Close() { _onClosed.Emit(); }
};
struct Badge final : ABasePopup<Counting<AUIPopupController, Badge>> {};

struct ViewScope final : SceneInstaller {
    void Initialize() override { InjectHierarchy(GetContainer(), Owner()); }
};

struct Screens final : AUiLoader {
    // Registers every screen before the one load, and hands that load's task back, so that
    // initialization is complete only when Kept is in memory.
    Task<> RegisterScreens(SceneCache<IScreen>& cache) override {
        cache.RegisterScene<Pond>("Pond");
        cache.RegisterScene<Reeds>("Reeds");
        cache.RegisterScene<Kept>("Kept");
        // Points at Pond's file, which holds no Broken component. The scene therefore loads, and
        // the search for the view in it then fails.
        cache.RegisterScene<Broken>("Pond");
        return cache.LoadAndMakeNonUnloadable<Kept>();
    }
};

struct Popups final : APopupLoader {
    void RegisterPopups(SceneCache<IPopup>& cache) override {
        cache.RegisterScene<Note>("Note");
        cache.RegisterScene<Badge>("Badge");
    }
};

/// The real screens, except that a load of Broken waits until the test drops it.
struct HangingLoader final : IUiLoader {
    explicit HangingLoader(IUiLoader& real) : real(real) {}
    Task<> InitializeAsync(ContainerBuilder&) override { return {}; }
    Task<Ref<IScreen>> GetScreen(TypeId type) override {
        if (type != TypeId::Of<Broken>())
            return real.GetScreen(type);
        // The task stays pending for as long as the source lives. A second request for Broken
        // would replace the source, and so drop the first one.
        return hanging.emplace().GetTask();
    }
    Task<> ReleaseScreen(TypeId type) override { return real.ReleaseScreen(type); }
    void PrepareScreen(TypeId type) override { real.PrepareScreen(type); }

    IUiLoader& real;
    std::optional<TaskSource<Ref<IScreen>>> hanging;
};

// Wires the services by interface, as the tests resolve them, but the controllers by their
// concrete type, so that a test can read their counts. A controller outlives its view's scene: the
// counts go on when a screen is unloaded and loaded again.
struct RootScope final : LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        builder.Register<Counting<AUIScreenController, Pond>>();
        builder.Register<Counting<AUIScreenController, Reeds>>();
        builder.Register<Counting<AUIScreenController, Kept>>();
        builder.Register<Counting<AUIPopupController, Note>>();
        builder.Register<Counting<AUIPopupController, Badge>>();
        builder.Register<Screens>().As<IUiLoader>();
        builder.Register<Popups>().As<IPopupLoader>();
        builder.Register<UiScreenService>().As<IUiScreenService>();
        builder.Register<PopupService>().As<IPopupService>();
        builder.Register<AppStateService>().As<IAppStateService>();
        // The popup state takes the common data, though it writes nothing there.
        builder.Register<platform::FileSystem>().As<platform::IFileSystem>();
        builder.RegisterInstance(std::make_shared<platform::Folders>());
        builder.Register<FileUtils>();
        builder.Register<SaveService>().As<ISaveService>();
        builder.Register<CommonDataService>("Common").As<ICommonDataService>();
    }
};

struct Meadow final : Component, ILevelContext {
    // Winning and losing share one subject, so a listener can't tell them apart. No test here
    // emits it.
    Observable<> OnLose() const override { return ended; }
    Observable<> OnWin() const override { return ended; }
    void Pause() override {}
    void Unpause() override {}
    // The comma operator logs first and then returns an empty task, which counts as finished. The
    // log line lets a test see that the level was entered.
    Task<> PostLoad() override { return LogInfo("Entered"), Task<>(); }
    Subject<> ended;
};

// The component types that the JSON below names as keys. Broken is not among them, as no file
// contains it.
const DataTypes<Pond, Reeds, Kept, Note, Badge, ViewScope, Meadow> kDataTypes;

class NavigationTest : public tests::EngineTest {
protected:
    // The root scope and both service references already exist when this body starts, since they
    // are member initializers. The files must be written before the loaders are initialized,
    // because registering the screens also loads Kept.
    NavigationTest() {
        // The loop variable is a std::string, not a const char*, so that the + below joins text.
        // Each view's name serves both as its file name and as the key of its component.
        for (const std::string view : {"Pond", "Reeds", "Kept", "Note", "Badge"}) {
            WriteAsset(view + ".json", R"({"instance": "templates/ui/screen", "ViewScope": {}, ")" + view + R"(": {},
                "AnimatedUIPanel": {"targetCanvasGroup": "#Panel", "panel": "#Panel", "animation": {"type": "FadeUIAnimation"}}})");
        }
        root.BecomeGlobalParent();
        Await(Get<IUiLoader>().InitializeAsync(builder));
        Await(Get<IPopupLoader>().InitializeAsync(builder));
    }

    template <class T>
    T& Get() {
        return root.GetContainer().Resolve<T>();
    }
    template <class View>
    static std::size_t Loaded() {
        return Use<Scenes>().FindAll<View>().size();
    }
    template <class View>
    static CanvasGroup& PanelOf() {
        // Takes the first loaded view of that type, and at() throws if there is none. A hidden
        // popup can still be asked for its panel, because it stays loaded and is merely inactive.
        return *Use<Scenes>().FindAll<View>().at(0)->Owner().template GetComponentInChildren<CanvasGroup>();
    }

    ContainerBuilder builder;
    // Must stay above the two references below: members are initialized in order of declaration,
    // and Get resolves from this scope.
    RootScope& root = CreateObject("Root").AddComponent<RootScope>();
    IUiScreenService& screens = Get<IUiScreenService>();
    IPopupService& popups = Get<IPopupService>();
};

TEST_F(NavigationTest, OverlappingRequestsRunInTurnAndLeaveOneScreen) {
    // None of these four is awaited, so they queue up behind one another. The second finds Pond
    // already current and shows nothing; Reeds then replaces Pond, the hide removes Reeds, and the
    // last request shows Pond again. That makes two shows and one hide for Pond's controller.
    screens.ShowScreen<Pond>().Forget();
    screens.ShowScreen<Pond>().Forget();
    screens.ShowScreen<Reeds>().Forget();
    screens.HideCurrentScreen().Forget();
    Await(screens.ShowScreen<Pond>());
    EXPECT_EQ(Loaded<Pond>(), 1u);
    EXPECT_EQ(Loaded<Reeds>(), 0u);
    EXPECT_TRUE(screens.CurrentScreen().Value().As<Pond>());
    const auto& controller = Get<Counting<AUIScreenController, Pond>>();
    EXPECT_EQ(std::pair(controller.shows, controller.hides), std::pair(2, 1));
}

TEST_F(NavigationTest, ARequestDestroyedWhileItWaitsPassesItsTurnOn) {
    HangingLoader loader(Get<IUiLoader>());
    // A service of its own, so that it loads through the hanging loader. The loader is declared
    // first and therefore outlives it.
    UiScreenService service(loader);
    Await(service.ShowScreen<Reeds>());
    const Task<> lost = service.ShowScreen<Broken>();
    // Waits behind the request for Broken. If a destroyed request kept its turn, the Await below
    // would never end.
    const Task<> next = service.ShowScreen<Pond>();
    loader.hanging.reset(); // The load can no longer finish, so the request is destroyed where it waits.
    EXPECT_FALSE(lost.IsDone());
    Await(next);
    EXPECT_TRUE(service.CurrentScreen().Value().As<Pond>());
    Await(service.ShowScreen<Reeds>());
    EXPECT_TRUE(service.CurrentScreen().Value().As<Reeds>());
    EXPECT_EQ(Loaded<Pond>(), 0u);
}

TEST_F(NavigationTest, AKeptScreenShowsAtOnceAndItsControllerHearsOnlyTheFirstTime) {
    for (int round = 0; round < 2; ++round) {
        // The task has to be finished on return, with no frame stepped. That is possible because
        // Kept was loaded during initialization and hiding doesn't unload it.
        EXPECT_TRUE(screens.ShowScreen<Kept>(true).IsDone());
        EXPECT_TRUE(screens.HideCurrentScreen(true).IsDone());
    }
    EXPECT_EQ(Loaded<Kept>(), 1u);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma between the template arguments.
    EXPECT_EQ((Get<Counting<AUIScreenController, Kept>>().shows), 1);
}

TEST_F(NavigationTest, APreparedScreenIsReadAheadButOpensOnlyWhenShown) {
    const auto onShelf = [] {
        // Counts the copies of Reeds that wait in the dormant scene. FindAll doesn't report those,
        // which is why Loaded stays 0 until the screen is shown.
        return std::ranges::count(Use<Scenes>().Dormant().Root().Children(), "Reeds", &SceneObject::Name);
    };
    EXPECT_EQ(onShelf(), 0);
    screens.Prepare<Reeds>();
    EXPECT_EQ(onShelf(), 1);
    EXPECT_EQ(Loaded<Reeds>(), 0u);
    Await(screens.ShowScreen<Reeds>());
    EXPECT_EQ(Loaded<Reeds>(), 1u);
    EXPECT_THROW(screens.Prepare<Note>(), Error); // A popup, not a screen.
}

TEST_F(NavigationTest, AHalfFailedLoadIsUnloadedAndTheCurrentScreenStays) {
    Await(screens.ShowScreen<Reeds>());
    EXPECT_THAT(ErrorOf([&] { Await(screens.ShowScreen<Broken>()); }), StartsWith("Can't find instance of type"));
    EXPECT_THAT(ErrorOf([&] { Await(screens.ShowScreen<Note>()); }), HasSubstr("not registered"));
    // Broken's load had brought in Pond's scene before it failed, so a count of 0 shows that the
    // scene was unloaded again.
    EXPECT_EQ(Loaded<Pond>(), 0u);
    EXPECT_TRUE(PanelOf<Reeds>().Interactable());
    // Shows that neither failure blocks the requests that come after it.
    Await(screens.ShowScreen<Pond>());
}

TEST_F(NavigationTest, ReplacingAScreenTwoHundredTimesLeaksNothing) {
    const auto live = [] {
        return std::tuple(Use<Scenes>().ObjectCount(), LiveSubscriptionCount(), tween::LiveCount(), LiveTaskCount());
    };
    // The baseline is taken with Reeds on show, and each round ends in that same state, so the
    // counts can be compared exactly. A leak of a single object, subscription, tween or task per
    // round would add 100.
    Await(screens.ShowScreen<Reeds>());
    const auto before = live();
    for (int round = 0; round < 100; ++round) {
        Await(screens.ShowScreen<Pond>());
        Await(screens.ShowScreen<Reeds>());
    }
    EXPECT_EQ(live(), before);
}

TEST_F(NavigationTest, ASecondRequestJoinsTheLoadThatIsUnderWay) {
    const Task<Ref<IPopup>> first = popups.ShowPopup<Note>();
    // Asked for while the first load is still running. Both requests must end with the same popup,
    // from one scene.
    const Ref<IPopup> second = Await(popups.ShowPopup<Note>());
    EXPECT_EQ(Await(first), second);
    EXPECT_EQ(Loaded<Note>(), 1u);
}

TEST_F(NavigationTest, APopupShownWhileOthersHideCanStillBeClosed) {
    popups.ShowPopup<Note>().Forget();
    Await(popups.ShowPopup<Note>());
    EXPECT_EQ(Loaded<Note>(), 1u);
    // The list holds one entry for each show, not for each popup, so Note stands in it twice
    // although it is loaded once.
    EXPECT_THAT(popups.OpenPopups(), SizeIs(2));

    const Task<> hiding = popups.HideAllPopups();
    // Badge comes after the call that hides all, which covers only the popups open at that moment,
    // so it must be the one entry left.
    popups.ShowPopup<Badge>().Forget();
    Await(hiding);
    ASSERT_THAT(popups.OpenPopups(), SizeIs(1));
    Await(popups.HideLastPopup());
    EXPECT_FALSE(PanelOf<Badge>().Owner().IsActive());
}

TEST_F(NavigationTest, APopupShownAgainDuringItsOwnHideStaysListed) {
    Await(popups.ShowPopup<Note>());
    Await(popups.ShowPopup<Badge>());
    // Not awaited, so the next show arrives while Note is still fading out. The show must win:
    // Note is listed beside Badge, and its panel accepts input again.
    popups.HidePopup<Note>().Forget();
    Await(popups.ShowPopup<Note>());
    EXPECT_THAT(popups.OpenPopups(), SizeIs(2));
    EXPECT_TRUE(PanelOf<Note>().Interactable());
    const auto& controller = Get<Counting<AUIPopupController, Note>>();
    EXPECT_EQ(std::pair(controller.shows, controller.hides), std::pair(2, 1));
}

TEST_F(NavigationTest, HidingATypeHidesEachOfItsListingsAndLeavesTheOthers) {
    Await(popups.ShowPopup<Note>());
    Await(popups.ShowPopup<Badge>());
    Await(popups.ShowPopup<Note>());
    // The list is Note, Badge, Note. Both entries of Note go, and its controller hears one hide
    // for each.
    Await(popups.HidePopup<Note>());
    ASSERT_THAT(popups.OpenPopups(), SizeIs(1));
    EXPECT_TRUE(popups.OpenPopups()[0].As<Badge>());
    EXPECT_FALSE(PanelOf<Note>().Owner().IsActive());
    EXPECT_TRUE(PanelOf<Badge>().Owner().IsActive());
    EXPECT_EQ((Get<Counting<AUIPopupController, Note>>().hides), 2);
}

TEST_F(NavigationTest, AShowInterruptedByAHideLeavesThePanelLockedAndFadesEvenWhenPaused) {
    // Stops game time, so the Await at the end can only finish if the fade runs on unscaled time.
    SetTimeScale(0);
    const auto show = popups.ShowPopup<Note>();
    // Five frames leave the show partway through its fade. The hide must finish the show's task at
    // once, or whoever awaits it would be stuck.
    Step(5);
    const Task<> hide = popups.HidePopup<Note>();
    EXPECT_TRUE(show.IsDone());
    EXPECT_FALSE(PanelOf<Note>().Interactable());
    Await(hide);
}

TEST_F(NavigationTest, ThePopupStateMovesOnWhenItsPopupIsClosed) {
    auto& app = Get<IAppStateService>();
    app.RegisterState(std::make_unique<AppStatePopup>());
    app.RegisterState(std::make_unique<AppStateBootstrap>());
    Await(app.GoToStateAsync<AppStatePopup>(
        [](auto& state) { state.template SetPopup<Note>().template SetNextState<AppStateBootstrap>(); }));
    // The state listens for this event: it hides the popup and then goes to the next state. The
    // second stepped below leaves time for the fade.
    popups.OpenPopups().at(0).As<Note>()->Close();
    StepSeconds(1);
    EXPECT_THAT(popups.OpenPopups(), IsEmpty());
    EXPECT_EQ(LogLines().back(), "App state -> AppStateBootstrap");
}

class LevelScenesTest : public tests::EngineTest {
protected:
    void ListLevels(const std::vector<std::string>& keys) {
        // The Game entry is always present, so every further entry can begin with a comma. All
        // entries lead to the same meadow scene, as only keys and numbers matter here.
        std::string entries = R"({"key": "Game", "path": "meadow", "labels": ["Level"]})";
        for (const std::string& key : keys)
            entries += fmt::format(R"(, {{"key": "{}", "path": "meadow", "labels": ["Level"]}})", key);
        WriteAsset("catalogue.json", R"({"entries": [)" + entries + "]}");
        WriteAsset("meadow.json", R"({"Meadow": {}})");
        // Comes after the writes, so that the restarted engine finds the new files.
        RestartEngine();
    }
};

TEST_F(LevelScenesTest, RoadmapsMustRunFromOneWithoutGaps) {
    // Level_1 and Level_3 leave a gap at 2. Level_1 and Level_01 both count as number 1, so two
    // levels again leave 2 missing.
    for (const auto& keys :
         {std::vector<std::string>{"Main/Level_1", "Main/Level_3"}, {"Main/Level_1", "Main/Level_01"}}) {
        ListLevels(keys);
        EXPECT_EQ(ErrorOf([] { LevelLoader().InitializeAsync().Result(); }), "Missing level 2 on roadmap Main");
    }
}

TEST_F(LevelScenesTest, OneLevelIsLoadedAtATimeAndAFailureChangesNoNumber) {
    // Listed out of order on purpose: roadmaps come back sorted by name, and levels run by number.
    ListLevels({"Normal/Level_2", "Bonus/Level_1", "Normal/Level_1"});
    LevelLoader loader;
    LevelController levels(loader);
    Await(loader.InitializeAsync());
    EXPECT_THAT(loader.Roadmaps(), ElementsAre("Bonus", "Normal"));
    Await(levels.LoadLastOpenedLevel());
    Await(levels.LoadNextLevel());
    EXPECT_THAT(Use<Scenes>().FindAll<Meadow>(), SizeIs(1));
    EXPECT_THAT(LogLines(), ElementsAre("Entered"));
    // Normal ends at level 2, so there is no next level. The number must still be 2 afterwards,
    // and not have been raised before the load failed.
    EXPECT_THROW(Await(levels.LoadNextLevel()), Error);
    EXPECT_EQ(levels.CurrentLevel().Value(), 2);
}

TEST_F(LevelScenesTest, TheMainLoaderOutlivesItsSceneAndThenLeaves) {
    ListLevels({});
    WriteAsset("splash.json",
               R"({"instance": "templates/ui/screen", "MainLoader": {"canvasGroup": "#Panel", "slider": "#bar"},
                                  "children": [{"instance": "templates/ui/bar"}]})");
    const Ref<Scene> splash = Use<Scenes>().Load("splash");
    const Ref<MainLoader> loader = Use<Scenes>().FindAll<MainLoader>().at(0);
    loader->LoadingSceneAsync();
    StepSeconds(1.5f);
    // A Ref turns false once its object is destroyed. By now the splash scene is gone, while the
    // loader lives on to finish its fade.
    EXPECT_TRUE(loader && !splash);
    EXPECT_THAT(Use<Scenes>().FindAll<Meadow>(), SizeIs(1));
    StepSeconds(1);
    EXPECT_FALSE(loader);
}

TEST_F(LevelScenesTest, TaggedAssetsAreReloadedAfterAReleaseUnlessKept) {
    WriteAsset("fade.json", R"({"type": "FadeUIAnimation"})");
    TaggedAssetCache<ScriptableUIAnimation> cache;
    cache.RegisterAsset("fade", "fade");
    EXPECT_EQ(ErrorOf([&] { cache.RegisterAsset("fade", "other"); }), "Asset fade is already registered");
    const auto first = Await(cache.GetAsset("fade"));
    cache.ReleaseAsset("fade");
    // The tag was released above, so this loads the asset anew and keeps it. The release that
    // follows then has no effect, and the last GetAsset returns the same object.
    Await(cache.LoadAndMakeNonUnloadable("fade"));
    const auto second = Await(cache.GetAsset("fade"));
    cache.ReleaseAsset("fade");
    EXPECT_NE(second, first);
    EXPECT_EQ(Await(cache.GetAsset("fade")), second);
}

} // namespace
