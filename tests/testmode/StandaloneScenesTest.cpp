/*
 * Starts single scenes by name, without the rest of the game's flow, and checks them by their
 * widgets and log lines. Start puts the scene into the launch options and relaunches, so a test
 * can go through several scenes on one data folder. The last two tests launch nothing: they use
 * the payment service by itself and the engine that the fixture has already started.
 */
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "testmode/Currencies.h"
#include "testmode/MainGameMode.h"
#include "testmode/Tutorial.h"

namespace {

using namespace testmode;
using namespace testing;
using tests::ErrorOf;

class StandaloneScenesTest : public tests::GameTest {
protected:
    void Start(std::string scene) {
        options.scene = std::move(scene);
        Launch();
        // These frames count towards any time that a test measures afterwards.
        game->Step(30);
    }
};

TEST_F(StandaloneScenesTest, EachButtonLogsItsLineAndHidesItsScreenAndNothingIsSaved) {
    const std::array<std::string, 3> cases[] = {
        {"HomeScreen", "playButton", "Play mode requested"},
        {"HomeScreen", "shopButton", "Shop screen requested"},
        {"HomeScreen", "settingsButton", "Settings screen requested"},
        {"HomeScreen", "levelsButton", "Levels screen requested"},
        {"LevelsScreen", "backButton", "Next level requested"},
        {"LoseScreen", "retryButton", "Retry requested"},
        {"MainGameModeScreen", "backToMenuButton", "Next level requested"},
        {"SecondGameModeScreen", "backToMenuButton", "Next level requested"},
        {"SettingsScreen", "backButton", "Next level requested"},
        {"ShopScreen", "backButton", "Next level requested"},
        {"WinScreen", "nextLevelButton", "Next level requested"},
    };
    for (const auto& [scene, button, line] : cases) {
        const std::string widget = fmt::format("{}.{}", scene, button);
        SCOPED_TRACE(widget);
        Start(scene);
        game->Tap(widget);
        game->Step(30);
        // Exactly one line may have been logged since the launch, so a button that reports twice
        // fails here.
        EXPECT_THAT(game->TakeLog(), ElementsAre(line));
        EXPECT_FALSE(game->FindWidget(widget));
    }
    // Quitting first means that anything saved on the way out is counted too. The one file left is
    // the Preferences that the fixture wrote.
    Quit();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1) << "only the preferences";
}

TEST_F(StandaloneScenesTest, TheWinScreenShowsItsNumbersAndTheSwitchesReachTheService) {
    Start("WinScreen");
    EXPECT_EQ(game->GetWidget("WinScreen.currentMoneyIndicator").GetText(), "150");
    EXPECT_EQ(game->GetWidget("WinScreen.rewardIndicator").GetText(), "50");
    EXPECT_EQ(game->GetWidget("WinScreen.levelIndicator").GetText(), "Level 10");

    Start("SettingsScreen");
    // Each line gives the state after the tap. All three start switched on, so the second tap on
    // music turns it on again.
    for (const std::string toggle : {"music", "sound", "vibration", "music"})
        game->Tap("SettingsScreen." + toggle + "Toggle");
    EXPECT_THAT(game->TakeLog(), ElementsAre("Music enabled: False", "Sound enabled: False", "Vibration enabled: False",
                                             "Music enabled: True"));
}

TEST_F(StandaloneScenesTest, TheGameReportsEachEndOnceAndNothingWhilePaused) {
    Start("Game");
    MainGameMode& level = *Use<Scenes>().FindAll<MainGameMode>().at(0);
    level.Pause();
    // Tapped during the pause, this must leave no line. Afterwards two wins give one line, and a
    // loss is still reported after them.
    game->Tap("MainGameMode.loseButton");
    level.Unpause();
    for (const std::string button : {"win", "win", "lose"})
        game->Tap("MainGameMode." + button + "Button");
    EXPECT_THAT(game->TakeLog(), ElementsAre("Game entered", "Level won", "Level lost"));
}

TEST_F(StandaloneScenesTest, TheLoadingScreenStaysUpForItsTestTime) {
    Start("LoadingScreen");
    // With the 30 frames of Start this makes 110, when the screen must still be up; at 150 it must
    // be gone.
    game->Step(80);
    EXPECT_TRUE(game->FindWidget("LoadingScreenView.slider"));
    game->Step(40);
    EXPECT_FALSE(game->FindWidget("LoadingScreenView.slider"));
    EXPECT_THAT(game->TakeLog(), ElementsAre("[TestLoadingScreenEntryPoint] Started loading", _, _,
                                             "[TestLoadingScreenEntryPoint] Finished loading"));
}

TEST_F(StandaloneScenesTest, AnUnknownSceneListsTheKnownOnes) {
    // The launch itself throws. If it did not, ErrorOf would return an empty string and both
    // matches would fail.
    EXPECT_THAT(ErrorOf([&] { Start("Attic"); }), AllOf(HasSubstr("Attic"), HasSubstr("HomeScreen, LevelsScreen")));
}

TEST_F(StandaloneScenesTest, AScreenOfTheGameSaysWhichServiceItLacksAndRunsOn) {
    Start("screens/menu");
    game->Tap("MenuView.playButton");
    game->Step(30);
    // The missing service is logged as an error, not thrown, and frames go on after the tap.
    // Taking the errors keeps the fixture from failing the test.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No registration of ui::MenuController")));
}

TEST_F(StandaloneScenesTest, PlayMoneyMayGoBelowZeroButNotByANegativeAmount) {
    TestPaymentService payments;
    EXPECT_EQ(ErrorOf([&] { payments.GetCurrency(ECurrencyType::Gold); }), "Not initialized");
    // No frame is run for this task, so it has to finish at once.
    payments.Initialize().Result();
    payments.DecreaseCurrency(ECurrencyType::Gold, 150);
    // Each currency starts at 100, so taking 150 leaves -50 of one and does not touch the other.
    EXPECT_EQ(payments.GetCurrency(ECurrencyType::Gold).Value(), -50);
    EXPECT_EQ(payments.GetCurrency(ECurrencyType::Crystalls).Value(), 100);
    EXPECT_EQ(ErrorOf([&] { payments.IncreaseCurrency(ECurrencyType::Gold, -1); }), "Value < 0");
}

TEST_F(StandaloneScenesTest, APictureTutorialLoadsFromData) {
    WriteAsset("lesson.json", R"({"tutorialSteps": [{"text": "Hide", "image": "icon_box"}]})");
    // The step is copied, as nothing here holds on to the loaded tutorial after this statement.
    const TutorialStep step = LoadAsset<Tutorial>("lesson")->TutorialSteps().at(0);
    EXPECT_EQ(step.Text(), "Hide");
    EXPECT_NE(step.Image(), nullptr);
}

} // namespace
