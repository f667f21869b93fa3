/*
 * Checks that friends' name labels stay whole on screen and clear of each other and of the HUD,
 * over a set of display sizes and languages. One test crowds every friend at chosen spots and
 * looks at the result; the other watches the frames of matches as they are played. Both go through
 * one check that reads the labels shown at that moment and returns their number, so that a test
 * can also tell when too few labels showed.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Screen.h"
#include "framework/utilities/GameCamera.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/views/HidingBotView.h"
#include "playtest/Play.h"
#include "support/HideMatchTest.h"

namespace tests {
namespace {

using namespace game;
using enum EGameState;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 100 and one starting at x = 100 pass as neighbours.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Clipping by the outer rectangle must change nothing. The comparison is exact, so even a sliver
// outside makes this false.
bool IsInside(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

/// The point of the floor that the camera shows at that pixel.
Vector3 FloorAt(const Camera& camera, Vector2 pixel) {
    // The inverse takes points of the camera's clip space back to the world.
    const Matrix4 toWorld = glm::inverse(camera.ViewProjection());
    // Maps pixels to the range -1 to 1, with the middle of the screen at 0: on a screen 1000 wide,
    // pixel 750 becomes 0.5.
    const Vector2 fromCentre = pixel / Use<Screen>().Size() * 2.0f - 1.0f;
    const auto unproject = [&](float depth) {
        const Vector4 point = toWorld * Vector4(fromCentre, depth, 1);
        // Undoes the perspective; without the division by w the point would be off for a
        // perspective camera.
        return Vector3(point) / point.w;
    };
    const Vector3 near = unproject(-1), far = unproject(1);
    // Picks the point where the line from near to far crosses height 0. With near.y = 10 and far.y
    // = -30 the share is 10 / 40 = 0.25. The line must not run level with the floor, or the
    // divisor is zero.
    return glm::mix(near, far, near.y / (near.y - far.y));
}

/// The friends' name labels over the play, at the sizes of a few screens, in a language with short names and one with
/// long ones.
class NameLabels : public HideMatchTest, public testing::WithParamInterface<tests::DisplayAndLanguage> {
protected:
    NameLabels() {
        options.size = std::get<0>(GetParam());
        data.Write("Preferences", fmt::format(R"({{"user_age":30,"language":"{}"}})", std::get<1>(GetParam())));
    }

    std::vector<std::shared_ptr<IHidingBotModel>>& Bots() const {
        return Resolve<IHidingBotDataHolder>().HidingBotModels();
    }
    // Goes from the name's text up to the canvas around it. Both are dereferenced unchecked, so a
    // friend needs a view whose name text sits under a canvas.
    static const Canvas& LabelOf(const IHidingBotModel& bot) {
        return *bot.View()->NameText().Owner().GetComponentInParents<Canvas>();
    }

    /// The pictures and texts of the screens and popups.
    static std::vector<Rect> Hud() {
        std::vector<Rect> hud;
        for (const VisibleWidget& shown : Use<Widgets>().Visible()) {
            const auto* image = shown.widget->Owner().GetComponent<Image>();
            const auto* text = shown.widget->Owner().GetComponent<Text>();
            // Pictures without a sprite, blank texts and anything fully transparent are left out,
            // as a label over them hides nothing that a player could see.
            if ((image && image->IsRunning() && image->GetSprite() && image->Alpha() > 0) ||
                (text && text->IsRunning() && text->Alpha() > 0 && !text->GetText().empty()))
                hud.push_back(shown.rect);
        }
        return hud;
    }

    /// The labels of friends standing in the picture that do not show.
    int LabelsLeftOut() const {
        const Camera& camera = Resolve<IGameCamera>().MainCamera();
        return static_cast<int>(std::ranges::count_if(Bots(), [&](const auto& bot) {
            const Vector3 at = camera.WorldToScreen(LabelOf(*bot).Owner().Position());
            // A point behind the camera can still project to a pixel within the screen, so its
            // depth must be positive as well.
            return bot->View()->NameText().IsRunning() && at.z > 0 &&
                   Rect{{0, 0}, Use<Screen>().Size()}.Contains(Vector2(at)) && !LabelOf(*bot).ShownRect();
        }));
    }

    /// Whether an outcome's screen is coming up over the play, labels and all.
    static bool IsPlayCovered() {
        return std::ranges::any_of(Use<Widgets>().Visible(), [](const VisibleWidget& shown) {
            const std::string path = shown.widget->Owner().Path();
            return path.starts_with("win/Panel") || path.starts_with("game_over/Panel") ||
                   path.starts_with("screenshot/Panel");
        });
    }

    /// Checks the labels shown now, and answers how many there are.
    int ExpectLabelsClear(const std::string& when) const {
        const Rect safe = Use<Screen>().SafeArea();
        const std::vector<Rect> hud = Hud();
        std::vector<std::pair<std::string, Rect>> shown;
        for (const auto& bot : Bots())
            if (const auto& rect = LabelOf(*bot).ShownRect(); rect && bot->View()->NameText().IsRunning())
                shown.emplace_back(bot->View()->NameText().GetText(), *rect);
        for (auto label = shown.begin(); label != shown.end(); ++label) {
            const auto& [name, rect] = *label;
            EXPECT_TRUE(IsInside(rect, safe)) << when << ": " << name << " is cut by the edge";
            for (const Rect& hudRect : hud)
                EXPECT_FALSE(Overlap(rect, hudRect)) << when << ": " << name << " is under the HUD";
            // Starts after the current label, so a label is not compared with itself and a pair is
            // reported once: three labels make three comparisons.
            for (auto other = std::next(label); other != shown.end(); ++other)
                EXPECT_FALSE(Overlap(rect, other->second)) << when << ": " << name << " is over " << other->first;
        }
        return static_cast<int>(shown.size());
    }

    /// Puts every friend at a place of the screen, each a little apart, with its label shown.
    void Crowd(Vector2 pixels, Vector2 apart) {
        const Vector3 ground = FloorAt(Resolve<IGameCamera>().MainCamera(), pixels);
        for (std::size_t index = 0; index < Bots().size(); ++index) {
            IHidingBotView& bot = *Bots()[index]->View();
            bot.NameText().Owner().SetActive(true);
            // Friend 0 stands on the spot itself and friend 3 stands three steps off: 0.9 along x
            // when apart is (0.3, 0). The second number of apart runs along the world's z axis.
            bot.Transform().SetPosition(ground + Vector3(apart.x, 0, apart.y) * static_cast<float>(index));
        }
        // Lets the game run on from the new positions before anyone reads the labels.
        game->Step(2);
    }
};

TEST_P(NameLabels, CrowdedFriendsNeverOverlapEachOtherOrTheHudAndStayWholeOnScreen) {
    PlayUntil(PlayingHideMode);
    game->UntilWidget("TimerView.text");
    game->Step(30); // Until it has faded in.
    const Vector2 screen = Use<Screen>().Size();
    // The middle, under the timer, and the four edges.
    const std::vector<std::pair<std::string, Vector2>> places{
        {"middle", screen / 2.0f},
        {"top", {screen.x / 2, screen.y * 0.93f}},
        {"left", {screen.x * 0.02f, screen.y / 2}},
        {"right", {screen.x * 0.98f, screen.y / 2}},
        {"bottom", {screen.x / 2, screen.y * 0.05f}},
    };
    // Five places with three spacings each make 15 crowds: in a row across, in a row in depth, and
    // almost on one spot.
    for (const auto& [where, pixels] : places)
        for (const Vector2& apart : {Vector2(0.3f, 0), Vector2(0, 0.3f), Vector2(0.05f, 0.05f)}) {
            Crowd(pixels, apart);
            Shot(fmt::format("labels_{}_{}x{}_{}", std::get<1>(GetParam()), screen.x, screen.y, where));
            const int shown = ExpectLabelsClear(where);
            // Only the middle must show every label. At the other places a label may be left out,
            // and just those that show are checked.
            if (where == "middle")
                EXPECT_EQ(shown, static_cast<int>(Bots().size())) << "a label was left out though there is room";
        }
}

TEST_P(NameLabels, NeverOverlapEachOtherOrTheHudOverWholeMatches) {
    StartAtLevel(1, 1);
    LaunchToMenu();
    int frames = 0, crowded = 0, missing = 0;
    // Declared after the counters, which the callback captures by reference, so it is destroyed
    // before them.
    const Bag watching;
    // Must be subscribed before the play below starts, as that is what brings the frames to watch.
    game->OnFrame()
        .Subscribe([&] {
            if (State() != PlayingHideMode && State() != PreparingForHideMode)
                return;
            ++frames;
            const int shown = ExpectLabelsClear(fmt::format("frame {}", frames));
            crowded += shown > 1;
            // Under an outcome's screen a hidden label is no fault, so it is not counted; labels
            // that do show there are still checked above.
            if (!IsPlayCovered())
                missing += LabelsLeftOut();
        })
        .AddTo(watching);
    playtest::Play(*game, 2, playtest::EMode::Hide, playtest::EStyle::Careful);
    // Without this the test could pass with no pair of labels ever compared.
    EXPECT_GT(crowded, 0) << "no two labels ever showed together";
    EXPECT_EQ(missing, 0) << "labels in the picture were left out";
    std::cout << crowded << " of " << frames << " frames of play showed two labels or more; " << missing
              << " labels were left out\n";
}

INSTANTIATE_TEST_SUITE_P(Screens, NameLabels, tests::DisplaysAndLanguages(), tests::DisplayAndLanguageName);

} // namespace
} // namespace tests
