/*
 * Covers the character carousel in the menu and the popups, timers, pointers and joystick shown
 * over a match. The menu tests write a save, launch and use taps and swipes, then compare the
 * player's models and the stored choice. The HUD tests begin in the menu state with the screen and
 * popups hidden, and call the controllers directly while stepping frames. Time is counted in
 * frames, sixty to the second, so the waits are chosen to fall just before or after a duration.
 */
#include "engine/scene/Scenes.h"
#include "framework/navigation/PopupService.h"
#include "framework/utilities/GameCamera.h"
#include "framework/utilities/InputHandler.h"
#include "game/flow/AppStates.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/HunterProgressDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/level/ActorServices.h"
#include "game/models/GameProcessModel.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/TutorialState.h"
#include "game/views/CharacterSubview.h"
#include "game/views/CircleTimerView.h"
#include "support/GameTest.h"
#include "ui/hud/HideModePointersPopupController.h"
#include "ui/hud/KeysUIController.h"
#include "ui/hud/NoInternetConnectionControll.h"
#include "ui/hud/RateMyAppController.h"
#include "ui/hud/SeekModeDecoyPointersUIController.h"
#include "ui/hud/SeekModeProgressController.h"
#include "ui/input/InputController.h"
#include "ui/menu/LevelProgressUIView.h"
#include "ui/timers/CircleTimerController.h"
#include "ui/timers/TimerController.h"
#include "ui/tutorial/TutorialUIController.h"

#include <set>

namespace ui {
namespace {

using engine::Ref;
using testing::ElementsAre;

class MenuTest : public tests::GameTest {
protected:
    std::string TextOf(std::string_view widget) const { return game->GetWidget(widget).GetText(); }
    IPlayerView& Player() const { return *Resolve<IPlayerDataHolder>().PlayerModel()->View(); }
    IPopupService& Popups() const { return Resolve<IPopupService>(); }

    // Takes the first T in the loaded scenes, so a view has to exist before a test asks for it.
    template <class T>
    static T& Find() {
        return *Use<Scenes>().FindAll<T>().at(0);
    }
};

TEST_F(MenuTest, TheLastUnlockedCharacterShownIsPlayedInItsHat) {
    data.Write(
        "Characters",
        R"({"CharactersDatas":[{"Type":0,"OpeningStep":99},{"Type":1,"OpeningStep":1},{"Type":2,"OpeningStep":1}]})");
    LaunchToMenu();
    Resolve<ICustomizationState>().ChangeCurrentCostume(EPlayerType::Main, 1);
    game->Tap("MenuView.leftArrowButton");
    EXPECT_EQ(TextOf("MenuView.catRescueCountText"), "0/9");
    game->Tap("MenuView.rightArrowButton");
    game->Drag({300, 500}, {205, 500}, 4); // 190 canvas units: too short.
    EXPECT_EQ(TextOf("MenuView.characterNameText"), "Orvik");
    // This drag covers 105 pixels, or 210 canvas units, so the swipe threshold lies between 190
    // and 210.
    game->Drag({300, 500}, {195, 500}, 4);
    EXPECT_EQ(TextOf("MenuView.characterNameText"), "Dovrin");
    EXPECT_FALSE(game->FindWidget("MenuView.catRescueCountText"));
    // Held from here on, so that the same object can be recognised again after the match has
    // started.
    const Ref<CharacterSubview> dovrin = Player().Transform().GetComponentsInChildren<CharacterSubview>().at(1);
    const auto parts = [&] { return dovrin->Owner().GetComponentsInChildren<MeshRenderer>().size(); };
    const std::size_t partsWithHat = parts();
    game->Tap("MenuView.rightArrowButton");
    EXPECT_EQ(TextOf("MenuView.catRescueCountText"), "1/2");
    // Moving on to a locked character takes the hat off Dovrin, which shows as fewer mesh
    // renderers.
    EXPECT_LT(parts(), partsWithHat);

    game->Tap("MenuView.playButton");
    game->Step(30);
    EXPECT_EQ(Resolve<IPlayerDataHolder>().PlayerCharacterType(), ECharacterType::Dovrin);
    EXPECT_EQ(Resolve<ICharactersState>().CurrentCharacterID().Value(), 1);
    // Although a locked character was on display, play starts with the last unlocked one. The
    // other character models are gone from the player, and Dovrin wears the hat again.
    EXPECT_THAT(Player().Transform().GetComponentsInChildren<CharacterSubview>(), ElementsAre(dovrin.Get()));
    EXPECT_EQ(parts(), partsWithHat);
}

TEST_F(MenuTest, TheCarouselLetsGoOfThePlayerOnceTheMenuIsLeft) {
    data.Write("Characters", R"({"CharactersDatas":[{"Type":0,"OpeningStep":99},{"Type":1,"OpeningStep":1}]})");
    LaunchToMenu();
    game->Tap("MenuView.rightArrowButton");
    EXPECT_EQ(TextOf("MenuView.characterNameText"), "Dovrin");
    // Collects the distinct meshes under the player. Two equal sets mean that neither the
    // character nor its hat has changed.
    const auto meshes = [&] {
        std::set<const Mesh*> worn;
        for (const MeshRenderer* renderer : Player().Transform().GetComponentsInChildren<MeshRenderer>())
            worn.insert(renderer->GetMesh().get());
        return worn;
    };

    game->Tap("MenuView.playButton");
    const auto& state = Resolve<IGameStateModel>().State();
    // The snapshot has to wait until the state has left Menu, because up to then the carousel may
    // still change the player.
    game->Until("the menu is left", [&] { return state.Value() != EGameState::Menu; });
    const std::set<const Mesh*> chosen = meshes();
    // At 200 pixels this is long enough to count as a swipe in the menu, and with two unlocked
    // characters it would have somewhere to go.
    game->Drag({300, 500}, {100, 500}, 4); // A swipe over the fading menu.
    Resolve<ICustomizationState>().ChangeCurrentCostume(EPlayerType::Main, 1); // The next menu dresses the player.
    game->Step(30);
    EXPECT_EQ(meshes(), chosen);
}

TEST_F(MenuTest, TheFirstWinBringsTheProgressBarAndOneSwipeHint) {
    data.Write("Profile", R"({"currentLevel":1,"countVictoriesOnLevel":1,"currentLevelWithSegments":1})");
    Launch();
    game->UntilWidget("TutorialUIPopup.closePanel");
    std::vector<bool> ahead;
    for (const ProgressBarElement* mark : Use<Scenes>().FindAll<ProgressBarElement>())
        ahead.push_back(mark->FillImage().IsEnabled());
    // The first mark is already won and has its fill image off, while the two still ahead have
    // theirs on.
    EXPECT_THAT(ahead, ElementsAre(false, true, true));
    // The bubble ignores taps during its first second, so 90 frames leave a clear margin.
    game->Step(90);
    game->Tap("TutorialUIPopup.closePanel");
    EXPECT_TRUE(Resolve<ITutorialState>().IsSwipeTutorialComplete());
    LaunchToMenu();
    EXPECT_FALSE(game->FindWidget("TutorialUIPopup.closePanel"));
}

TEST_F(MenuTest, ARefusedStartLeavesTheMenuAlive) {
    // A state whose entry never finishes, because its task source is never completed. It keeps the
    // state service in the middle of a change, so the start requested by the play button is turned
    // down.
    struct Stuck final : IAppState {
        Task<> OnEnterAsync() override { return never.GetTask(); }
        Task<> OnExitAsync() override { return {}; }
        Task<> OnPostEnterAsync() override { return {}; }
        TaskSource<> never;
    };
    LaunchToMenu();
    Resolve<IAppStateService>().RegisterState(std::make_unique<Stuck>());
    Resolve<IAppStateService>().GoToStateAsync<Stuck>().Forget();
    game->Tap("MenuView.playButton");
    EXPECT_TRUE(game->CanTap("MenuView.playButton"));
}

/// The menu state with nothing on display, as a quiet stage.
class HudTest : public MenuTest {
protected:
    // Waits for both hides to finish, so that a test which lists the open popups sees only those
    // it has shown itself.
    void SetUp() override {
        LaunchToMenu();
        Await(Resolve<IUiScreenService>().HideCurrentScreen());
        Await(Popups().HideAllPopups());
    }

    /// Brings the hunter on under the play camera.
    SceneObject& SpawnHunter() {
        Await(Resolve<HunterInitializeService>().OnStateEnter());
        Resolve<IGameCamera>().Configure(
            Player().Transform(),
            Resolve<ILevelDataHolder>().LevelModel()->GetCameraForGameProcessState(EGameState::PlayingHideMode));
        // Gives the camera three seconds to settle over the player, since the pointer tests depend
        // on what is in view.
        game->Step(180);
        return Resolve<IHunterDataHolder>().HunterModel()->View()->Transform();
    }
};

TEST_F(HudTest, ACountdownShowsWholeSecondsAndCanBeCalledOff) {
    int completions = 0;
    // Owns the running countdown; disposing of it calls the countdown off.
    const Bag state;
    const TimerData timer{
        .Delay = 2.5f, .Color = kRed, .OnDelayComplete = [&] { ++completions; }, .Disposables = state};
    Await(Resolve<TimerController>().StartTimer(timer));
    Text& text = Find<TimerView>().GetText();
    EXPECT_EQ(text.GetColor(), Find<TimerView>().RedColor());
    std::string shown = text.GetText();
    game->Until("the end", [&] {
        // Adds the text only when it differs from the last one added, so \"2\" shown for many
        // frames counts once and the whole run reads as a string of digits.
        shown += shown.ends_with(text.GetText()) ? "" : text.GetText();
        return completions > 0;
    });
    // The fraction is dropped: 2.5 seconds start at 2, and the last half of the run shows 0.
    EXPECT_EQ(shown, "210");

    Await(Resolve<TimerController>().StartTimer(timer));
    // Called off before it has run, the countdown must not complete even after 300 frames, twice
    // its length. The view itself stays up.
    state.Dispose();
    game->Step(300);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(game->PopupNames(), ElementsAre("TimerView"));
}

TEST_F(HudTest, OverlappingPopupsEachHideTheirOwn) {
    Await(Resolve<TimerController>().StartTimer({.Delay = 0.5f}));
    Resolve<IProfileState>().IncreaseKeysOnCurrentLevel();
    Resolve<KeysUIController>().PopupWithAnimation(Player().Transform().Position());
    Await(Resolve<TutorialUIController>().ShowTutorialStep("ok", {}));
    Await(Popups().ShowPopup<NoInternetConnectionPopup>(true));
    Await(Popups().ShowPopup<SeekModeProgressView>(true));

    // The half-second timer has closed by now, although four popups were opened after it, and it
    // must have taken none of them along.
    game->Step(70);
    EXPECT_EQ(TextOf("KeysUIView.keysCollectedOnLevelText"), "1");
    EXPECT_THAT(game->PopupNames(),
                ElementsAre("KeysUIView", "TutorialUIPopup", "NoInternetConnectionPopup", "SeekModeProgressView"));
    game->Step(50);
    game->Tap("TutorialUIPopup.closePanel");
    game->TapWhenReady("NoInternetConnectionPopup.closeButton");
    // The key counter has gone by itself and two popups were closed by hand. The progress popup,
    // which has no end of its own here, is the one that remains.
    game->Step(30);
    EXPECT_THAT(game->PopupNames(), ElementsAre("SeekModeProgressView"));
}

TEST_F(HudTest, TheKeyCounterShowsTheMatchsDeliveredKeysWheneverItShows) {
    IProfileState& profile = Resolve<IProfileState>();
    const auto deliver = [&] {
        profile.IncreaseKeysOnCurrentLevel();
        Resolve<KeysUIController>().PopupWithAnimation(Player().Transform().Position());
    };
    // A second key lands in the middle of the first one's flight, a third after the bar has closed.
    std::set<std::string> shown;
    int frames = 0;
    // The argument is a frame number counted from the start of the test, not a length: watch(200)
    // after watch(40) runs 160 frames. While the counter is visible, each frame must agree with
    // the profile.
    const auto watch = [&](int until) {
        for (; frames < until; ++frames, game->Step())
            if (const auto counter = game->FindWidget("KeysUIView.keysCollectedOnLevelText")) {
                EXPECT_EQ(counter->GetText(), std::to_string(profile.KeysRecievedOnCurrentLevel().Value()))
                    << "frame " << frames;
                shown.insert(counter->GetText());
            }
    };
    deliver();
    watch(40);
    deliver();
    watch(200);
    EXPECT_FALSE(game->FindWidget("KeysUIView.keysCollectedOnLevelText"));
    deliver();
    watch(300);
    // Agreement alone would also hold if the counter were hardly ever visible, so each of the
    // three values has to have been seen.
    EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(HudTest, ABubbleIgnoresTheFirstSecondEvenWhilePausedAndClosesOnce) {
    int closed = 0;
    auto& tutorial = Resolve<TutorialUIController>();
    SetTimeScale(0);
    // This first bubble is hidden, not tapped, so its callback must stay silent; a call would add
    // 100. Its 70 frames must not count towards the next bubble's first second either.
    Await(tutorial.ShowTutorialStep("ok", [&] { closed += 100; }));
    game->Step(70);
    Await(Popups().HideAllPopups());

    Await(tutorial.ShowTutorialStep("ok", [&] { ++closed; }));
    // With the time scale at 0 the second still passes by frames: a tap after 50 is ignored, and
    // one after 62 is accepted.
    game->Step(50);
    game->Tap("TutorialUIPopup.closePanel");
    EXPECT_EQ(closed, 0);
    game->Step(12);
    // A drag that goes nowhere presses a point on the screen, so the second press does not need
    // the bubble to be there still.
    for (int tap = 0; tap < 2; ++tap)
        game->Drag({270, 480}, {270, 480}, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(HudTest, OnlyAHoldThatRunsOutCompletes) {
    auto& holds = Resolve<CircleTimerController>();
    CircleTimerView& ring = Player().GetCircleTimerView();
    std::string completed;
    const auto hold = [&](char name, int frames) {
        // A hold lasts 1.5 seconds, which is 90 frames.
        holds.ShowTimer({1.5f, [&completed, name] { completed += name; }, ring});
        game->Step(frames);
    };
    // Closing when no hold is running is allowed and changes nothing.
    holds.CloseTimer();
    hold('a', 60);
    // Hold a is stopped at 60 of its 90 frames, and the 60 that follow would have been enough to
    // complete it.
    holds.CloseTimer();
    game->Step(60);
    EXPECT_FALSE(ring.Owner().IsActive());
    hold('b', 60);
    // Replaces b at 60 frames and starts from nothing: 45 of 90 frames give a half-filled ring,
    // whereas b's time running on would have passed the end.
    hold('c', 45);
    EXPECT_NEAR(ring.TimerImage().FillAmount(), 0.5f, 0.03f);
    game->Step(200);
    EXPECT_EQ(completed, "c");
}

TEST_F(HudTest, ADragEndsWhenTheJoystickIsSwitchedOffOrHidden) {
    Await(Resolve<IUiScreenService>().ShowScreen<InputView>());
    const ReadOnlyProperty<Vector2>& drag = Resolve<IInputHandler>().VectorDrag();
    const auto pull = [&] {
        game->Down({100, 200});
        game->Move({400, 600});
        // The drag is the distance from the press, (400, 600) less (100, 200).
        EXPECT_EQ(drag.Value(), Vector2(300, 400));
    };
    pull();
    const SceneObject& stick = *Find<JoystickView>().Owner().Find("Stick");
    // The stick moves to the point that was pressed.
    EXPECT_LT(Distance(Vector2(stick.Position()), {100, 200}), 0.5f);
    const Vector2 knob = stick.Find("Knob")->RequireComponent<Widget>().AnchoredPosition();
    // The pull is 500 long in the direction (0.6, 0.8). The knob stops at half the stick's width,
    // which gives (0.3, 0.4) of its size.
    EXPECT_LT(Distance(knob, Vector2(0.3f, 0.4f) * stick.RequireComponent<Widget>().Size().x), 0.01f);

    // The finger is still down here, and moving it further must not bring the drag back to life.
    Resolve<InputController>().Enable(false);
    game->Move({0, 0});
    EXPECT_EQ(drag.Value(), Vector2(0));
    game->Up();
    Resolve<InputController>().Enable(true);
    pull();
    // The hide is not waited for, so the drag has to end as soon as the screen begins to go.
    Resolve<IUiScreenService>().HideCurrentScreen().Forget();
    game->Move({0, 0});
    EXPECT_EQ(drag.Value(), Vector2(0));
}

TEST_F(HudTest, TheArrowOnADecoysSideOfTheScreenFlashes) {
    const Vector3 hunter = SpawnHunter().Position();
    Await(Popups().ShowPopup<SeekModeDecoyPointersUIView>());
    // The camera looks along a yaw of 45 degrees, so that direction is the top of the screen and
    // each further quarter turn is the next side clockwise.
    for (const auto& [side, yaw] : {std::pair{"Top", 45.0f}, {"Right", 135.0f}, {"Down", 225.0f}, {"Left", 315.0f}}) {
        Resolve<SeekModeDecoyPointersUIController>().ShowPointer(hunter + DirectionOfYaw(yaw) * 9.0f);
        // Half a second is enough for the previous side's arrow to fade, while the new one must
        // still be visible.
        game->Step(30);
        for (const Image* arrow : Find<SeekModeDecoyPointersUIView>().Owner().GetComponentsInChildren<Image>())
            EXPECT_EQ(arrow->Alpha() > 0, arrow->Owner().Name() == side) << side;
    }
}

TEST_F(HudTest, TheHuntersMarkerShowsOnlyWhileHeIsOutOfSight) {
    SceneObject& hunter = SpawnHunter();
    Await(Popups().ShowPopup<HideModePointersPopup>());
    const SceneObject& marker = Find<HideModePointersPopup>().PointerImage().Owner();
    game->Step();
    EXPECT_FALSE(marker.IsActive());
    // Twelve units towards the right of the screen put the hunter outside the view.
    hunter.SetPosition(Player().Transform().Position() + DirectionOfYaw(135) * 12.0f);
    game->Step();
    EXPECT_TRUE(marker.IsActive());
    // The marker is held at nine tenths of the half-width of 270 from the centre, which is x =
    // 513.
    EXPECT_NEAR(marker.Position().x, 270 + 0.9f * 270, 3);
}

TEST_F(HudTest, PopupsComeUpCurrentAndAnswerOnceHoweverOftenTheyWereShown) {
    Await(Popups().ShowPopup<RateMyAppPopup>());
    game->Tap("RateMyAppPopup.closeButton");
    // If each showing added another handler to the button, the tap would open the page twice.
    Await(Popups().ShowPopup<RateMyAppPopup>());
    game->Tap("RateMyAppPopup.okButton");
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("Open page")).Times(1));

    Resolve<IHunterProgressDataHolder>().SetTotalProgress(4);
    // The total is set before the popup comes up and the showing is not waited for, so the text
    // has to be right from the first frames. A later change reaches it at once, with no frame in
    // between.
    Popups().ShowPopup<SeekModeProgressView>().Forget();
    game->Step(4);
    EXPECT_EQ(TextOf("SeekModeProgressView.progressText"), "Catched 0/4");
    Resolve<IHunterProgressDataHolder>().IncreaseProgress();
    EXPECT_EQ(TextOf("SeekModeProgressView.progressText"), "Catched 1/4");
}

} // namespace
} // namespace ui
