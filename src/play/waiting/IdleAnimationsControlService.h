/*
 * Plays a random special idle animation on entering the state and again after each random pause,
 * every run booking the next one.
 */
#pragma once

#include "engine/core/Random.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/PlayerModel.h"
#include "play/Prelude.h"

namespace play {

/// Has the character in the menu do something amusing every few seconds.
class IdleAnimationsControlService final : public AStateExecuteService {
public:
    IdleAnimationsControlService(IPlayerDataHolder& player, ICooldownService& cooldowns)
        : _player(player), _cooldowns(cooldowns) {}

    Task<> OnStateEnter() override {
        OnComplete();
        return {};
    }

private:
    static constexpr int kLastIdle = 9;
    static constexpr int kShortestPause = 5, kLongestPause = 9; // Seconds.

    void OnComplete() {
        // The upper bound is exclusive, hence the + 1: the numbers run from 1 to 9, and the pause
        // below from 5 to 9 seconds.
        _player.PlayerModel()->View()->TryPlaySpecialIdleAnimation(Random().Range(1, kLastIdle + 1));
        const int pause = Random().Range(kShortestPause, kLongestPause + 1);
        // Tying the delay to the state breaks the chain when the state ends; otherwise it would go
        // on booking itself.
        _cooldowns.InvokeWithDelay(static_cast<float>(pause), [this] { OnComplete(); }, StateDisposables());
    }

    IPlayerDataHolder& _player;
    ICooldownService& _cooldowns;
};

} // namespace play
