#include "engine/localization/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/navigation/PopupService.h"
#include "support/GameTest.h"
#include "ui/chests/ChestsUIController.h"
#include "ui/chests/RewardFromChestUIController.h"
#include "ui/choice/WaitingForChooseUIController.h"
#include "ui/customization/CustomizationMenuItemView.h"
#include "ui/customization/CustomizationMenuUIController.h"
#include "ui/gameover/GameOverUIController.h"
#include "ui/hud/NoInternetConnectionControll.h"
#include "ui/hud/RateMyAppController.h"
#include "ui/screenshot/ScreenshotUIController.h"
#include "ui/settings/SettingsUIController.h"
#include "ui/tutorial/TutorialUIController.h"
#include "ui/win/OfferControllers.h"
#include "ui/win/WinUIController.h"

namespace ui {
namespace {

constexpr float kLeastShrink = 0.8f; ///< Of a text's own size: below it, it no longer matches its neighbours.

/// A widget as it shows now, and the view whose canvas it is drawn on.
struct Shown {
    const SceneObject* object;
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

/// Every screen and popup of the game, at each of the sizes that it is laid out for and in both languages.
class ScreensTest : public tests::GameTest, public testing::WithParamInterface<tests::DisplayAndLanguage> {
protected:
    using Moment = std::pair<std::string_view, std::function<void()>>;

    IPopupService& Popups() const { return Resolve<IPopupService>(); }
    IUiScreenService& Screens() const { return Resolve<IUiScreenService>(); }

    /// Opens the game in the display size and language of the test, in a development build: that has the debug
    /// panel, which opens over the menu and its screens.
    void Start() {
        const auto [size, language] = GetParam();
        options.size = size;
        options.developmentBuild = true;
        data.Write("Preferences", fmt::format(R"({{"user_age":30,"language":"{}"}})", language));
        StartAtLevel(1);
        LaunchToMenu();
    }

    /// Brings each moment about in turn, lets it settle, and checks it.
    void Visit(const std::vector<Moment>& moments, const std::function<void(std::string_view)>& check) {
        for (const auto& [moment, bringAbout] : moments) {
            bringAbout();
            game->Step(200); // Until every motion has settled, and the win screen shows its way on.
            check(moment);
        }
    }

    /// In the order that a player can meet them in one run: every screen that a popup with controls opens over.
    /// The input screen is left out, being one unseen stick over the whole display, under every popup of play.
    std::vector<Moment> PopupsOverScreens() {
        return {
            {"The menu's bars", [] {}},
            {"The swipe hint",
             [&] {
                 Await(Resolve<TutorialUIController>().ShowTutorialStep("tutorial_swipe_to_choose_character", {}));
             }},
            {"The hat shop",
             [&] {
                 Await(Popups().HideLastPopup(true));
                 Await(Screens().ShowScreen<CustomozationMenuUIView>());
             }},
            {"The chests", [&] { Await(Screens().ShowScreen<ChestsUIView>()); }},
            {"A chest's reward",
             [&] {
                 auto& chest = Resolve<RewardFromChestUIController>();
                 chest.ShowReward(chest.Grant(false), {});
             }},
            {"The settings", [&] { Await(Screens().ShowScreen<SettingsUIView>()); }},
            {"The rate popup over a win",
             [&] {
                 Await(Screens().ShowScreen<WinUIView>());
                 Await(Popups().HideAllPopups(true));
                 Await(Popups().ShowPopup<RateMyAppPopup>());
             }},
        };
    }

    static std::string ViewOf(const SceneObject& canvas) {
        if (const IScreen* screen = canvas.GetComponent<IScreen>())
            return playtest::ClassName(typeid(*screen));
        if (const IPopup* popup = canvas.GetComponent<IPopup>())
            return playtest::ClassName(typeid(*popup));
        return canvas.Path();
    }

    /// The visible widgets that have that part.
    template <class T>
    static std::vector<Shown> ShownWith() {
        std::vector<Shown> found;
        for (const VisibleWidget& visible : Use<Widgets>().Visible()) {
            const SceneObject& object = visible.widget->Owner();
            const Canvas* canvas = object.GetComponentInParents<Canvas>();
            if (object.GetComponent<T>() && canvas && !visible.rect.IsEmpty())
                found.push_back({&object, ViewOf(canvas->Owner()), visible.rect});
        }
        return found;
    }

    std::string Where(std::string_view moment) const {
        const auto [size, language] = GetParam();
        return fmt::format("{} at {}x{} in {}", moment, size.x, size.y, language);
    }

    /// No control of an open popup lies over a control of the screen beneath it.
    void ExpectPopupsClearOfTheScreen(std::string_view moment) const {
        const std::string screen = game->ScreenName();
        const std::vector<std::string> popups = game->PopupNames();
        ASSERT_FALSE(popups.empty()) << moment;
        std::vector<Shown> controls = ShownWith<Control>();
        std::erase_if(controls, [](const Shown& control) { return !HasFace(*control.object); });
        ASSERT_TRUE(std::ranges::any_of(controls, [&](const Shown& control) { return control.view == screen; }))
            << moment << ": " << screen << " shows no control";
        for (const Shown& above : controls) {
            if (std::ranges::find(popups, above.view) == popups.end())
                continue;
            for (const Shown& below : controls)
                if (below.view == screen && !above.rect.Intersection(below.rect).IsEmpty())
                    ADD_FAILURE() << Where(moment) << ": " << above.object->Path() << " of " << above.view
                                  << " lies over " << below.object->Path() << " of " << screen;
        }
    }

    /// Every text that shows fits its room whole, at no less than most of its own size.
    void ExpectTextsRead(std::string_view moment) const {
        const std::vector<Shown> texts = ShownWith<Text>();
        ASSERT_FALSE(texts.empty()) << moment;
        for (const Shown& shown : texts) {
            Text& text = *shown.object->GetComponent<Text>();
            const TextLayout& lines = text.Lines();
            EXPECT_TRUE(lines.fits) << Where(moment) << ": \"" << text.GetText() << "\" is cut, in "
                                    << shown.object->Path();
            if (shown.object->GetComponentInParents<Control>() && text.GetText().find('\n') == std::string::npos)
                EXPECT_EQ(lines.lines.size(), 1u)
                    << Where(moment) << ": \"" << text.GetText() << "\" is broken into lines on a control, in "
                    << shown.object->Path();
            if (!text.GetText().empty())
                EXPECT_GE(lines.fontSize, kLeastShrink * text.Size())
                    << Where(moment) << ": \"" << text.GetText() << "\" shrinks from " << text.Size() << " to "
                    << lines.fontSize << ", in " << shown.object->Path();
        }
    }

    /// Controls of one view that stand side by side, alike in height and level, offer one kind of thing: where their
    /// texts are meant to be of one size, they show at one size.
    void ExpectNeighboursAlike(std::string_view moment) const {
        std::vector<Shown> controls = ShownWith<Control>();
        std::erase_if(controls, [](const Shown& control) { return !LabelOf(control); });
        for (auto left = controls.begin(); left != controls.end(); ++left) {
            for (auto right = std::next(left); right != controls.end(); ++right) {
                const Rect& a = left->rect;
                const Rect& b = right->rect;
                const bool sideBySide = left->view == right->view && std::abs(a.Size().y - b.Size().y) < 1 &&
                                        std::abs(a.Center().y - b.Center().y) < 1 && a.Intersection(b).IsEmpty();
                Text& one = *LabelOf(*left);
                Text& other = *LabelOf(*right);
                if (sideBySide && one.Size() == other.Size())
                    EXPECT_EQ(one.Lines().fontSize, other.Lines().fontSize)
                        << Where(moment) << ": \"" << one.GetText() << "\" and \"" << other.GetText()
                        << "\" side by side, in " << left->object->Path() << " and " << right->object->Path();
            }
        }
    }

    /// An ad's badge lies clear of the pictures of what it marks: it may stand on the corner of a button's face.
    void ExpectBadgesClear(std::string_view moment) const {
        const std::string mark = Translate("ad_mark");
        const std::vector<Shown> shown = ShownWith<Widget>();
        for (const Shown& label : shown) {
            const Text* text = label.object->GetComponent<Text>();
            const Control* marked = label.object->GetComponentInParents<Control>();
            if (!text || text->GetText() != mark || !marked)
                continue;
            const SceneObject& badge = *label.object->Parent();
            const Rect badgeRect = badge.RequireComponent<Widget>().ScreenRect();
            for (const Shown& part : shown) {
                if (!IsPicture(*part.object) || !part.object->IsInside(marked->Owner()) || part.object->IsInside(badge))
                    continue;
                EXPECT_TRUE(badgeRect.Intersection(part.rect).IsEmpty())
                    << Where(moment) << ": the ad badge of " << marked->Owner().Path() << " covers "
                    << part.object->Path();
            }
        }
    }

    /// The text on a control, if it shows one: the first, as a badge comes after what it marks.
    static Text* LabelOf(const Shown& control) {
        for (Text* text : control.object->GetComponentsInChildren<Text>())
            if (text->IsRunning() && !text->GetText().empty())
                return text;
        return nullptr;
    }

    /// A picture, other than a sliced face or frame.
    static bool IsPicture(const SceneObject& object) {
        const Image* image = object.GetComponent<Image>();
        return image && image->IsRunning() && image->GetSprite() && !image->GetSprite()->IsSliced();
    }
};

TEST_P(ScreensTest, NoPopupControlLiesOverAControlOfTheScreenBeneath) {
    Start();
    Visit(PopupsOverScreens(), [&](std::string_view moment) { ExpectPopupsClearOfTheScreen(moment); });
}

TEST_P(ScreensTest, EveryTextOfEveryScreenAndPopupReadsWhole) {
    const Bag countdown;
    std::vector<Moment> moments = PopupsOverScreens();
    const auto bubble = [&](std::string term) {
        return Moment{"A tutorial bubble", [this, term] {
                          Await(Popups().HideAllPopups(true));
                          Await(Resolve<TutorialUIController>().ShowTutorialStep(term, {}));
                      }};
    };
    for (const std::string_view term :
         {"tutorial_getting_ready_to_hide", "tutorial_wait_to_hide", "tutorial_collect_coins_and_keys",
          "tutorial_rescue_character_and_follow", "tutorial_you_can_play_by_who_you_save"})
        moments.push_back(bubble(std::string(term)));
    moments.insert(moments.end(),
                   {{"No internet", [&] { Await(Popups().ShowPopup<NoInternetConnectionPopup>()); }},
                    {"The game over", [&] { Await(Screens().ShowScreen<GameOverUIView>()); }},
                    {"The chest offer", [&] { Await(Resolve<OfferUIController>().ShowOffer({}, {})); }},
                    {"The free chest", [&] { Await(Resolve<FreeOfferUIController>().ShowOffer({}, {})); }},
                    {"The photo", [&] { Await(Screens().ShowScreen<ScreenshotUIView>()); }},
                    {"The offer to be the heron", [&] {
                         // Settled, it is a few seconds into the countdown, while the offer stands.
                         Await(Popups().HideAllPopups(true));
                         Await(Resolve<WaitingForChooseUIController>().ShowScreen(countdown));
                     }}});
    Start();
    Visit(moments, [&](std::string_view moment) {
        ExpectTextsRead(moment);
        ExpectNeighboursAlike(moment);
        ExpectBadgesClear(moment);
    });
    EXPECT_TRUE(game->CanTap("WaitingForChooseUIView.playAsAHunterButton")) << Where("The offer to be the heron");
}

// A child taps their own character to look at the hat, or anywhere in the room, and stays in the shop.
TEST_P(ScreensTest, TheHatShopClosesOnlyFromAboveItsSignAndItsArrowsKeepOffTheCards) {
    const auto inShop = [&] { return game->ScreenName() == "CustomozationMenuUIView"; };
    Start();
    game->Tap("MenuView.storeButton");
    game->Step(60);
    const Vector2 display(std::get<0>(GetParam()));
    for (const Vector2& place :
         {Vector2(0.5f, 0.5f), Vector2(0.5f, 0.35f), Vector2(0.1f, 0.6f), Vector2(0.9f, 0.45f)}) {
        game->Down(display * place);
        game->Up();
        game->Step(30);
        EXPECT_TRUE(inShop()) << Where("A tap") << " at " << place.x << ", " << place.y << " of the display";
    }

    // Each arrow stands on a tab that the cards slide under, and the shelf stops with its end card clear of it.
    const SceneObject& shop = Use<Scenes>().FindAll<CustomozationMenuUIView>().at(0)->Owner();
    const auto rectOf = [](const SceneObject& object) { return object.RequireComponent<Widget>().ScreenRect(); };
    const auto part = [&](std::string_view name) -> const SceneObject& {
        const SceneObject* found = shop.Find(name);
        return found ? *found : throw std::runtime_error(fmt::format("The hat shop has no {}", name));
    };
    const auto clearOfTab = [&](std::string_view tab, const SceneObject& card) {
        return rectOf(part(tab)).Intersection(rectOf(card)).IsEmpty();
    };
    for (const auto& [tab, arrow] : {std::pair("LeftTab", "MoreLeft"), std::pair("RightTab", "MoreRight")})
        EXPECT_EQ(rectOf(part(tab)).Intersection(rectOf(part(arrow))), rectOf(part(arrow))) << Where(arrow);
    const std::vector<CustomizationMenuItemView*> cards = Use<Scenes>().FindAll<CustomizationMenuItemView>();
    ASSERT_GT(cards.size(), 3u);
    EXPECT_TRUE(clearOfTab("LeftTab", cards.front()->Owner())) << Where("The first card");
    const Rect shelf = game->GetWidget("CustomozationMenuUIView.scrollRect").rect;
    for (int swipe = 0; swipe < 4; ++swipe) // From the very edges, across the tabs.
        game->Drag({display.x - 2, shelf.Center().y}, {2, shelf.Center().y}, 10);
    game->Step(60);
    EXPECT_TRUE(clearOfTab("RightTab", cards.back()->Owner())) << Where("The last card");

    game->Down({display.x / 2, display.y - 2});
    game->Up();
    game->Step(60);
    EXPECT_FALSE(inShop()) << Where("A tap above the sign");
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ScreensTest, tests::DisplaysAndLanguages(), tests::DisplayAndLanguageName);

} // namespace
} // namespace ui
