/*
 * Registers, for each saved state, the object that stores it and the object that the game works
 * with. Install pairs a state name with four types, and BindDao turns each pairing into two
 * registrations. Shared interfaces let general code reach all the states without knowing their
 * types.
 */
#include "app/Prelude.h"
#include "engine/assets/Fields.h"
#include "framework/composition/ScriptableInstaller.h"
#include "framework/persistence/StateNames.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/PopupState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/saves/TutorialState.h"
#include "game/settings/CustomizationDatabase.h"
#include "game/settings/GameModelDatabase.h"
#include "game/settings/PlayerSettingsDatabase.h"

namespace app {

/// The seven saved states. Each reads its file while the container is built.
class DaoStateInstaller final : public AScriptableInstaller {
public:
    void Install(ContainerBuilder& builder) override {
        BindDao<PopupStateDao, IPopupStateDao, PopupState, IPopupState>(StateNames::POPUP, builder);
        BindDao<SettingsStateDao, ISettingsStateDao, SettingsState, ISettingsState>(StateNames::SETTINGS, builder);
        BindDao<CharactersStateDao, ICharactersStateDao, CharactersState, ICharactersState>(StateNames::CHARACTERS,
                                                                                            builder);
        BindDao<MoneyStateDao, IMoneyStateDao, MoneyState, IMoneyState>(StateNames::MONEY, builder);
        BindDao<ProfileStateDao, IProfileStateDao, ProfileState, IProfileState>(StateNames::PROFILE, builder);
        BindDao<CustomizationStateDao, ICustomozationStateDao, CustomizationState, ICustomizationState>(
            StateNames::CUSTOMIZATION, builder);
        BindDao<TutotialStateDao, ITutorialStateDao, TutorialState, ITutorialState>(StateNames::TUTORIAL, builder);
    }

private:
    // For MONEY, MoneyStateDao is found as IMoneyStateDao or as the IDao of its Record, and
    // MoneyState as IMoneyState or IPersistentData. A new state's name also belongs in
    // StateNames::kAll, by which Launch.cpp recognises the save files whose drafts it clears.
    template <class TDao, class TDaoInterface, class TState, class TStateInterface>
    static void BindDao(const char* stateName, ContainerBuilder& builder) {
        // The name is handed on for the constructor of TDao.
        builder.Register<TDao>(stateName).template As<TDaoInterface, IDao<typename TDaoInterface::Record>>();
        builder.Register<TState>().template As<TStateInterface, IPersistentData>();
    }
};

const DataTypes<DaoStateInstaller> kDaoStateInstaller;

} // namespace app
