/*
 * Populates a spawned level: one service brings the hunter, one the bots, one the keys and coins,
 * each when its state is entered. They read spawn points from the level model and hang what they
 * create under the level root, so the level must be in its holder first. The hunter's service
 * subscribes to the player model and the bots' service reads the hunter's position, which fixes
 * the order as player, hunter, bots.
 */
#include "game/level/ActorServices.h"

#include "engine/async/Wait.h"
#include "engine/ui/Text.h"
#include "framework/utilities/GameCamera.h"
#include "game/audio/SoundControllers.h"
#include "game/holders/BonusDataHolder.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/CollectableFactory.h"
#include "game/models/HidingBotModel.h"
#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "game/saves/MoneyState.h"
#include "game/settings/HidingBotSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/BonusView.h"
#include "game/views/CharacterSubview.h"
#include "game/views/CoinView.h"
#include "game/views/HidingBotView.h"
#include "game/views/HunterView.h"
#include "game/views/PlayerView.h"

namespace game {

Ref<HidingBotView> SpawnBot(const IHidingBotSettingDatabase& settings, ECharacterType type, Vector3 position,
                            const Quaternion& rotation, SceneObject& level) {
    Ref<HidingBotView> body = Instantiate(settings.ViewPrefab(), position, rotation, &level);
    body->ConfigureSubview(Instantiate(settings.GetSubviewByType(type), &body->Owner()));
    return body;
}

Task<> HunterInitializeService::OnStateEnter() {
    const ILevelModel& level = *_levelDataHolder.LevelModel();
    const Vector3 position = level.HunterSpawnPoints().at(0)->Position();
    // Target minus own position gives the direction to look in.
    const Quaternion facing = LookRotation(level.PlayerWaitingPoints().at(0)->Position() - position);

    const auto hunter = std::make_shared<HunterModel>(
        Instantiate(_hunterSettingsDatabase.GetHunterView(), position, facing, &_levelDataHolder.LevelRoot()));
    // The handler shares ownership of the hunter model, so the model lives at least as long as the
    // subscription, which is tied to the level root.
    const auto hear = [hunter](const NoiseData& noise) { hunter->SetNoiseHearingData({true, noise}); };
    _playerDataHolder.PlayerModel()->MakeNoise().Subscribe(hear).AddTo(_levelDataHolder.LevelRoot());
    _hunterDataHolder.AddHunterModel(hunter);
    return {};
}

Task<> HidingBotInitializationService::OnStateEnter() {
    const auto& spawnPoints = _levelDataHolder.LevelModel()->HidingBotSpawnPoints();
    int skipped = 0;
    // Steps over the player's character. With types A, B, C, D, three bots and a player who is C,
    // bots 0 and 1 become A and B; at bot 2 the type is C, so skipped turns 1 and the bot takes
    // index 3, D. Spawn points go by the unshifted number, so none is left out.
    for (int bot = 0; bot < _hidingBotSettingDatabase.OrdinaryBotsCount(); ++bot) {
        if (_hidingBotSettingDatabase.GetSubviewTypeByIndex(bot) == _playerDataHolder.PlayerCharacterType())
            ++skipped;
        GenerateBot(_hidingBotSettingDatabase.GetSubviewTypeByIndex(bot + skipped), spawnPoints.at(bot)->Position());
    }
    return {};
}

void HidingBotInitializationService::GenerateBot(ECharacterType type, Vector3 position) {
    const Quaternion facing = LookRotation(_hunterDataHolder.HunterModel()->View()->Transform().Position() - position);
    const Ref<HidingBotView> body =
        SpawnBot(_hidingBotSettingDatabase, type, position, facing, _levelDataHolder.LevelRoot());
    body->NameText().SetText(_hidingBotSettingDatabase.GetBotName(type));
    body->NameText().Owner().SetActive(false);

    _hidingBotDataHolder.AddModel(std::make_shared<HidingBotModel>(body, type));
}

Task<> BonusesInitializeService::OnStateEnter() {
    // The local pointer keeps the level model alive through the frame waits below, even if the
    // holder lets go of it meanwhile.
    const std::shared_ptr<ILevelModel> level = _levelDataHolder.LevelModel();
    for (const Ref<SceneObject>& point : level->KeysSpawnPoints()) {
        PlaceKey(point->Position());
        co_await NextFrame();
    }
    for (const Ref<SceneObject>& point : level->CoinsSpawnPoints()) {
        PlaceCoin(point->Position());
        co_await NextFrame();
    }
}

void BonusesInitializeService::PlaceKey(Vector3 position) {
    const Ref<BonusView> key =
        Instantiate(_gameModelDatabase.GetBonusView(), position, kNoRotation, &_levelDataHolder.LevelRoot());
    // Turned against the camera's view direction, so the key faces the screen as the camera stands
    // when the key is placed.
    key->AnimatedObject().SetRotation(LookRotation(-_gameCamera.MainCamera().Owner().Forward()));
    _bonusDataHolder.Add(key);
}

void BonusesInitializeService::PlaceCoin(Vector3 position) {
    const Ref<ICoinView> coin = _collectableFactory.CreateCoin(position, _levelDataHolder.LevelRoot());
    // The player's model and character are looked up when the coin is collected, so a change after
    // placing still counts.
    const auto pay = [this, coin] {
        _moneyState.AddToReward(1);
        coin->PlayFadeAnimationAndSFX();
        _playerDataHolder.PlayerModel()->View()->GetPlayerSoundControllerComponent().PlayOnCoinCollected(
            _playerDataHolder.PlayerCharacterType());
    };
    // First() lets a single collection through, so a coin cannot pay twice. The subscription
    // belongs to the state, not to the level root.
    coin->OnCollected().First().Subscribe(pay).AddTo(StateDisposables());
}

} // namespace game
