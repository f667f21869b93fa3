/*
 * Drives the interface as a player would: it opens small JSON screens, sends pointer and text
 * input, steps frames, and checks rectangles, events, label places and drawn pixels. Sizes in the
 * JSON are canvas units, while ScreenRect and pointer positions are screen pixels counted from the
 * bottom left, so most expected numbers are half of those in the JSON. Open hangs each screen
 * under one stage and logs clicks to a shared list, which TakeEvents empties between checks. The
 * tests of looks need an offscreen Display before they draw.
 */
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTweens.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Display.h"
#include "engine/window/Input.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Compares the two corners of a rectangle, each to within a tenth of a unit, which leaves room for
// rounding in the layout.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("which spans {}, {}, {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return Distance(arg.min, Vector2(left, bottom)) < 0.1f && Distance(arg.max, Vector2(right, top)) < 0.1f;
}

/// The screen is 540 by 960 unless resized, so a canvas unit is half a pixel.
class WidgetTest : public tests::EngineTest {
protected:
    /// Opens a screen with those children, and notes the clicks on each of its controls.
    SceneObject& Open(std::string_view children, int order = 0) {
        // The number of screens already on the stage goes into the name, so screens that are open
        // together come from templates of their own.
        const std::string path = fmt::format("screen{}.json", stage.Children().size());
        WriteAsset(path, fmt::format(R"({{"instance": "templates/ui/screen", "Canvas": {{"sortingOrder": {}}},
                                          "overrides": {{"Safe": {{"children": [{}]}}}}}})",
                                     order, children));
        SceneObject& screen = *Instantiate(*LoadTemplate(path), &stage);
        // Only controls that exist now are logged. One that is added to the screen later has to be
        // subscribed to by its test.
        for (Control* control : screen.GetComponentsInChildren<Control>())
            control->OnClick().Subscribe([this, control] { events.push_back(control->Owner().Name()); });
        return screen;
    }

    template <class T = Widget>
    T& The(std::string_view name) {
        // The name has to be on the stage. It may be a path such as "Short/Label", and parts that
        // are switched off are found too.
        return stage.Find(name)->RequireComponent<T>();
    }
    Vector2 CenterOf(std::string_view name) { return The(name).ScreenRect().Center(); }

    // The last move lands exactly on the end point, since its fraction is 1. With no frames at all
    // there is only a press and a release, handled by the one Step at the end, which is what makes
    // a tap.
    void Drag(Vector2 from, Vector2 to, int frames) {
        input.PointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            input.PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        input.PointerUp(to);
        Step();
    }
    void Tap(Vector2 point) { Drag(point, point, 0); }
    // Hands out the log and leaves it empty, so each check sees only what has come since the one
    // before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Input& input = Use<Input>();
    SceneObject& stage = CreateObject("Stage");
    std::vector<std::string> events;
};

TEST(LabelLayoutTest, ALabelGoesToTheNearestFreePlaceInsideTheArea) {
    // Labels 100 by 20 keep 8 pixels across and 4 up from everything else.
    const Rect area{{0, 0}, {500, 500}};
    const Rect timer{{200, 440}, {300, 500}};
    const auto label = [](float x, float y) { return Rect{{x, y}, {x + 100, y + 20}}; };
    struct Case {
        const char* what;
        std::vector<Rect> wanted;
        std::vector<std::optional<Vector2>> corners;
    };
    // "Under the timer" goes below its edge at 440: less the gap of 4 and the height of 20, that
    // is 416. "On another" goes up to 50 + 20 + 4 = 74, 19 away, as going down to 26 would be 29
    // away. In the row both ways are 24 away, and up is taken first.
    const std::vector<Case> cases{
        {"free", {label(50, 50)}, {Vector2(50, 50)}},
        {"cut by the edge", {label(-30, 490)}, {Vector2(0, 480)}},
        {"under the timer", {label(210, 450)}, {Vector2(210, 416)}},
        {"on another", {label(50, 50), label(60, 55)}, {Vector2(50, 50), Vector2(60, 74)}},
        {"in a row",
         {label(50, 50), label(50, 50), label(50, 50)},
         {Vector2(50, 50), Vector2(50, 74), Vector2(50, 26)}},
        {"too wide", {Rect{{0, 0}, {600, 20}}}, {std::nullopt}},
    };
    // One layout serves all the cases, so a place that depended on what an earlier call left
    // behind would show up here.
    LabelLayout layout;
    for (const auto& [what, wanted, corners] : cases) {
        const auto placed = layout.Place(wanted, area, std::array{timer});
        ASSERT_EQ(placed.size(), corners.size()) << what;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            // Asserted rather than expected, because the places are read below only if both sides
            // have one.
            ASSERT_EQ(placed[index].has_value(), corners[index].has_value()) << what << " " << index;
            if (placed[index])
                EXPECT_THAT(*placed[index], Spans(corners[index]->x, corners[index]->y, corners[index]->x + 100,
                                                  corners[index]->y + 20))
                    << what << " " << index;
        }
    }

    // A crowd fills the area, each label its gap away from the others, and what has no room is left out.
    const Rect small{{0, 0}, {300, 300}};
    // Three columns would need 3 * 100 + 2 * 8 = 316 units of the 300, so no more than two stand
    // side by side. Ten rows take 10 * 20 + 9 * 4 = 236, which leaves room for at least twenty
    // labels, but not for all forty.
    std::vector<Rect> shown;
    for (const auto& place : layout.Place(std::vector(40, label(200, 200)), small, {}))
        if (place) {
            // Only one of the two labels is grown by the gap. Growing both would ask for twice the
            // distance.
            const Rect withGap{place->min - Vector2(8, 4), place->max + Vector2(8, 4)};
            for (const Rect& other : shown)
                EXPECT_TRUE(other.Intersection(withGap).IsEmpty());
            EXPECT_EQ(place->Intersection(small), *place);
            shown.push_back(*place);
        }
    EXPECT_GE(shown.size(), 20u) << "two columns of ten fit";
    EXPECT_LT(shown.size(), 40u);
}

TEST_F(WidgetTest, AStillLabelMakesWayForWhatComesOverItAndComesBackWhenItGoes) {
    // Seen from 10 m above, the label stands in the middle of the screen, where each case brings a picture or a text.
    WriteAsset("camera.json", R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "CameraBrain": {}, "Camera": {}})");
    WriteAsset("label.json", R"({"scale": 0.01, "Widget": {"size": [200, 100]},
                                 "Canvas": {"space": "World", "keepInView": true},
                                 "children": [{"Widget": {}, "Image": {"sprite": "white"}}]})");
    Instantiate(*LoadTemplate("camera"));
    const Canvas& label = Instantiate(*LoadTemplate("label"))->RequireComponent<Canvas>();
    const auto white = label.Owner().GetComponentInChildren<Image>()->GetSprite();
    constexpr auto kSquare = R"({"Widget": {"size": [100, 100]}, "Image": {"sprite": "white"}})";
    // In the middle of a frame, so that it is first looked at before any time has passed.
    const auto switchOnByATween = [](SceneObject& spot) {
        tween::Sequence().AppendCallback([&spot] { spot.SetActive(true); });
    };

    struct Case {
        const char* what;
        std::string screen; // Where Spot does not yet show over the label.
        std::function<void(SceneObject& spot)> bring;
        float seconds = 0; // That it takes to come, after the frame that brings it.
    };
    // The screen is 1080 units wide, so a Spot of 100 at 700 from the middle spans 650 to 750,
    // past the edge at 540. In the scrolled case the white part lies at 600 to 900 of a row seen
    // through a window of 600. It is clipped away until the position is 1, and then fills the
    // window's right half, up against the middle of the screen.
    const std::vector<Case> cases{
        {"moves", R"({"name": "Spot", "Widget": {"size": [100, 100], "at": [700, 0]}, "Image": {"sprite": "white"}})",
         [](SceneObject& spot) { spot.RequireComponent<Widget>().SetAnchoredPosition({0, 0}); }},
        {"carries it", fmt::format(R"({{"name": "Spot", "Widget": {{"at": [700, 0]}}, "children": [{}]}})", kSquare),
         [](SceneObject& spot) { spot.RequireComponent<Widget>().SetAnchoredPosition({0, 0}); }},
        {"scrolls it into view",
         R"({"name": "Spot", "Widget": {"size": [600, 200]}, "ScrollView": {"content": "#Row", "direction": "Horizontal"},
             "children": [{"name": "Row", "Widget": {"anchor": "Left"}, "Layout": {"hug": true}, "children": [
                 {"Widget": {"size": [600, 0]}}, {"Widget": {"size": [300, 0]}, "Image": {"sprite": "white"}}]}]})",
         [](SceneObject& spot) { spot.RequireComponent<ScrollView>().SetNormalizedPosition(1); }},
        {"is switched on",
         fmt::format(R"({{"name": "Spot", "active": false, "Widget": {{}}, "children": [{}]}})", kSquare),
         [](SceneObject& spot) { spot.SetActive(true); }},
        {"has its image enabled",
         R"({"name": "Spot", "Widget": {"size": [100, 100]}, "Image": {"sprite": "white", "enabled": false}})",
         [](SceneObject& spot) { spot.RequireComponent<Image>().SetEnabled(true); }},
        {"gets a sprite", R"({"name": "Spot", "Widget": {"size": [100, 100]}, "Image": {}})",
         [&](SceneObject& spot) { spot.RequireComponent<Image>().SetSprite(white); }},
        {"fades in",
         R"({"name": "Spot", "Widget": {"size": [100, 100]}, "Image": {"sprite": "white", "color": "#FFFFFF00"}})",
         [](SceneObject& spot) { spot.RequireComponent<Image>().SetAlpha(0.5f); }},
        {"fades its group in",
         fmt::format(R"({{"name": "Spot", "Widget": {{}}, "CanvasGroup": {{"alpha": 0}}, "children": [{}]}})", kSquare),
         [](SceneObject& spot) { spot.RequireComponent<CanvasGroup>().SetAlpha(1); }},
        {"gets a text", R"({"name": "Spot", "Widget": {"size": [300, 100]}, "Text": {"text": ""}})",
         [](SceneObject& spot) { spot.RequireComponent<Text>().SetText("Boo"); }},
        {"is tinted in by a tween",
         R"({"name": "Spot", "Widget": {"size": [100, 100]}, "Image": {"sprite": "white", "color": "#FFFFFF00"}})",
         [](SceneObject& spot) { tween::Tint(spot.RequireComponent<Image>(), kWhite, 0.5f); }, 0.5f},

        // What a part fades in as time passes, with nothing set while it does.
        {"slides in, switched on by a tween",
         R"({"name": "Spot", "active": false, "Widget": {"size": [100, 100]}, "Image": {"sprite": "white"},
             "Motion": {"kind": "SlideIn"}})",
         switchOnByATween, 1},
        {"slides in with what holds it",
         R"({"name": "Spot", "active": false, "Widget": {"size": [300, 100]}, "Motion": {"kind": "SlideIn"},
             "children": [{"Widget": {}, "Text": {"text": "Boo"}}]})",
         switchOnByATween, 1},
        {"slides in late within a group that fades in",
         fmt::format(R"({{"name": "Spot", "Widget": {{}}, "CanvasGroup": {{"alpha": 0}}, "children": [{{
                          "Widget": {{}}, "Motion": {{"kind": "SlideIn", "delay": 0.5}}, "children": [{}]}}]}})",
                     kSquare),
         [](SceneObject& spot) { tween::Fade(spot.RequireComponent<CanvasGroup>(), 1, 0.2f); }, 1},
        {"blinks back after a look while it was dark",
         fmt::format(R"({{"name": "Spot", "active": false, "Motion": {{"kind": "Blink", "amount": 2, "seconds": 2}},
                          "children": [{}]}})",
                     kSquare),
         [&](SceneObject& spot) {
             // The look is forced in the middle of the blink, when the picture is dark and the
             // label may well go back. The label then has to notice by itself, in the second that
             // follows, that the picture shows again.
             spot.SetActive(true);
             StepSeconds(1);
             InvalidatePictures();
         },
         1},
    };
    for (const auto& [what, screen, bring, seconds] : cases) {
        SceneObject& opened = Open(screen);
        Step();
        // The place with nothing in the way. Screens of earlier cases stay on the stage but are
        // switched off, so this also depends on their leaving no trace.
        const std::optional<Rect> free = label.ShownRect();
        ASSERT_TRUE(free) << what;
        bring(*opened.Find("Spot"));
        // Cases with no seconds of their own get just this one frame to move the label.
        Step();
        StepSeconds(seconds);
        const std::optional<Rect> aside = label.ShownRect();
        ASSERT_TRUE(aside) << what;
        EXPECT_NE(*aside, *free) << "the label stayed where Spot " << what;
        // Forces the screen to be looked at afresh. The answer must be the same as the one reached
        // by following changes, or the label would jump with no cause to be seen.
        InvalidatePictures();
        Step();
        EXPECT_EQ(label.ShownRect(), aside) << "a fresh look at the screen moves it again after Spot " << what;

        opened.SetActive(false);
        Step();
        EXPECT_EQ(label.ShownRect(), free) << "it stays aside after Spot " << what;
    }
}

TEST_F(WidgetTest, AnchorsFollowTheScreenTheSafeAreaAndTheBanner) {
    Open(R"({"name": "Corner", "Widget": {"anchor": "TopRight", "at": [-20, -40], "size": [200, 100]}},
            {"name": "Footer", "Widget": {"anchor": "Bottom", "size": [0, 100], "margin": [40, 0, 40, 20]}})");
    // At two units to the pixel the corner ends 10 pixels from the right edge and 20 below the
    // top: 540 - 10 = 530 and 960 - 20 = 940. The footer stretches between its side margins, and
    // the last of the four margins is the bottom one.
    EXPECT_THAT(The("Corner").ScreenRect(), Spans(430, 890, 530, 940));
    EXPECT_THAT(The("Footer").ScreenRect(), Spans(20, 10, 520, 60));

    // Width alone would allow 1440 / 1080 = 1.33 pixels to the unit, but height only 1920 / 1920 =
    // 1. The smaller one counts, so the corner is 200 by 100 pixels.
    Use<Screen>().Resize(1440, 1920);
    EXPECT_THAT(The("Corner").ScreenRect(), Spans(1220, 1780, 1420, 1880));

    Use<Screen>().Resize(1080, 2520);
    Use<Screen>().SetSafeArea({{0, 50}, {1080, 2400}});
    // The inset adds to the safe area instead of replacing it: 50 + 150 + the margin of 20 puts
    // the footer at 220. The corner hangs from the safe top: 2400 - 40 = 2360.
    Use<Widgets>().SetBottomInset(150);
    EXPECT_THAT(The("Corner").ScreenRect(), Spans(860, 2260, 1060, 2360));
    EXPECT_THAT(The("Footer").ScreenRect(), Spans(40, 220, 1040, 320));
}

TEST_F(WidgetTest, AWidgetStaysWhereCodePutsIt) {
    Open(R"({"name": "Key", "active": false, "Widget": {"anchor": "TopLeft", "at": [9, -9], "size": [80, 80]}})");
    // Both entries exist before the loop starts, so the copy is made from a key that has not been
    // switched on or moved yet.
    for (const Ref<Widget>& key : {Ref(&The("Key")), Instantiate(Ref(&The("Key")), stage.Find("Safe"))}) {
        key->Owner().SetActive(true);
        // A position is in screen pixels and sets the middle of the widget, whatever its anchor:
        // 80 units are 40 pixels, from 80 to 120. The frame after it shows that layout does not
        // pull the key back to its anchor.
        key->Owner().SetPosition({100, 200, 0});
        Step();
        EXPECT_THAT(key->ScreenRect(), Spans(80, 180, 120, 220));

        // An anchored move goes back to canvas units from the top left: 100 units put the left
        // edge at 50 pixels and the top at 960 - 50 = 910.
        tween::AnchoredMove(*key, {100, -100}, 0.1f);
        StepSeconds(0.2f);
        EXPECT_THAT(key->ScreenRect(), Spans(50, 870, 90, 910));
    }
    // The middle of the screen is (270, 480), so 10 pixels right and 10 down come out as (20, -20)
    // units. At a scale of zero no local point answers to a pixel, hence the empty result.
    EXPECT_EQ(The("Safe").ScreenToLocal({280, 470}), Vector2(20, -20));
    stage.Find("Panel")->SetLocalScale(0);
    EXPECT_EQ(The("Safe").ScreenToLocal({280, 470}), std::nullopt);
}

TEST_F(WidgetTest, LayoutsShareTheRoomAndCloseUp) {
    Open(
        R"({"Widget": {"anchor": "BottomLeft", "size": [1000, 100]}, "Layout": {"spacing": 20, "padding": [40, 0, 40, 0]},
             "children": [{"name": "Fixed", "Widget": {"size": [200, 0]}}, {"name": "A", "Widget": {}}, {"name": "B", "Widget": {}}]},
            {"name": "Grid", "Widget": {"anchor": "TopLeft", "size": [420, 0]}, "Layout": {"perLine": 2, "spacing": 20, "hug": true},
             "children": [{"Widget": {"size": [0, 100]}}, {"Widget": {"size": [0, 100]}}, {"name": "Third", "Widget": {"size": [0, 100]}}]})");
    // Of 1000 units the padding takes 80, the fixed child 200 and two gaps 40, which leaves 340
    // each for A and B. A starts at 40 + 200 + 20 = 260 units, or pixel 130. The grid has two rows
    // of 100 and a gap of 20, so it hugs 220 units, or 110 pixels.
    EXPECT_THAT(The("A").ScreenRect(), Spans(130, 0, 300, 50));
    EXPECT_THAT(The("Grid").ScreenRect(), Spans(0, 850, 210, 960));
    EXPECT_THAT(The("Third").ScreenRect(), Spans(0, 850, 100, 900));

    // A child that is switched off gives up its gap as well as its width: (920 - 20) / 2 = 450
    // units for A, from pixel 20 to 245.
    stage.Find("Fixed")->SetActive(false);
    EXPECT_THAT(The("A").ScreenRect(), Spans(20, 0, 245, 50));
}

TEST_F(WidgetTest, ATouchGoesToTheFrontmostThingThatStopsIt) {
    Canvas& popup = Open(R"({"name": "Outside", "Button": {}},
                            {"instance": "templates/ui/panel", "children": [{"name": "Ok", "instance": "templates/ui/button"}]})",
                         5)
                        .RequireComponent<Canvas>();
    Open(R"({"name": "Below", "Button": {}})");
    Open(R"({"Image": {"sprite": "white"}}, {"instance": "templates/ui/bar"})", 9);
    // The three points meet the button, the bare panel above it, and the full-screen button behind
    // the panel. The panel swallows its tap without an event, and the picture and bar at order 9
    // let all three through although they are in front.
    const Vector2 middle = CenterOf("Ok"), onPanel = middle + Vector2(0, 150), corner{5, 5};
    // This group holds the whole popup and not just the inner panel: switching it off silences
    // Outside in the corner as well.
    auto& group = popup.Owner().Find("Panel")->RequireComponent<CanvasGroup>();

    for (const Vector2& point : {middle, onPanel, corner})
        Tap(point);
    EXPECT_THAT(TakeEvents(), ElementsAre("Ok", "Outside"));

    // A control that is not interactable still stops the touch. Below would be heard otherwise.
    The<Button>("Ok").SetInteractable(false);
    Tap(middle);
    group.SetInteractable(false);
    Tap(corner);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // An untouchable group, by contrast, lets the touch through to the screen behind. With that
    // undone, the lower sorting order gives the same result by putting Below in front.
    group.SetTouchable(false);
    Tap(middle);
    group.SetTouchable(true);
    popup.SetSortingOrder(-1);
    Tap(middle);
    EXPECT_THAT(TakeEvents(), ElementsAre("Below", "Below"));
}

TEST_F(WidgetTest, OnlyAWholePressAndReleaseIsAClick) {
    SceneObject& screen = Open(R"({"name": "Go", "instance": "templates/ui/button"})");
    const Vector2 on = CenterOf("Go"), off{5, 5};
    // Three presses that are no click: one let go outside, one begun outside, and one cancelled
    // before its release.
    Drag(on, off, 3);
    Drag(off, on, 3);
    input.PointerDown(on);
    input.Push({InputEvent::Type::PointerCancel});
    input.PointerUp(on);
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Ads are closed while the loop rests, and by a handler that destroys its own button.
    const Subscription rest = GetEngine().Rest();
    The<Button>("Go").OnClick().Subscribe([&] { screen.Destroy(); });
    // Press and release are sent with no frame between them and must still count as a click. The
    // drag then presses where the button stood, and since the handler has destroyed the screen,
    // nothing more may be heard.
    input.PointerDown(on);
    input.PointerUp(on);
    Drag(on, on + Vector2(40, 0), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Go"));
}

TEST_F(WidgetTest, AnAreaFollowsOneFingerAndAlwaysHearsItEnd) {
    Open(R"({"name": "Area", "PointerArea": {"adoptsTouches": true}})");
    auto& area = The<PointerArea>("Area");
    const auto note = [this](const char* what) {
        return [this, what](PointerEvent event) { events.push_back(fmt::format("{} {}", what, event.position.x)); };
    };
    area.OnPointerDown().Subscribe(note("down"));
    area.OnDrag().Subscribe(note("drag"));
    area.OnPointerUp().Subscribe(note("up"));

    input.PointerDown({10, 10});
    // The area already has its finger, so a second one goes unheard from press to release. The
    // first is followed even to -20, outside the screen.
    input.PointerDown({300, 10}, 1);
    input.PointerMove({310, 10}, 1);
    input.PointerUp({310, 10}, 1);
    input.PointerMove({-20, 10});
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("down 10", "drag -20"));

    // Switching the area off ends the touch at the last place it heard of, -20, and the move to 30
    // is lost on it. The finger is still down when the area comes back, so its next move is
    // adopted as a new press at 40. The cancel is then heard as an ordinary release.
    area.Owner().SetActive(false);
    input.PointerMove({30, 10});
    Step();
    area.Owner().SetActive(true);
    input.PointerMove({40, 10});
    input.Push({InputEvent::Type::PointerCancel});
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("up -20", "down 40", "up 40"));
}

TEST_F(WidgetTest, AListScrollsGlidesSpringsBackAndClips) {
    Open(
        R"({"name": "List", "Widget": {"size": [600, 200]}, "ScrollView": {"content": "#Cards", "direction": "Horizontal"},
             "children": [{"name": "Cards", "Widget": {"anchor": "Left"}, "Layout": {"hug": true}, "children": [
                 {"name": "First", "Widget": {"size": [300, 0]}, "Button": {}},
                 {"name": "Locked", "Widget": {"size": [300, 0]}, "Button": {"interactable": false}},
                 {"name": "Last", "Widget": {"size": [1000, 0]}, "Button": {}}]}]})");
    auto& list = The<ScrollView>("List");
    // Asks the list of visible widgets instead of comparing rectangles, so being clipped by the
    // scroll view counts as not shown.
    const auto shows = [&](std::string_view name) {
        return std::ranges::count(Use<Widgets>().Visible(), &The(name), &VisibleWidget::widget) == 1;
    };
    Tap(CenterOf("First"));
    Tap({450, 480}); // On the last card, but outside the list.
    EXPECT_THAT(TakeEvents(), ElementsAre("First"));
    EXPECT_FALSE(shows("Last"));

    // The row is already at its start, so pulling it right stretches it past its end and it
    // springs back once let go. The press began on First, but a press that turned into scrolling
    // is no click.
    Drag(CenterOf("First"), CenterOf("First") + Vector2(70, 0), 20);
    EXPECT_GT(The("Cards").AnchoredPosition().x, 10);
    StepSeconds(1);
    EXPECT_NEAR(The("Cards").AnchoredPosition().x, 0, 0.01f);
    EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("First")));

    // The row is 1600 units long in a window of 600, so it can travel 1000. A drag of 200 pixels
    // is 400 units, about 0.4 of that. It starts on a button that is not interactable, which must
    // not keep the list from scrolling.
    Drag(CenterOf("Locked"), CenterOf("Locked") - Vector2(200, 0), 8);
    EXPECT_NEAR(list.NormalizedPosition(), 0.4f, 0.06f);
    StepSeconds(2);
    // The glide carries the row to its very end. Last then starts 400 units, or 200 pixels, left
    // of the window's edge at 120, which is -80, and ends with the window at 420.
    EXPECT_THAT(The("Last").ScreenRect(), Spans(-80, 430, 420, 530));
    EXPECT_TRUE(shows("Last") && !shows("First"));

    list.SetInertia(false);
    // Pulls the row back by 114 pixels, or 228 units, from 1 to about 0.77. Without inertia it has
    // to stay exactly where the finger left it.
    Drag({200, 480}, {314, 480}, 8);
    const float whereItWasLeft = list.NormalizedPosition();
    StepSeconds(1);
    EXPECT_LT(whereItWasLeft, 0.9f);
    EXPECT_EQ(list.NormalizedPosition(), whereItWasLeft);
}

TEST_F(WidgetTest, TogglesSlidersAndFieldsTakeTheirInput) {
    Open(R"({"name": "Music", "instance": "templates/ui/toggle", "Widget": {"anchor": "Top"}},
            {"name": "Volume", "instance": "templates/ui/slider"},
            {"name": "Name", "instance": "templates/ui/text_field", "Widget": {"anchor": "Bottom"}, "TextField": {"maxLength": 4}})");
    The<Toggle>("Music").OnValueChanged().Subscribe([this](bool on) { events.emplace_back(on ? "on" : "off"); });
    // The toggle starts on, and its new value is heard before the click. Setting it from code
    // tells the listeners too, but makes no click.
    Tap(CenterOf("Music"));
    EXPECT_TRUE(stage.Find("Off")->IsActive());
    The<Toggle>("Music").SetIsOn(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("off", "Music", "on"));

    // The finger ends well away from the slider's height, and only its horizontal place counts.
    Drag(CenterOf("Handle"), {345, 100}, 2);
    EXPECT_NEAR(The<Slider>("Volume").Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(CenterOf("Handle").x, 345, 0.1f);

    Tap(CenterOf("Name"));
    // Five letters go into a field for four, so the last is dropped, and Backspace then takes one
    // more to leave "Ёжи". The limit counts characters and not bytes, of which each of these
    // letters has two.
    input.TypeText("Ёжики");
    input.Push({InputEvent::Type::Backspace});
    Step();
    EXPECT_TRUE(input.WantsText());
    // A tap elsewhere takes the focus away, so what is typed next reaches no field.
    Tap({5, 300});
    input.TypeText("lost");
    Step();
    EXPECT_EQ(The<TextField>("Name").GetText(), "Ёжи");
    EXPECT_FALSE(input.WantsText());
}

TEST_F(WidgetTest, ALabelFollowsTheLanguageAndItsRowMakesRoom) {
    Open(R"({"instance": "templates/ui/button", "overrides": {"Label": {"Text": {"term": "skip"}}}})");
    const float iconInEnglish = CenterOf("Icon").x;
    Use<Localization>().SetLanguage("ru");
    EXPECT_EQ(The<Text>("Label").GetText(), "Пропустить");
    // The Russian word is longer, so the row that holds icon and label grows and pushes the icon
    // to the left.
    EXPECT_LT(CenterOf("Icon").x, iconInEnglish);
    EXPECT_TRUE(The<Text>("Label").Lines().fits);

    // A text set from code takes the place of the term, so the next change of language leaves it
    // alone.
    The<Text>("Label").SetText(12);
    Use<Localization>().SetLanguage("en");
    EXPECT_EQ(The<Text>("Label").GetText(), "12");
}

TEST_F(WidgetTest, TextsOfAGroupShowAtTheSizeThatFitsThemAll) {
    Open(R"({"name": "Pair", "TextGroup": {"texts": ["#Short/Label", "#Long/Label"]}, "children": [
              {"name": "Short", "instance": "templates/ui/button", "Widget": {"anchor": "Left", "size": [480, 160]},
               "overrides": {"Label": {"Text": {"text": "Save"}}}},
              {"name": "Long", "instance": "templates/ui/button", "Widget": {"anchor": "Right", "size": [480, 160]},
               "overrides": {"Label": {"Text": {"text": "Поделиться"}}}}]})");
    Text& alone = The<Text>("Short/Label");
    Text& crowded = The<Text>("Long/Label");
    const auto sizes = [&] { return std::pair(alone.Lines().fontSize, crowded.Lines().fontSize); };
    // The size the longer text needs by itself. It must be below the one asked for, or the checks
    // that follow would hold without any shrinking.
    const float shrunk = crowded.Lines().fontSize;
    ASSERT_LT(shrunk, crowded.Size());
    EXPECT_EQ(sizes(), std::pair(shrunk, shrunk));
    EXPECT_NEAR(The("Short/Label").Size().x, alone.Lines().Extent().x, 0.5f) << "it hugs its lines at that size";

    // A text that is switched off no longer counts for the group, and the one left goes back to
    // its full size.
    stage.Find("Long")->SetActive(false);
    EXPECT_EQ(alone.Lines().fontSize, alone.Size()) << "only the texts that show hold the others";
    stage.Find("Long")->SetActive(true);
    crowded.SetText("Go");
    EXPECT_EQ(sizes(), std::pair(alone.Size(), crowded.Size())) << "a group grows back when its texts have room";
    // Going back to the long text has to give exactly the size found before, so growing and
    // shrinking in turn does not let it drift.
    crowded.SetText("Поделиться");
    EXPECT_EQ(sizes(), std::pair(shrunk, shrunk));
}

TEST_F(WidgetTest, EveryTemplateDrawsAndAnUnknownSpriteIsNamed) {
    const Display display(EDisplay::Offscreen);
    // Templates that bring a Canvas of their own are left out, as they are not parts to be put on
    // a screen. The rest are all open at once, and the second that passes lets motions run before
    // the draw.
    for (const std::string& file : Use<Assets>().List("templates/ui"))
        if (!file.ends_with("_scene.json") && !LoadTemplate(file)->GetComponent<Canvas>()) // A scene needs the game.
            Open(fmt::format(R"({{"instance": "{}"}})", file));
    StepSeconds(1);
    Use<Graphics>().Draw();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_THAT(tests::ErrorOf([&] { Open(R"({"Image": {"sprite": "buton"}})"); }), HasSubstr("\"buton\""));
}

TEST_F(WidgetTest, AButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
    const Display display(EDisplay::Offscreen);
    Open(R"({"name": "Go", "instance": "templates/ui/ad_button", "overrides": {"Label": {"Text": {"term": "skip"}}}})");
    // Steps first, because a press or a move changes the look only once a frame has handled it.
    // Pixels are compared exactly, so nothing else on this screen may be moving.
    const auto look = [this] {
        Step();
        return Use<Graphics>().Screenshot().pixels;
    };
    const auto resting = look();
    input.PointerDown(CenterOf("Go"));
    EXPECT_FALSE(look() == resting);
    // The finger slides off but is not lifted, and that alone must bring back the resting look.
    input.PointerMove({5, 5});
    EXPECT_TRUE(look() == resting);
}

TEST_F(WidgetTest, FillsShowTheRightPart) {
    const Display display(EDisplay::Offscreen);
    Open(R"({"Image": {"sprite": "white", "color": "#000000"}},
            {"Widget": {"size": [400, 400]}, "Image": {"sprite": "circle", "fill": "Radial", "fillAmount": 0.3}},
            {"Widget": {"anchor": "Top", "size": [400, 400]}, "Image": {"sprite": "circle", "fill": "Vertical", "fillAmount": 0.5}})");
    const Bitmap picture = Use<Graphics>().Screenshot();
    // Rows of the picture count from the top, unlike widget rectangles. The first byte of a pixel
    // is enough, as everything here is black or white.
    const auto isLit = [&](int x, int yFromTop) { return *picture.At(x, yFromTop) > 127; };
    // The circle's middle is at (270, 480), and a fill of 0.3 covers 108 degrees clockwise from
    // the top. The lit points lie at 45 and about 97 degrees, the dark ones at 135 and 315.
    EXPECT_TRUE(isLit(310, 440) && isLit(350, 490));
    EXPECT_FALSE(isLit(310, 520) || isLit(230, 440));
    // The upper circle covers rows 0 to 200, and a vertical fill grows from below, so half of it
    // lights row 150 and leaves row 50 dark.
    EXPECT_TRUE(isLit(270, 150));
    EXPECT_FALSE(isLit(270, 50));
}

} // namespace
} // namespace engine
