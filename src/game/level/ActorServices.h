/*
 * Declares the services that put the hunter, the bots and the bonuses on a level. They hold
 * references to settings and holders that they do not own, so those must outlive them. Work passes
 * from one to the next through the holders: the hunter's service writes the hunter holder, and the
 * bots' service reads it through a const reference. Nothing happens on construction; spawning
 * starts with OnStateEnter.
 */
#pragma once

#include "game/flow/StateExecuteService.h"

namespace framework {
class IGameCamera;
}

namespace game {

class HidingBotView;
class IBonusDataHolder;
class ICollectableFactory;
class IGameModelDatabase;
class IHidingBotDataHolder;
class IHidingBotSettingDatabase;
class IHunterDataHolder;
class IHunterSettingsDatabase;
class ILevelDataHolder;
class IMoneyState;
class IPlayerDataHolder;

/// Puts a bot's body on the level, with that character's model plugged in.
Ref<HidingBotView> SpawnBot(const IHidingBotSettingDatabase& settings, ECharacterType type, Vector3 position,
                            const Quaternion& rotation, SceneObject& level);

// These two interfaces are empty, so a caller that holds one cannot start the service through it;
// OnStateEnter comes from AStateExecuteService.
class IHunterInitializeService {};
class IHidingBotInitializationService {};

/// Brings the hunter on, facing the player's waiting point, and lets it hear the player's noises.
class HunterInitializeService final : public AStateExecuteService, public IHunterInitializeService {
public:
    HunterInitializeService(const IHunterSettingsDatabase& hunterSettingsDatabase,
                            const ILevelDataHolder& levelDataHolder, IHunterDataHolder& hunterDataHolder,
                            const IPlayerDataHolder& playerDataHolder)
        : _hunterSettingsDatabase(hunterSettingsDatabase), _levelDataHolder(levelDataHolder),
          _hunterDataHolder(hunterDataHolder), _playerDataHolder(playerDataHolder) {}

    // Needs at least one hunter spawn point and one player waiting point, and a player model
    // already in its holder. The hunter is registered by the time the call returns.
    Task<> OnStateEnter() override;

private:
    const IHunterSettingsDatabase& _hunterSettingsDatabase;
    // Const here, yet LevelRoot() still gives a scene object that can take children, which is how
    // the hunter gets its parent.
    const ILevelDataHolder& _levelDataHolder;
    IHunterDataHolder& _hunterDataHolder;
    const IPlayerDataHolder& _playerDataHolder;
};

/// Brings on every character but the player's as a bot, facing the hunter.
class HidingBotInitializationService final : public AStateExecuteService, public IHidingBotInitializationService {
public:
    HidingBotInitializationService(const IHidingBotSettingDatabase& hidingBotSettingDatabase,
                                   const ILevelDataHolder& levelDataHolder, const IHunterDataHolder& hunterDataHolder,
                                   IHidingBotDataHolder& hidingBotDataHolder, const IPlayerDataHolder& playerDataHolder)
        : _hidingBotSettingDatabase(hidingBotSettingDatabase), _levelDataHolder(levelDataHolder),
          _hunterDataHolder(hunterDataHolder), _hidingBotDataHolder(hidingBotDataHolder),
          _playerDataHolder(playerDataHolder) {}

    // Needs a spawn point for each ordinary bot, and one more character type than there are bots
    // if the player's own is met on the way.
    Task<> OnStateEnter() override;

private:
    // Takes the facing from where the hunter's view stands at the moment of the call, so the
    // hunter must be registered before.
    void GenerateBot(ECharacterType type, Vector3 position);

    const IHidingBotSettingDatabase& _hidingBotSettingDatabase;
    const ILevelDataHolder& _levelDataHolder;
    const IHunterDataHolder& _hunterDataHolder;
    IHidingBotDataHolder& _hidingBotDataHolder;
    const IPlayerDataHolder& _playerDataHolder;
};

/// Lays out the keys and coins of hide mode, one a frame, and pays for each coin that is picked up.
class BonusesInitializeService final : public AStateExecuteService {
public:
    BonusesInitializeService(ICollectableFactory& collectableFactory, const IGameModelDatabase& gameModelDatabase,
                             IBonusDataHolder& bonusDataHolder, const ILevelDataHolder& levelDataHolder,
                             IMoneyState& moneyState, const IGameCamera& gameCamera,
                             const IPlayerDataHolder& playerDataHolder)
        : _collectableFactory(collectableFactory), _gameModelDatabase(gameModelDatabase),
          _bonusDataHolder(bonusDataHolder), _levelDataHolder(levelDataHolder), _moneyState(moneyState),
          _gameCamera(gameCamera), _playerDataHolder(playerDataHolder) {}

    // Gives up the frame after each key and each coin: 5 keys and 20 coins take 25 waits, keys
    // first.
    Task<> OnStateEnter() override;

private:
    // The key is handed to the bonus holder, and this service does not follow it any further.
    void PlaceKey(Vector3 position);
    // A coin is not put in the bonus holder. Its handler captures this service, so the service
    // must live as long as the state's subscriptions.
    void PlaceCoin(Vector3 position);

    ICollectableFactory& _collectableFactory;
    const IGameModelDatabase& _gameModelDatabase;
    IBonusDataHolder& _bonusDataHolder;
    const ILevelDataHolder& _levelDataHolder;
    IMoneyState& _moneyState;
    const IGameCamera& _gameCamera;
    const IPlayerDataHolder& _playerDataHolder;
};

} // namespace game
