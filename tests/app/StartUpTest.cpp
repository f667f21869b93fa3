#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingScreenView.h"
#include "framework/navigation/UiScreenService.h"
#include "support/GameTest.h"

namespace {

using namespace app;
using namespace testing;
using StartUpTest = tests::GameTest;

TEST_F(StartUpTest, TheOverlayComesDownOnlyOnceTheMenuIsUpBehindIt) {
    Launch();
    const auto views = [] { return Use<Scenes>().FindAll<LoadingScreenView>(); };
    game->Until("the loading screen", [&] { return !views().empty(); });
    const SceneObject& bar = views().front()->Owner().GetComponentInChildren<Slider>()->Owner();
    game->Step(); // Its canvas has been laid out by now.
    const Vector3 fullSize = bar.WorldScale();

    game->Until("the overlay to shrink", [&] { return !bar.IsActiveInHierarchy() || bar.WorldScale() != fullSize; });
    EXPECT_TRUE(Resolve<IUiScreenService>().CurrentScreen().Value());
    std::vector<std::string> steps = LogLines();
    std::erase_if(steps, [](const std::string& line) { return !Value(line, ContainsRegex("ed loading |^App state")); });
    EXPECT_THAT(steps,
                ElementsAre("Started loading BootstrapEntryPoint", "App state -> AppStateLevelConfiguration",
                            "Started loading AppStateLevelConfiguration", "App state -> AppStateMenu",
                            "Finished loading AppStateLevelConfiguration", "Finished loading BootstrapEntryPoint"));
    game->Until("the overlay to go", [&] { return !bar.IsActiveInHierarchy(); }, 30);
}

} // namespace
