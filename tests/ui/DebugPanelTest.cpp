/*
 * Drives the development panel by its buttons and checks the effect in the saved state, the
 * player's position and the current screen. The tests that use the panel launch a development
 * build at level 1 with one victory, so changes are measured against those values. One more test
 * makes sure that a release build shows no panel at all.
 */
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "support/HideMatchTest.h"

namespace {

using namespace game;
using namespace testing;

class DebugPanelTest : public tests::HideMatchTest {
protected:
    // The build option and the starting level are set before the launch, which is when the game
    // takes them up.
    void LaunchToPanel() {
        options.developmentBuild = true;
        StartAtLevel(1, 1);
        LaunchToMenu();
        game->TapWhenReady("DebugView.openButton");
    }

    void JumpTo(std::string text) {
        game->Tap("DebugView.goToLevelInputField");
        game->Type(std::move(text));
        game->Tap("DebugView.goToLevelButton");
    }

    IProfileState& Profile() const { return Resolve<IProfileState>(); }
};

TEST_F(DebugPanelTest, AReleaseBuildNeverShowsIt) {
    options.developmentBuild = false;
    LaunchToMenu();
    game->Step(60);
    EXPECT_THAT(game->PopupNames(), UnorderedElementsAre("MoneyUIView", "KeysUIView"));
}

TEST_F(DebugPanelTest, EachShortcutDoesItsJob) {
    LaunchToPanel();
    auto& costumes = Resolve<ICustomizationState>();
    game->Tap("DebugView.openAllSkinsButton");
    EXPECT_THAT(costumes.CostumesDogDatas().at(EPlayerType::Main), Each(Field(&CostumeData::isBought, true)));

    game->Tap("DebugView.openAlCharactersButton");
    EXPECT_THAT(Resolve<ICharactersState>().CharacterDatas(),
                AllOf(SizeIs(6), Each(Field(&CharacterData::openingStep, AnyOf(100, 199)))));

    // Starting from Marshcoat makes the first tap go round to None, so both the wrap and an
    // ordinary step are covered.
    costumes.CurrentDonutCostume().SetValue(EDonatCostumeType::Marshcoat);
    for (const EDonatCostumeType next : {EDonatCostumeType::None, EDonatCostumeType::Nightwarden}) {
        game->Tap("DebugView.testButton");
        EXPECT_EQ(costumes.CurrentDonutCostume().Value(), next);
    }

    const float height = PlayerPosition().y;
    game->Tap("DebugView.playerJumpButton");
    EXPECT_NEAR(PlayerPosition().y, height + 1, 0.05);

    // Closing takes the shortcut buttons away, so the panel has to be opened again before the win.
    game->Tap("DebugView.closeButton");
    EXPECT_FALSE(game->FindWidget("DebugView.winButton"));
    game->Tap("DebugView.openButton");
    game->Tap("DebugView.winButton");
    game->UntilWidget("WinUIView.goToMenuButton", 300);
    game->Step(900); // Nothing of the skipped match may come back.
    EXPECT_EQ(State(), EGameState::Win);
    EXPECT_EQ(game->ScreenName(), "WinUIView");
    // One victory came with the save and the skipped match adds exactly one.
    EXPECT_EQ(Profile().CountVictoriesOnLevel().Value(), 2);
}

TEST_F(DebugPanelTest, AJumpBuildsThatLevelAndLeavesTheButtonsWiredOnce) {
    LaunchToPanel();
    JumpTo("3");
    Until(EGameState::Win, 300);
    game->TapWhenReady("DebugView.addKeysAndMoneyButton", 600);
    EXPECT_EQ(State(), EGameState::Menu);
    EXPECT_EQ(Profile().CurrentLevel().Value(), 3);
    EXPECT_EQ(Profile().CountVictoriesOnLevel().Value(), 0);
    // A single tap gives 3 keys and 300 coins. If the jump had wired the buttons a second time,
    // both amounts would be doubled.
    EXPECT_EQ(Profile().KeysCount().Value(), 3);
    EXPECT_EQ(Resolve<IMoneyState>().Money().Value(), 300u);
}

TEST_F(DebugPanelTest, TextThatIsNoLevelChangesNothing) {
    // Besides text, a sign and a fraction, the list holds 4294967298, which is 2^32 + 2 and would
    // pass for level 2 if it were cut to 32 bits. Each entry must leave exactly one error and the
    // saved level 1 with its one victory.
    for (const char* text : {"", "two", "-1", "2.5", "4294967298"}) {
        Quit();
        LaunchToPanel();
        JumpTo(text);
        game->Step(60);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a level"))) << text;
        EXPECT_EQ(State(), EGameState::Menu);
        EXPECT_EQ(Profile().CurrentLevel().Value(), 1);
        EXPECT_EQ(Profile().CountVictoriesOnLevel().Value(), 1);
    }
}

} // namespace
