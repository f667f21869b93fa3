#pragma once

#include "game/holders/BonusDataHolder.h"
#include "play/HoldService.h"
#include "play/hide/ArrowPointersService.h"

namespace play {

/// Lets the player pick up a key by standing at it, one key at a time.
class KeysControlService final : public AHoldService {
public:
    KeysControlService(IBonusDataHolder& keys, IPlayerDataHolder& player, IArrowPointersService& arrow,
                       CircleTimerController& timer)
        : AHoldService(timer), _keys(keys), _player(player), _arrow(arrow) {}
    Task<> OnStateEnter() override;

private:
    void PickUp(IBonusView& key, const IPlayerView& player);

    IBonusDataHolder& _keys;
    IPlayerDataHolder& _player;
    IArrowPointersService& _arrow;
};

} // namespace play
