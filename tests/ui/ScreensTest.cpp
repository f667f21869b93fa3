#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/navigation/PopupService.h"
#include "support/GameTest.h"
#include "ui/chests/ChestsUIController.h"
#include "ui/chests/RewardFromChestUIController.h"
#include "ui/customization/CustomizationMenuUIController.h"
#include "ui/hud/HideModePointersPopupController.h"
#include "ui/hud/KeysUIController.h"
#include "ui/hud/RateMyAppController.h"
#include "ui/settings/SettingsUIController.h"
#include "ui/tutorial/TutorialUIController.h"
#include "ui/win/WinUIController.h"

namespace ui {
namespace {

/// A control as a finger finds it on the display, and the view whose canvas it is drawn on.
struct Target {
    std::string name;
    std::string view;
    Rect rect;
};

/// Whether a player can see the control: an unseen area to tap, such as a popup's "tap anywhere" panel, has no face.
bool HasFace(const SceneObject& object) {
    if (const Image* image = object.GetComponent<Image>(); image && image->IsEnabled() && image->GetSprite())
        return true;
    const Text* text = object.GetComponentInChildren<Text>();
    return text && text->IsEnabled() && !text->GetText().empty();
}

class PopupPlacementTest : public tests::GameTest, public testing::WithParamInterface<Vector2Int> {
protected:
    IPopupService& Popups() const { return Resolve<IPopupService>(); }
    IUiScreenService& Screens() const { return Resolve<IUiScreenService>(); }

    /// The controls with a face that show now, by the class of the view they belong to.
    static std::vector<Target> VisibleControls() {
        std::vector<Target> targets;
        for (const VisibleWidget& shown : Use<Widgets>().Visible()) {
            const SceneObject& object = shown.widget->Owner();
            const Canvas* canvas = object.GetComponentInParents<Canvas>();
            if (!object.GetComponent<Control>() || !canvas || !HasFace(object) || shown.rect.IsEmpty())
                continue;
            const IScreen* screen = canvas->Owner().GetComponent<IScreen>();
            const IPopup* popup = canvas->Owner().GetComponent<IPopup>();
            const std::string view = screen  ? playtest::ClassName(typeid(*screen))
                                     : popup ? playtest::ClassName(typeid(*popup))
                                             : canvas->Owner().Path();
            targets.push_back({object.Path(), view, shown.rect});
        }
        return targets;
    }

    /// No control of an open popup lies over a control of the screen beneath it.
    void ExpectPopupsClearOfTheScreen(std::string_view moment) {
        const std::string screen = game->ScreenName();
        const std::vector<std::string> popups = game->PopupNames();
        ASSERT_FALSE(popups.empty()) << moment;
        const std::vector<Target> targets = VisibleControls();
        ASSERT_TRUE(std::ranges::any_of(targets, [&](const Target& target) { return target.view == screen; }))
            << moment << ": " << screen << " shows no control";
        for (const Target& above : targets) {
            if (std::ranges::find(popups, above.view) == popups.end())
                continue;
            for (const Target& below : targets)
                if (below.view == screen && !above.rect.Intersection(below.rect).IsEmpty())
                    ADD_FAILURE() << moment << " at " << GetParam().x << "x" << GetParam().y << ": " << above.name
                                  << " of " << above.view << " lies over " << below.name << " of " << screen;
        }
    }
};

// Every screen that a popup with controls opens over, in the order a player can meet them in one run. The input
// screen is left out: it is one unseen stick over the whole display, under every popup of play.
TEST_P(PopupPlacementTest, NoPopupControlLiesOverAControlOfTheScreenBeneath) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> moments = {
        {"The menu's bars", [] {}},
        {"The swipe hint",
         [&] { Await(Resolve<TutorialUIController>().ShowTutorialStep("tutorial_swipe_to_choose_character", {})); }},
        {"The hat shop",
         [&] {
             Await(Popups().HideLastPopup(true));
             Await(Screens().ShowScreen<CustomozationMenuUIView>());
         }},
        {"The chests", [&] { Await(Screens().ShowScreen<ChestsUIView>()); }},
        {"A chest's reward", [&] { Resolve<RewardFromChestUIController>().OpenChestAndShowRewardPanel(false, {}); }},
        {"The settings", [&] { Await(Screens().ShowScreen<SettingsUIView>()); }},
        {"The rate popup over a win",
         [&] {
             Await(Screens().ShowScreen<WinUIView>());
             Await(Popups().HideAllPopups(true));
             Await(Popups().ShowPopup<RateMyAppPopup>());
         }},
    };
    options.size = GetParam();
    options.developmentBuild = true; // With the debug panel, which opens over the menu and its screens.
    StartAtLevel(1);
    LaunchToMenu();
    for (const auto& [moment, bringAbout] : moments) {
        bringAbout();
        game->Step(200); // Until every motion has settled, and the win screen shows its way on.
        ExpectPopupsClearOfTheScreen(moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupPlacementTest,
                         testing::Values(Vector2Int{540, 960}, Vector2Int{1080, 2340}, Vector2Int{768, 1024},
                                         Vector2Int{1600, 900}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace ui
