/*
 * Reads references to the settings assets from the installer's own data and offers each to the
 * container under an interface, so that the rest of the game needn't know the concrete classes.
 * Describe fills the shared pointers and Install hands them on, so Describe has to come first:
 * Install uses the hunter's settings at once. No settings object is made here; the container gets
 * the very objects that the fields point to.
 */
#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "game/settings/ChestsSettings.h"
#include "game/settings/CollectablesDatabase.h"
#include "game/settings/CustomizationDatabase.h"
#include "game/settings/DecoysDatabase.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/DisguisingSettingDatabase.h"
#include "game/settings/GameModelDatabase.h"
#include "game/settings/HideModeSettingsDatabase.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/settings/PlayerSettingsDatabase.h"
#include "game/settings/PurchasesDatabase.h"
#include "game/settings/SoundSettings.h"
#include "game/settings/TutorialDatabase.h"
#include "services/connectivity/InternetConnectionDatabase.h"

namespace app {

/// The settings assets, each under its interface.
class ProjectDatabaseInstaller final : public AScriptableInstaller {
public:
    // The strings are the keys used in the installer's data, so renaming one means changing the
    // data as well, while a member can be renamed freely. All fifteen are required, because
    // Install registers every pointer without a test for null.
    void Describe(Fields& fields) override {
        fields.Required("chestsDatabase", _chestsDatabase);
        fields.Required("customizationDatabase", _customizationDatabase);
        fields.Required("playerSettingsDatabase", _playerSettingsDatabase);
        fields.Required("detectingCamerasSetting", _detectingCamerasSetting);
        fields.Required("hidingBotSettingDatabase", _hidingBotSettingDatabase);
        fields.Required("hunterSettingsDatabase", _hunterSettingsDatabase);
        fields.Required("gameModelDatabase", _gameModelDatabase);
        fields.Required("decoysDatabase", _decoysDatabase);
        fields.Required("collectablesDatabase", _collectablesDatabase);
        fields.Required("hideModeSettings", _hideModeSettings);
        fields.Required("soundSettings", _soundSettings);
        fields.Required("disguisingSettingDatabase", _disguisingSettingDatabase);
        fields.Required("tutorialDatabase", _tutorialDatabase);
        fields.Required("internetConnectionDatabase", _internetConnectionDatabase);
        fields.Required("purchasesDatabase", _purchasesDatabase);
    }

    void Install(ContainerBuilder& builder) override {
        // The hunter's template refers back to its settings, so it can be loaded only now; the start, not the first
        // match, should be what a bad one stops.
        _hunterSettingsDatabase->GetHunterView();
        // A further settings asset needs a member, a key in Describe and a line here. The names
        // don't all follow one pattern: the chests' member is called a database but its type and
        // interface are settings, and the hide mode has it the other way round, so go by the
        // types.
        builder.RegisterInstance(_chestsDatabase).As<IChestsSettings>();
        builder.RegisterInstance(_customizationDatabase).As<ICustomizationDatabase>();
        builder.RegisterInstance(_playerSettingsDatabase).As<IPlayerSettingsDatabase>();
        builder.RegisterInstance(_detectingCamerasSetting).As<IDetectingCameraSettingsDatabase>();
        builder.RegisterInstance(_hidingBotSettingDatabase).As<IHidingBotSettingDatabase>();
        builder.RegisterInstance(_hunterSettingsDatabase).As<IHunterSettingsDatabase>();
        builder.RegisterInstance(_gameModelDatabase).As<IGameModelDatabase>();
        builder.RegisterInstance(_decoysDatabase).As<IDecoysDatabase>();
        builder.RegisterInstance(_collectablesDatabase).As<ICollectablesDatabase>();
        builder.RegisterInstance(_hideModeSettings).As<IHideModeSettingsDatabase>();
        // The one asset here that is also registered as its own class, for code that asks for
        // SoundSettings and not for ISoundSettings.
        builder.RegisterInstance(_soundSettings).As<ISoundSettings>().AsSelf();
        builder.RegisterInstance(_disguisingSettingDatabase).As<IDisguisingSettingDatabase>();
        builder.RegisterInstance(_tutorialDatabase).As<ITutorialDatabase>();
        builder.RegisterInstance(_internetConnectionDatabase).As<IInternetConnectionDatabase>();
        builder.RegisterInstance(_purchasesDatabase).As<IPurchasesDatabase>();
    }

private:
    // Shared with the container, so the installer and every user of a setting see the same object,
    // and a change made through one of them is seen by all.
    std::shared_ptr<ChestsSettings> _chestsDatabase;
    std::shared_ptr<CustomizationDatabase> _customizationDatabase;
    std::shared_ptr<PlayerSettingsDatabase> _playerSettingsDatabase;
    std::shared_ptr<DetectingCamerasSettingDatabase> _detectingCamerasSetting;
    std::shared_ptr<HidingBotSettingDatabase> _hidingBotSettingDatabase;
    std::shared_ptr<HunterSettingsDatabase> _hunterSettingsDatabase;
    std::shared_ptr<GameModelDatabase> _gameModelDatabase;
    std::shared_ptr<DecoysDatabase> _decoysDatabase;
    std::shared_ptr<CollectablesDatabase> _collectablesDatabase;
    std::shared_ptr<HideModeSettingsDatabase> _hideModeSettings;
    std::shared_ptr<SoundSettings> _soundSettings;
    std::shared_ptr<DisguisingSettingDatabase> _disguisingSettingDatabase;
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
    std::shared_ptr<InternetConnectionDatabase> _internetConnectionDatabase;
    std::shared_ptr<PurchasesDatabase> _purchasesDatabase;
};

const DataTypes<ProjectDatabaseInstaller> kProjectDatabaseInstaller;

} // namespace app
