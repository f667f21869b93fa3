/*
 * Takes deliveries at the zone and reports each friend who has gone home. Entering the zone leads
 * to OnPlayerEntered, which may serve a key and a friend in the same visit. The friend's path runs
 * on timers and ends in SendHome, where the event is raised and the player becomes free to lead
 * someone else.
 */
#pragma once

#include "framework/utilities/GameCamera.h"
#include "game/models/CollectableFactory.h"
#include "game/models/PlayerModel.h"
#include "game/saves/CharactersState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/views/BonusReceiverZoneView.h"
#include "play/hide/ArrowPointersService.h"
#include "ui/hud/KeysUIController.h"

namespace play {

/// Takes in the key and the friend that the player brings to the delivery zone. Neither goes unheard.
class IBonusReceiverZoneControlService {
public:
    virtual ~IBonusReceiverZoneControlService() = default;
    /// A friend has waved goodbye and is gone.
    virtual const ReactiveCommand<ECharacterType>& OnCharacterSaving() const = 0;
};

class BonusReceiverZoneControlService final : public AStateExecuteService, public IBonusReceiverZoneControlService {
public:
    BonusReceiverZoneControlService(ILevelDataHolder& level, IPlayerDataHolder& player, IProfileState& profile,
                                    KeysUIController& keysBar, ICharactersState& characters,
                                    IArrowPointersService& arrow, ICollectableFactory& collectables, IMoneyState& money,
                                    IGameCamera& camera)
        : _level(level), _player(player), _profile(profile), _keysBar(keysBar), _characters(characters), _arrow(arrow),
          _collectables(collectables), _money(money), _camera(camera) {}
    Task<> OnStateEnter() override;

    const ReactiveCommand<ECharacterType>& OnCharacterSaving() const override { return _onCharacterSaving; }

private:
    void OnPlayerEntered(IPlayerModel& player);
    void ReceiveKey(IPlayerModel& player);
    // Takes the model by shared pointer because the timers hold on to it for the later stages,
    // after this call has returned.
    void ReceiveFriend(const std::shared_ptr<IHidingBotModel>& bot);
    void WaveGoodbye(const std::shared_ptr<IHidingBotModel>& bot);
    void SendHome(const IHidingBotModel& bot);
    // Called once for each delivery, so a key and a friend brought together make two noises.
    void RingOut(const IPlayerModel& player) const;

    ILevelDataHolder& _level;
    IPlayerDataHolder& _player;
    IProfileState& _profile;
    KeysUIController& _keysBar;
    ICharactersState& _characters;
    IArrowPointersService& _arrow;
    ICollectableFactory& _collectables;
    IMoneyState& _money;
    IGameCamera& _camera;
    // Fetched in OnStateEnter, before the trigger subscription that leads to its use.
    Ref<IBonusReceiverZoneView> _bonusReceiverZoneView;
    // Raised by SendHome about 2.6 seconds after the friend is taken in, while he is still the
    // player's follower.
    ReactiveCommand<ECharacterType> _onCharacterSaving;
};

} // namespace play
