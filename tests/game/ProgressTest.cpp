/*
 * Checks what the game keeps between runs and how it treats saves and settings that do not fit.
 * ProgressTest writes or reads the raw save files, launches to the menu, changes state through
 * resolved interfaces and launches again to see what has survived. State is resolved anew after
 * each launch, and since quitting saves, a file is edited after Quit and before the next launch.
 * SettingsTest launches no game and loads settings straight from assets, shipped or altered.
 */
#include "engine/assets/Fields.h"
#include "framework/persistence/StateNames.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/DisguisingState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/PopupState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/saves/TutorialState.h"
#include "game/settings/CustomizationDatabase.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/GameModelDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "support/GameTest.h"

#include <regex>

namespace game {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
constexpr EPlayerType kMain = EPlayerType::Main;

class ProgressTest : public tests::GameTest {
protected:
    // Resolved at every call, so both helpers stay usable after a relaunch; the returned reference
    // should not be kept across one.
    const std::vector<CostumeData>& Costumes() const {
        return Resolve<ICustomizationState>().CostumesDogDatas().at(kMain);
    }
    CostumeData Worn() const { return Resolve<ICustomizationState>().CurrentCostumeDatas().at(kMain).Value(); }
};

TEST_F(ProgressTest, FirstStartWritesTheSevenFiles) {
    LaunchToMenu();
    // Comparing the whole text fixes key names, their order and the defaults together. A renamed
    // field would no longer find its value in saves already written.
    EXPECT_EQ(data.Read("Popup"), R"({"isShouldShowPopup":false,"levelsCompleteWithoutShowingRatePopup":0})");
    EXPECT_EQ(data.Read("Settings"), R"({"soundsEnabled":true,"musicEnabled":true})");
    EXPECT_EQ(data.Read("Characters"), R"({"CharactersDatas":[{"Type":0,"OpeningStep":99}],"CurrentCharacterID":0})");
    EXPECT_EQ(data.Read("Money"), R"({"money":0})");
    EXPECT_EQ(data.Read("Tutorial"), R"({"isSwipeTutorialComplete":false})");
    EXPECT_EQ(data.Read("Profile"), R"({"currentLevel":0,"countVictoriesOnLevel":0,"currentLevelWithSegments":0,)"
                                    R"("prevDogType":0,"keysCount":0,"isHideTutorialComplete":false,)"
                                    R"("isCatchTutorialComplete":false,"isSeekTutorialComplete":false})");
    // Expected twice in the file, as the costume worn and as the first entry of the list.
    const std::string none = R"({"PlayerType":0,"ID":0,"IsBought":true,"CurrentOpeningNonRewardedStep":1,)"
                             R"("MaxOpeningSteps":1,"HatObject":""})";
    EXPECT_THAT(data.Read("Customization"),
                testing::StartsWith(R"({"currentCostumeDataOrvik":)" + none + R"(,"costumesDatasOrvik":[)" + none));
    // The pattern has to match the entire text, so these two keys must end the file, while the
    // next costume's id may be any number.
    EXPECT_THAT(data.Read("Customization"),
                MatchesRegex(R"(.*\],"nextCostumeID":[0-9]+,"currentDonutCostumeType":0\})"));
    EXPECT_EQ(data.Read("Disguising"), "");
}

TEST_F(ProgressTest, EachFileHasOneDaoWhicheverWayItIsAskedFor) {
    LaunchToMenu();
    // The type_identity argument carries the type into the lambda without creating a Dao. Both
    // interfaces must lead to one object, since two objects writing the same file could undo each
    // other's changes.
    const auto expectShared = [&]<class Dao>(std::type_identity<Dao>) {
        EXPECT_EQ(&Resolve<IDao<typename Dao::Record>>(), &Resolve<Dao>()) << TypeId::Of<Dao>().Name();
    };
    expectShared(std::type_identity<IPopupStateDao>());
    expectShared(std::type_identity<ISettingsStateDao>());
    expectShared(std::type_identity<ICharactersStateDao>());
    expectShared(std::type_identity<IMoneyStateDao>());
    expectShared(std::type_identity<IProfileStateDao>());
    expectShared(std::type_identity<ICustomozationStateDao>());
    expectShared(std::type_identity<ITutorialStateDao>());
}

TEST_F(ProgressTest, TheDisguiseRecordKeepsItsItemsAsNumbers) {
    LaunchToMenu();
    // Enumerators are stored as numbers, so giving one a new value changes what existing saves
    // mean. Speaker and Hive are both 8 in their own enums, and only the key they are listed under
    // tells them apart.
    DisguisingStateDao dao(Resolve<FileUtils>(), StateNames::DISGUISING);
    const DisguisingVo record{EDisguisingDefaultType::Drum,
                              {EDisguisingDefaultType::Box, EDisguisingDefaultType::Speaker},
                              {EDisguisingCampingType::Hive}};
    dao.Save(record);
    EXPECT_EQ(data.Read("Disguising"),
              R"({"current":6,"availableDisguisingOrdinary":[0,8],"availableDisguisingBig":[8]})");
    const DisguisingVo loaded = dao.Load({});
    EXPECT_EQ(loaded.current, record.current);
    EXPECT_EQ(loaded.availableDisguisingOrdinary, record.availableDisguisingOrdinary);
    EXPECT_EQ(loaded.availableDisguisingBig, record.availableDisguisingBig);
}

TEST_F(ProgressTest, WinsBankKeysAndAdvanceLevelsAcrossRestarts) {
    LaunchToMenu();
    IProfileState& profile = Resolve<IProfileState>();
    // The win below banks this key and clears the loose mode, but it does not leave level 0 before
    // the hide tutorial is complete.
    profile.IncreaseKeysOnCurrentLevel();
    profile.SetLooseMode();
    profile.IncreaseVictoriesOnLevel();
    EXPECT_EQ(profile.CurrentLevel().Value(), 0) << "the tutorial is not complete";
    EXPECT_FALSE(profile.IsLooseMode());
    profile.CompleteHideTutorial();
    EXPECT_TRUE(profile.TryIncreaceLevel());
    // Only one key is held. The keysCount of 1 in the saved profile shows that the refused request
    // took nothing.
    EXPECT_FALSE(profile.TryDecreaseKeys(2));

    // Wins 2 to 4 complete the three segments of level 1, and wins 5 and 6 count towards level 2,
    // hence the saved values 2, 2 and 6. The popup is checked before each win, so only the sixth
    // turns it on.
    for (int win = 2; win <= 6; ++win) {
        EXPECT_FALSE(Resolve<IPopupState>().IsShouldShowPopup().Value());
        profile.IncreaseVictoriesOnLevel();
    }
    Resolve<ISettingsState>().MusicEnabled().SetValue(false);
    // These steps are temporary until IncreaceCharacterOpeningSteps makes them part of the
    // character's record, which then holds 2.
    for (int rescue = 0; rescue < 2; ++rescue)
        Resolve<ICharactersState>().TemporaryIncreaceCharacterOpeningStep(ECharacterType::Yelsa);
    Resolve<ICharactersState>().IncreaceCharacterOpeningSteps();

    LaunchToMenu();
    EXPECT_THAT(
        data.Read("Profile"),
        HasSubstr(
            R"("currentLevel":2,"countVictoriesOnLevel":2,"currentLevelWithSegments":6,"prevDogType":0,"keysCount":1)"));
    EXPECT_TRUE(Resolve<IPopupState>().IsShouldShowPopup().Value());
    EXPECT_FALSE(Resolve<ISettingsState>().MusicEnabled().Value());
    EXPECT_EQ(Resolve<ICharactersState>().CharacterDatas().back(), (CharacterData{ECharacterType::Yelsa, 2}));
}

TEST_F(ProgressTest, ImpossibleSavesStillReachTheMenu) {
    // The profile also leaves out currentLevelWithSegments, which has to be tolerated and comes
    // back as 0.
    data.Write("Profile", R"({"currentLevel":-3,"countVictoriesOnLevel":-1,"prevDogType":3,"keysCount":-4})");
    data.Write("Characters", R"({"CharactersDatas":[{"Type":77,"OpeningStep":5}],"CurrentCharacterID":-9})");
    data.Write("Customization",
               R"({"currentCostumeDataOrvik":{"ID":500},"nextCostumeID":500,"currentDonutCostumeType":9})");
    LaunchToMenu();
    // The file already holds the corrected numbers once the menu is reached, while the usable
    // prevDogType of 3 is kept.
    EXPECT_THAT(
        data.Read("Profile"),
        HasSubstr(
            R"("currentLevel":0,"countVictoriesOnLevel":0,"currentLevelWithSegments":0,"prevDogType":3,"keysCount":0)"));
    EXPECT_EQ(Worn(), Costumes().front());
    // Playing on for 60 frames lets a bad value that was merely carried along show itself in a
    // match.
    game->Tap("MenuView.playButton");
    game->Step(60);
    Resolve<IProfileState>().SetLevel(-1);
    EXPECT_EQ(Resolve<IProfileState>().CurrentLevel().Value(), 0);
}

TEST_F(ProgressTest, SumsStopAtTheirLimits) {
    // Level, completed segments and keys start at INT_MAX, where adding one overflows a signed
    // int, so the limit has to be applied before the sum is made.
    data.Write(
        "Profile",
        R"({"currentLevel":2147483647,"countVictoriesOnLevel":2,"currentLevelWithSegments":2147483647,"keysCount":2147483647})");
    data.Write("Money", R"({"money":4294967290})");
    LaunchToMenu();
    IProfileState& profile = Resolve<IProfileState>();
    profile.AddKeys(3);
    profile.IncreaseKeysOnCurrentLevel();
    profile.IncreaseVictoriesOnLevel();
    // In 32 bits 4294967290 + 100 would wrap round to 94.
    Resolve<IMoneyState>().Add(100);
    EXPECT_EQ(Resolve<IMoneyState>().Money().Value(), UINT32_MAX);
    for (const auto* count :
         {&profile.KeysCount(), &profile.CurrentLevel(), &profile.CurrentLevelsCompletedWithSegments()})
        EXPECT_EQ(count->Value(), INT_MAX);
}

TEST_F(ProgressTest, CostumesAreReconciledEvenWhenTheirNumberIsRight) {
    LaunchToMenu();
    const std::size_t count = Costumes().size();
    // Gives costume 2 some progress, which has to survive the repair.
    Resolve<ICustomizationState>().IncreaseOpeningSteps(kMain, 2);
    Quit();
    // The comma in the pattern keeps ids such as 10 from matching, and the quote before ID spares
    // nextCostumeID.
    data.Write("Customization",
               std::regex_replace(data.Read("Customization"), std::regex(R"("ID":1,)"), R"("ID":900,)"));

    LaunchToMenu();
    ASSERT_EQ(Costumes().size(), count);
    // Id 900 is not in the catalogue and is dropped, while 1 is missing and is appended at the
    // end. The list keeps its length throughout, so comparing lengths alone would notice nothing.
    // Costume 2 moves up to place 1 with its step intact.
    EXPECT_EQ(Costumes().back().id, 1);
    EXPECT_EQ(Costumes()[1].id, 2);
    EXPECT_EQ(Costumes()[1].currentOpeningNonRewardedStep, 1);
}

TEST_F(ProgressTest, ACostumeListedTwiceCountsOnceWithItsFirstRecord) {
    LaunchToMenu();
    const std::size_t count = Costumes().size();
    Quit();
    const std::string bought = R"({"PlayerType":0,"ID":1,"IsBought":true,"CurrentOpeningNonRewardedStep":9,)"
                               R"("MaxOpeningSteps":1,"HatObject":""})";
    // Puts two more records for id 1 in front of the list's closing bracket, which makes three
    // with the original.
    data.Write("Customization", std::regex_replace(data.Read("Customization"), std::regex(R"(\],"nextCostumeID")"),
                                                   "," + bought + "," + bought + R"(],"nextCostumeID")"));

    LaunchToMenu();
    ASSERT_EQ(Costumes().size(), count);
    EXPECT_EQ(std::ranges::count(Costumes(), 1, &CostumeData::id), 1);
    EXPECT_EQ(Costumes()[1].id, 1);
    // Both added records say bought and the original does not, so the original has won.
    EXPECT_FALSE(Costumes()[1].isBought);
}

TEST_F(ProgressTest, ACostumeIsPaidForOnceAndStaysOn) {
    LaunchToMenu();
    IMoneyState& money = Resolve<IMoneyState>();
    ICustomizationState& costumes = Resolve<ICustomizationState>();
    const std::uint32_t price = Resolve<ICustomizationDatabase>().FindItem(1)->price;
    // One short of the price is refused. The next sum brings the total to twice the price, so
    // after one purchase there is enough for another: the second attempt fails because the costume
    // is owned, and the money left shows a single payment.
    money.Add(price - 1);
    EXPECT_FALSE(costumes.TryBuyCostume(kMain, 1));
    money.Add(price + 1);
    EXPECT_FALSE(costumes.TryBuyCostume(kMain, 900));
    EXPECT_TRUE(costumes.TryBuyCostume(kMain, 1));
    EXPECT_FALSE(costumes.TryBuyCostume(kMain, 1));
    EXPECT_EQ(money.Money().Value(), price);

    LaunchToMenu();
    // Buying has also put the costume on, and both facts must come back from the save.
    EXPECT_TRUE(Worn().isBought);
    EXPECT_EQ(Worn(), Costumes()[1]);
}

using SettingsTest = tests::EngineTest;

TEST_F(SettingsTest, LevelsPastTheCatalogueReplayAllButTheTutorial) {
    const auto levels = LoadAsset<GameModelDatabase>("settings/levels");
    ASSERT_EQ(levels->LevelInfos().size(), 5U);
    // Entries are identified by pointer difference, which needs GetLevelInfo to return a reference
    // into the list itself and not to a copy.
    std::vector<std::ptrdiff_t> entries;
    for (int level = 0; level <= 10; ++level)
        entries.push_back(&levels->GetLevelInfo(level) - levels->LevelInfos().data());
    // Levels 5 to 8 replay entries 1 to 4, then level 9 gets entry 4 once more and level 10 gets
    // 1. A plain cycle of four would give 1 and 2 for the last two.
    EXPECT_THAT(entries, testing::ElementsAre(0, 1, 2, 3, 4, 1, 2, 3, 4, 4, 1));
}

TEST_F(SettingsTest, UnworkableValuesAreRefusedByName) {
    // Changes one value of a shipped settings file by regex and returns the error from loading the
    // altered copy. If a pattern stopped matching, the copy would equal the shipped file and the
    // expected name would be missing, so a renamed key is noticed too.
    const auto errorWith = [this]<class T>(std::type_identity<T>, const std::string& file, const char* from,
                                           const char* to) {
        WriteAsset("bad/" + file + ".json",
                   std::regex_replace(Use<Assets>().ReadFile("settings/" + file + ".json"), std::regex(from), to));
        return tests::ErrorOf([&] { LoadAsset<T>("bad/" + file); });
    };
    using std::type_identity;
    // The space after $1 keeps the number apart from it; "$10.3" would refer to group 10.
    EXPECT_THAT(
        errorWith(type_identity<HunterSettingsDatabase>(), "hunter", R"(("seekModeActivationDelay":)[^,]*)", "$1 0.3"),
        HasSubstr("seekModeActivationDelay"));
    EXPECT_THAT(errorWith(type_identity<DetectingCamerasSettingDatabase>(), "detection_cameras",
                          R"(("meshResolution":)[^,]*)", "$1 0.001"),
                HasSubstr("meshResolution"));
    // The match ends before the closing bracket, so putting an opening one in its place leaves an
    // empty list.
    EXPECT_THAT(
        errorWith(type_identity<DisguisingSettingDatabase>(), "disguises", R"(("campingItemPrefabs":)[^\]]*)", "$1 ["),
        HasSubstr("campingItemPrefabs"));
    EXPECT_THAT(errorWith(type_identity<GameModelDatabase>(), "levels", R"(("Segments":)[^\]]*)", "$1 ["),
                HasSubstr("Segments"));
    // The changed value is minRepeatLevel, but the error has to name the list it is checked with.
    EXPECT_THAT(errorWith(type_identity<GameModelDatabase>(), "levels", R"(("minRepeatLevel":)[^,]*)", "$1 3"),
                HasSubstr("levelInfos"));
    // Leaves Rusko listed twice and Yelsa not at all, while the number of entries stays the same.
    EXPECT_THAT(errorWith(type_identity<HidingBotSettingDatabase>(), "bots", R"("Yelsa")", R"("Rusko")"),
                HasSubstr("subViews"));
}

} // namespace
} // namespace game
