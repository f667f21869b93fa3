/*
 * Follows one hat from the chests that unlock it, through the store, onto the player's head and
 * off again. Keys are spent until a chest shows the hat, the same card is then tapped twice with a
 * match after each tap, and the fresh launch in between shows that the hat is still worn.
 */
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/settings/CustomizationDatabase.h"
#include "support/HideMatchTest.h"

namespace {

using namespace game;

class HatJourneyTest : public tests::HideMatchTest {
protected:
    CostumeData NextHat() const { return Resolve<ICustomizationState>().NextCostume(); }
    std::uint32_t Coins() const { return Resolve<IMoneyState>().Money().Value(); }

    // Counts what hangs under any object named "Hat", so an empty holder adds nothing and two hats
    // worn at once would give 2.
    int HatsOnThePlayer() const {
        int hats = 0;
        Player().View()->Transform().VisitTree([&](const SceneObject& object) {
            hats += object.Name() == "Hat" ? static_cast<int>(object.Children().size()) : 0;
        });
        return hats;
    }

    /// Opens the store, drags its shelf along to the only card with a button, and taps that.
    void TapCardInStore() {
        game->TapWhenReady("MenuView.storeButton");
        game->UntilWidget("CustomozationMenuUIView.closeButton");
        // Buttons are numbered from 0 and hats from 1, so hat 3 has button#2.
        const std::string button = fmt::format("CustomizationMenuItemView.button#{}", NextHat().id - 1);
        for (int drag = 0; drag < 20 && !game->CanTap(button); ++drag) {
            game->Drag({400, 140}, {300, 140}, 30);
            game->Step(120);
        }
        game->Tap(button);
        game->Tap("CustomozationMenuUIView.closeButton");
    }

    void Play() {
        game->TapWhenReady("MenuView.playButton");
        Until(EGameState::PlayingHideMode);
    }
};

TEST_F(HatJourneyTest, KeysOpenAHatWhichIsBoughtWornAndTakenOff) {
    StartAtLevel(1);
    data.Write("Money", R"({"money":600})");
    LaunchToMenu();
    Resolve<IProfileState>().AddKeys(60);
    game->Tap("MenuView.rewardButton");

    int chests = 0;
    for (bool opened = false; !opened; ++chests) {
        game->TapWhenReady("ChestsUIView.openChestButton");
        game->UntilWidget("RewardFromChestUIView.getRewardButton");
        // The shine marks the chest that completes a hat. It has to be looked up before the tap
        // below leaves the screen.
        opened = game->FindWidget("RewardFromChestUIView.shineParticleObject").has_value();
        game->Tap("RewardFromChestUIView.getRewardButton");
    }
    game->TapWhenReady("ChestsUIView.backToMenuPanelButton");
    EXPECT_EQ(Resolve<IProfileState>().KeysCount().Value(), 60 - 3 * chests);

    // Worked out after the chests, as they may pay coins too, and before the purchase.
    const std::uint32_t change = Coins() - Resolve<ICustomizationDatabase>().FindItem(NextHat().id)->price;
    TapCardInStore();
    Play();
    EXPECT_EQ(HatsOnThePlayer(), 1);

    LaunchToMenu();
    EXPECT_EQ(HatsOnThePlayer(), 1);
    // The hat is already bought, so this tap takes it off. The balance checked at the end shows
    // that it was not paid for again.
    TapCardInStore();
    Play();
    EXPECT_EQ(HatsOnThePlayer(), 0);
    EXPECT_TRUE(NextHat().isBought);
    EXPECT_EQ(Coins(), change);
}

} // namespace
