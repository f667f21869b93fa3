// What the rules take for granted about the shipped settings and templates. SegmentTest has the levels' geometry.
#include "engine/assets/Fields.h"
#include "game/settings/CustomizationDatabase.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/GameModelDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/HidingBotView.h"
#include "support/HideMatchTest.h"

namespace game {
namespace {

using ContentTest = tests::HideMatchTest;

TEST_F(ContentTest, EveryCameraTakesItsPictureIntoTheSameTexture) {
    const auto cameras = LoadAsset<DetectingCamerasSettingDatabase>("settings/detection_cameras");
    const Ref<HunterView> hunter = LoadAsset<HunterSettingsDatabase>("settings/hunter")->GetHunterView();
    const auto photo = Instantiate(hunter)->GetDetectionCameraView().CameraForScreenshot().TargetTexture();
    // Null textures would compare equal below, so the hunter's own has to exist before the others
    // are held against it.
    ASSERT_NE(photo, nullptr);
    for (const Ref<DetectionCameraView>& camera : {cameras->CameraView(), cameras->CameraViewCamping()})
        EXPECT_EQ(Instantiate(camera)->CameraForScreenshot().TargetTexture(), photo);
}

TEST_F(ContentTest, EachCharacterHasItsOwnNameAndModelInItsOwnPlace) {
    const auto bots = LoadAsset<HidingBotSettingDatabase>("settings/bots");
    for (const ECharacterType type : EnumValues<ECharacterType>()) {
        // The enum's number doubles as the position in the settings list, so reordering either one
        // alone would give a character another's model.
        const int place = static_cast<int>(type);
        EXPECT_EQ(bots->GetSubviewTypeByIndex(place), type);
        EXPECT_EQ(bots->GetBotName(type), EnumName(type));
        EXPECT_THAT(bots->GetSubviewByIndex(place)->Owner().Name(), testing::StrCaseEq(std::string(EnumName(type))));
    }
}

TEST_F(ContentTest, CostumeZeroIsNoHatAndTheOnlyOneOpenFromTheStart) {
    const auto catalogue = LoadAsset<CustomizationDatabase>("settings/customization");
    catalogue->Init();
    for (int place = 0; const CustomizationItem& item : catalogue->CustomizationItems().at(EPlayerType::Main)) {
        const CostumeData& costume = item.costumeData;
        SCOPED_TRACE(costume.id);
        // Ids must run 0, 1, 2 in list order without gaps, so an id can serve as an index.
        EXPECT_EQ(costume.id, place++);
        // Comparing two conditions fails both when costume 0 lacks the property and when a later
        // costume has it.
        EXPECT_EQ(costume.hatObject.empty(), costume.id == 0);
        EXPECT_EQ(costume.IsOpened(), costume.id == 0);
        EXPECT_EQ(costume.isBought, costume.id == 0);
    }
}

TEST_F(ContentTest, TheNavigationBakeCollectsTheFloorAndWhatStandsOnIt) {
    // Equality makes an additional layer fail as much as a missing one. Despite the getter's name,
    // the floor belongs to the mask.
    EXPECT_EQ(LoadAsset<HidingBotSettingDatabase>("settings/bots")->NonWalkableLayers(),
              LayerMask::Of({"Floor", "Walls", "Furniture"}));
}

TEST_F(ContentTest, CharactersAndItemsHaveScaleOne) {
    const auto bots = LoadAsset<HidingBotSettingDatabase>("settings/bots");
    // Only each root's own scale is compared, read from the template without instantiating it;
    // scales of child objects are not looked at.
    std::vector<Ref<SceneObject>> templates{
        LoadAsset<GameModelDatabase>("settings/levels")->GetPlayerByName(EPlayerType::Main)->Owner(),
        LoadAsset<HunterSettingsDatabase>("settings/hunter")->GetHunterView()->Owner(), bots->ViewPrefab()->Owner()};
    for (const ECharacterType type : EnumValues<ECharacterType>())
        templates.emplace_back(bots->GetSubviewByType(type)->Owner());
    for (const ELevelType type : EnumValues<ELevelType>())
        for (const DisguiseItem& item : LoadAsset<DisguisingSettingDatabase>("settings/disguises")->ItemsOf(type))
            templates.emplace_back(item.prefab->Owner());
    for (const Ref<SceneObject>& object : templates)
        EXPECT_EQ(object->LocalScale(), kOne) << object->Name();
}

TEST_F(ContentTest, OnEverySegmentThePlayerIsAtTheWaitingPointBeforeTheDisguiseGoesOn) {
    for (int level = 0; level < 5; ++level) {
        // Level 0 has one segment and the other four have three, so 1 + 4 x 3 = 13 matches are
        // played.
        for (int segment = 0; segment < (level == 0 ? 1 : 3); ++segment) {
            Quit(); // Before the next profile is written, since quitting saves.
            PlayUntil(EGameState::WaitingForChoiceMode, level, segment);
            bool arrived = false;
            // Subscribed once the waiting state is reached; an arrival before that would go
            // unnoticed and fail the test.
            const Subscription arrival = Player().View()->OnMovingComplete().Subscribe([&] { arrived = true; });
            game->Until("the disguise", [this] { return Player().IsDisguised().Value(); });
            // The handler refers to a flag that ends with this pass of the loop, so it is detached
            // while the flag still exists.
            arrival.Dispose();
            EXPECT_TRUE(arrived) << Level().GetLevelView()->RootObject().Name();
            // The signal alone could come from a move to some other place, so the position is
            // checked as well.
            EXPECT_LT(Distance(PlayerPosition(), Level().PlayerWaitingPoints().at(0)->Position()), 0.2f);
        }
    }
}

} // namespace
} // namespace game
