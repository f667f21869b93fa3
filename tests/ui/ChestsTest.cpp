/*
 * Checks what a chest gives, when the prize reaches the save, and how the reward screen, the store
 * and the chest model show it. All tests but the last write a Customization save first, launch the
 * game to the menu and then work through resolved services or named widgets. That order matters
 * because the launch picks up what was saved, so a test with several cases starts the game anew
 * for each. The roll test drives the service directly with a fixed die, and the last test animates
 * a bare model without any menu.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/RandomProvider.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/settings/ChestsSettings.h"
#include "support/GameTest.h"
#include "ui/chests/ChestRandomizeService.h"
#include "ui/chests/ChestRoom.h"
#include "ui/chests/RewardFromChestUIController.h"
#include "ui/customization/CustomizationMenuUIController.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

using engine::Ref;
using testing::Contains;
using testing::ElementsAre;

/// Every roll comes up the same.
struct LoadedDie final : IRandomProvider {
    float Value() override { return 0; }
    // Ignores the bounds it is asked for, so a test has to choose a roll that lies within them;
    // the openings here use 0 to 99.
    int Range(int, int) override { return roll; }
    float Range(float min, float) override { return min; }
    Vector2 GetVector2() override { return {}; }
    int roll = 0;
};

class ChestsTest : public tests::GameTest {
protected:
    // One saved costume with steps of its maxSteps pieces found. {4, 1, 2} is one piece short of
    // whole, while {1, 2, 2} is complete but still has to be bought.
    struct Hat {
        int id, steps, maxSteps;
        bool bought = false;
    };

    /// Saves these hats in this order, and after them all the others, open.
    void SaveHats(std::vector<Hat> hats, int next = 0) const {
        // Ids from 1 to 12 that the caller left out go in as 1 of 1, which counts as open. The
        // listed hats are then the only ones a chest can still give, and an empty list leaves
        // nothing but coins.
        for (int id = 1; id <= 12; ++id)
            if (std::ranges::count(hats, id, &Hat::id) == 0)
                hats.push_back({id, 1, 1});
        // A next of 0 leaves the choice of hat to the die; any other id names the hat that
        // openings are already working towards.
        nlohmann::json saved{{"nextCostumeID", next}};
        for (const Hat& hat : hats)
            saved["costumesDatasOrvik"].push_back({{"ID", hat.id},
                                                   {"CurrentOpeningNonRewardedStep", hat.steps},
                                                   {"MaxOpeningSteps", hat.maxSteps},
                                                   {"IsBought", hat.bought}});
        data.Write("Customization", saved.dump());
    }

    // Launches on every call, so a call in the middle of a test also stands for quitting and
    // coming back. The keys are added to those already in the profile, so leftovers must be spent
    // first where a full 3/3 is expected.
    void GoToChests(int keys) {
        LaunchToMenu();
        Resolve<IProfileState>().AddKeys(keys);
        game->Tap("MenuView.rewardButton");
        game->UntilWidget("ChestsUIView.backToMenuButton");
    }

    std::string TextOf(std::string_view widget) const { return game->GetWidget(widget).GetText(); }
    std::uint32_t Coins() const { return Resolve<IMoneyState>().Money().Value(); }
};

TEST_F(ChestsTest, RollsFavourLowIdsAndThenKeepToOneHat) {
    SaveHats({{9, 0, 2}, {2, 0, 2}, {7, 0, 2}, {3, 0, 2}, {5, 0, 2}});
    LaunchToMenu();
    auto& costumes = Resolve<ICustomizationState>();
    LoadedDie die;
    ChestRandomizeService chests(die, Resolve<IChestsSettings>(), costumes);

    std::map<int, int> rollsOf;
    for (die.roll = 0; die.roll < 100; ++die.roll) {
        // An opening settles the next costume, so without this reset the later rolls would all
        // return the first hat. The steps do not move here: hat 2 comes up 59 times although it
        // needs only two pieces.
        costumes.ChangeNextCostume(0);
        ++rollsOf[chests.OpenChest(/*forceDropCostume=*/true).id];
    }
    // The hundred rolls split into 59, 20, 10, 6 and 5 by rising id, although the save lists the
    // hats as 9, 2, 7, 3, 5.
    EXPECT_EQ(rollsOf, (std::map<int, int>{{2, 59}, {3, 20}, {5, 10}, {7, 6}, {9, 5}}));

    costumes.ChangeNextCostume(0);
    die.roll = 0;
    // Roll 0 picks hat 9 and makes it the next costume. Without force, 39 gives id 0, meaning no
    // hat, and 40 gives hat 9 again, which pins the edge between coins and hats.
    EXPECT_EQ(chests.OpenChest(true).id, 9);
    die.roll = 39;
    EXPECT_EQ(chests.OpenChest(false).id, 0);
    die.roll = 40;
    EXPECT_EQ(chests.OpenChest(false).id, 9);
    // With every hat open, even a forced opening has nothing to drop.
    costumes.OpenAllSkins();
    EXPECT_EQ(chests.OpenChest(true).id, 0);
}

TEST_F(ChestsTest, AnOpeningCannotBeLeftAndPaysOutBeforeItIsTaken) {
    SaveHats({});
    for (const bool sounds : {true, false}) {
        GoToChests(3);
        const std::uint32_t before = Coins();
        Resolve<ISettingsState>().SoundsEnabled().SetValue(sounds);
        // The subscription holds its own share of the counter, so a clip played after this pass
        // has ended still has a valid place to count.
        const auto heard = std::make_shared<int>();
        Use<Audio>().OnPlayed().Subscribe(
            [heard](const std::string& clip) { *heard += clip.find("chest") != std::string::npos; });

        EXPECT_EQ(TextOf("ChestsUIView.keysInfoText"), "3/3");
        game->Tap("ChestsUIView.openChestButton");
        EXPECT_EQ(TextOf("ChestsUIView.keysInfoText"), "0/3");
        // Presses the spot where each button lies instead of tapping it by name. Leaving must have
        // no effect now, so the reward screen still has to come up afterwards.
        for (const char* back : {"ChestsUIView.backToMenuButton", "ChestsUIView.backToMenuPanelButton"}) {
            game->Down(game->GetWidget(back).widget->ScreenRect().Center());
            game->Up();
        }
        game->UntilWidget("RewardFromChestUIView.getRewardButton", 180);
        EXPECT_EQ(*heard, sounds ? 1 : 0);
        // Nobody has tapped the reward button yet, so the coins must already be in the balance at
        // this point and match the amount on the screen.
        const std::uint32_t gain = Coins() - before;
        EXPECT_TRUE(gain >= 30 && gain <= 80) << gain;
        EXPECT_EQ(TextOf("RewardFromChestUIView.moneyRewardText"), std::to_string(gain));
        EXPECT_FALSE(game->FindWidget("CustomizationMenuItemView.progressText"));

        GoToChests(2); // Quits on the reward screen.
        // After the relaunch the prize is neither lost nor paid a second time. Two keys are too
        // few to open a chest, and spending them lets the next pass start at 3/3 again.
        EXPECT_EQ(Coins(), before + gain);
        EXPECT_FALSE(game->CanTap("ChestsUIView.openChestButton"));
        Resolve<IProfileState>().TryDecreaseKeys(2);
    }
}

// A kill at any moment of the opening must find the keys and the reward on the disk together, or neither.
TEST_F(ChestsTest, AnOpeningIsSavedWithItsKeysAndShowsThePrizeItGivesWithoutABareFrame) {
    struct Case {
        const char* prize;
        std::vector<Hat> hats;
        bool hatShown, wholeHat;
    };
    const Case cases[] = {{"coins", {}, false, false},
                          {"a piece", {{4, 0, 2}}, true, false},
                          {"the last piece", {{4, 1, 2}}, true, true}};
    // A money chance of 0 makes each opening give a piece as long as a hat is closed. The first
    // case still pays coins because it has no closed hat.
    nlohmann::ordered_json settings = Use<Assets>().ReadJson("settings/chests").Json();
    settings["moneyRewardChance"] = 0;
    WriteAsset("settings/chests.json", settings.dump());
    const auto stored = [&](const char* file) { return nlohmann::json::parse(data.Read(file)); };
    // Sums the steps of all hats in the saved file. The open ones add a constant, so the
    // difference between two readings is the number of pieces granted.
    const auto storedSteps = [&] {
        int steps = 0;
        const nlohmann::json customization = stored("Customization");
        for (const auto& hat : customization.at("costumesDatasOrvik"))
            steps += hat.at("CurrentOpeningNonRewardedStep").get<int>();
        return steps;
    };
    // Searches every loaded scene and keeps the last object of that name, or null if there is
    // none.
    const auto named = [](std::string_view name) {
        SceneObject* found = nullptr;
        for (const auto& scene : Use<Scenes>().All())
            scene->Root().VisitTree([&](SceneObject& object) { found = object.Name() == name ? &object : found; });
        return found;
    };
    for (const Case& test : cases) {
        Quit();
        // Hat 4 is named as the next one in the coins case too, where it is already open and must
        // not be given again.
        SaveHats(test.hats, 4);
        GoToChests(3);
        game->Step(2);
        const int stepsBefore = storedSteps();
        const std::uint32_t coinsBefore = stored("Money").at("money");

        game->Tap("ChestsUIView.openChestButton");
        game->Step(2);
        EXPECT_EQ(stored("Profile").at("keysCount"), 0) << test.prize;
        // Exactly one of the two prizes is stored: a step when a hat is shown, otherwise more
        // coins.
        EXPECT_EQ(storedSteps() - stepsBefore, test.hatShown ? 1 : 0) << test.prize;
        EXPECT_EQ(stored("Money").at("money") > coinsBefore, !test.hatShown) << test.prize;

        const SceneObject& seat = *named("ChestHatSeat");
        EXPECT_EQ(seat.Parent()->IsActive(), test.hatShown) << test.prize;
        if (test.hatShown) {
            const std::vector<MeshRenderer*> hat = seat.GetComponentsInChildren<MeshRenderer>();
            ASSERT_FALSE(hat.empty()) << test.prize;
            // Vertex colours are on only for a completed hat. With 0 of 2 the new piece makes 1 of
            // 2 and they stay off; with 1 of 2 it makes the hat whole.
            EXPECT_EQ(hat.front()->Materials().at(0).vertexColors, test.wholeHat) << test.prize;
        }
        // Looks at each frame until the reward can be taken: either the chest effects or the
        // reward panel must be there, so the handover between them has no gap. The limit of 300
        // frames ends the loop if the button never comes.
        for (int frame = 0; !game->CanTap("RewardFromChestUIView.getRewardButton"); ++frame) {
            ASSERT_LT(frame, 300) << test.prize;
            EXPECT_TRUE(game->FindWidget("ChestsUIView.effects") ||
                        game->FindWidget("RewardFromChestUIView.itemViewPanel"))
                << test.prize << ": nothing on the screen at frame " << frame;
            game->Step();
        }
    }
}

TEST_F(ChestsTest, APieceCountsUpToItsExactPercentageAndIsTakenOnce) {
    // The percentages count the piece being granted. 0 of 3 becomes 1 of 3 and rounds up to 34%,
    // while 2 of 10 becomes 3 of 10 and must stay 30%, without a rounding error lifting it to 31%.
    const std::pair<Hat, std::string> cases[] = {
        {{4, 0, 3}, "34%"}, {{4, 2, 5}, "60%"}, {{4, 2, 10}, "30%"}, {{4, 4, 5}, "100%"}};
    for (const auto& [hat, percentage] : cases) {
        Quit();
        SaveHats({hat});
        LaunchToMenu();
        int closings = 0;
        auto& rewards = Resolve<RewardFromChestUIController>();
        rewards.ShowReward(rewards.Grant(/*forceDropCostume=*/true), [&] { ++closings; });
        game->UntilWidget("RewardFromChestUIView.getRewardButton");
        // The text counts up, so it must not show the final value at once, yet has to reach it
        // within 60 frames.
        EXPECT_NE(TextOf("CustomizationMenuItemView.progressText"), percentage);
        game->Step(60);
        EXPECT_EQ(TextOf("CustomizationMenuItemView.progressText"), percentage);
        EXPECT_EQ(game->FindWidget("RewardFromChestUIView.shineParticleObject").has_value(), percentage == "100%");
        game->Tap("RewardFromChestUIView.getRewardButton");
        // The second tap comes before the screen has had time to go, and must not run the callback
        // again.
        game->Tap("RewardFromChestUIView.getRewardButton");
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(ChestsTest, TheStoreRedrawsEveryCardAfterEachChoice) {
    SaveHats({{2, 2, 2}, {1, 2, 2}, {3, 2, 2, true}, {4, 2, 5}});
    data.Write("Money", R"({"money":120})");
    LaunchToMenu();
    game->Tap("MenuView.storeButton");
    // The number after # picks among widgets of the same name, counted from 0.
    const auto button = [](int card) { return fmt::format("CustomizationMenuItemView.button#{}", card); };
    const auto captions = [&] {
        const auto caption = [&](int card) {
            return TextOf(fmt::format("CustomizationMenuItemView.buttonText#{}", card));
        };
        return std::vector{caption(0), caption(1), caption(2)};
    };
    game->UntilWidget(button(1));
    EXPECT_THAT(captions(), ElementsAre("120", "100", "Equip"));
    game->Drag({300, 140}, {150, 140}, 30); // The fourth card comes out from under the arrow's tab.
    EXPECT_EQ(TextOf("CustomizationMenuItemView.progressText#3"), "40%");
    // A hat with 2 of 5 pieces shows its progress and has no button to buy or wear it.
    EXPECT_FALSE(game->FindWidget(button(3)));
    game->Drag({150, 140}, {450, 140}, 30);
    game->Step(60);

    game->Tap(button(0));
    EXPECT_THAT(LogLines(), Contains("OnTryBuyForMoney True"));
    // The 120 coins cover the first card exactly. Buying also puts the hat on, and the second card
    // keeps its price of 100 but can no longer be tapped with 0 coins left.
    EXPECT_EQ(Coins(), 0u);
    EXPECT_THAT(captions(), ElementsAre("Equiped", "100", "Equip"));
    EXPECT_FALSE(game->CanTap(button(1)));
    game->Tap(button(2));
    EXPECT_THAT(captions(), ElementsAre("Equip", "100", "Equiped"));
    // A tap on the worn hat takes it off, which leaves no card marked as equipped.
    game->Tap(button(2));
    EXPECT_THAT(captions(), ElementsAre("Equip", "100", "Equip"));

    const SceneObject& store = Use<Scenes>().FindAll<CustomozationMenuUIView>().at(0)->Owner();
    const auto arrowsAfterSwipes = [&](int swipes) {
        for (int swipe = 0; swipe < swipes; ++swipe)
            game->Drag({500, 140}, {50, 140}, 30);
        game->Step(20);
        const auto alpha = [&](const char* name) { return store.Find(name)->RequireComponent<Image>().Alpha(); };
        return std::vector{alpha("MoreLeft"), alpha("MoreRight")};
    };
    // The swipes add up because the list is not reset between the calls: at the left end, then one
    // swipe in, then four swipes in at the right end. Each arrow shows only while there is more on
    // its side.
    EXPECT_THAT(arrowsAfterSwipes(0), ElementsAre(0, 1));
    EXPECT_THAT(arrowsAfterSwipes(1), ElementsAre(1, 1));
    EXPECT_THAT(arrowsAfterSwipes(3), ElementsAre(1, 0));
}

TEST_F(ChestsTest, ARoomsChestFinishesOpeningBeforeItCloses) {
    WriteAsset("room.json", R"({"instance": "models/props/chest.glb", "ChestRoomView": {"chestRoot": "#Chest",
        "chestTop": "#Lid", "openedChestTopRotationAdd": [-100, 0, 0], "closedChestTopRotationAdd": [100, 0, 0]}})");
    const Ref<SceneObject> room = Instantiate(LoadTemplate("room"));
    auto& chest = room->RequireComponent<ChestRoomView>();
    // Angle between the lid's up axis and the vertical. Rounding can lift the cosine slightly
    // above 1, where acos has no result, hence the cap.
    const auto lidAngle = [&] { return glm::degrees(std::acos(std::min(room->Find("Lid")->Up().y, 1.0f))); };
    std::vector<std::string> calls;

    chest.OpenChestAnimation([&] { calls.emplace_back("opened"); });
    // A second request during the opening is dropped along with its callback.
    chest.OpenChestAnimation([&] { calls.emplace_back("opened again"); });
    Step(10);
    chest.CloseChestAnimation([&] { calls.emplace_back("closed"); });
    // Closing turns the lid by the opposite 100 degrees, so it must start from the fully open
    // position. From a lid only 40 degrees open it would end 60 degrees past shut.
    EXPECT_NEAR(lidAngle(), 100, 0.5);
    // Hiding in mid-close must not cut the movement short: the lid still reaches 0 and reports it,
    // and the room ends up inactive.
    chest.Hide();
    StepSeconds(1.1f);
    EXPECT_NEAR(lidAngle(), 0, 0.5);
    EXPECT_THAT(calls, ElementsAre("opened", "closed"));
    EXPECT_FALSE(room->IsActive());
}

} // namespace
} // namespace ui
