/*
 * Offers each key to the player as a hold action and, once one is picked up, has the arrow point
 * to the delivery zone.
 */
#include "play/hide/KeysControlService.h"

#include "game/models/PlayerModel.h"

namespace play {

Task<> KeysControlService::OnStateEnter() {
    for (const Ref<IBonusView>& key : _keys.BonusViews())
        OfferToPlayer({.place = key->GetBoxCollider(),
                       .canStart = [this] { return !_player.PlayerModel()->TryGetAlphabetBonus(); },
                       .onComplete = [this, key](IPlayerView& player) { PickUp(*key, player); }});
    return {};
}

void KeysControlService::PickUp(IBonusView& key, const IPlayerView& player) {
    // From here on canStart refuses the other keys, until the delivery zone takes this one from
    // the player.
    _player.PlayerModel()->AddAlphabetBonus(key);
    key.PlaySFXCollectAndResetTransforms();
    player.GetPlayerSoundControllerComponent().PlayOnKeyCollected(_player.PlayerCharacterType());
    _arrow.ShowPointer(key);
}

} // namespace play
