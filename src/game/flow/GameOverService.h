#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/saves/ProfileState.h"

namespace game {

/// Notes the lost match, and drops the keys that were handed in during it.
class GameOverService final : public AStateExecuteService {
public:
    explicit GameOverService(IProfileState& profileState) : _profileState(profileState) {}

    Task<> OnStateEnter() override {
        _profileState.SetLooseMode();
        _profileState.ResetKeysCollectedOnLevel();
        return {};
    }

private:
    IProfileState& _profileState;
};

} // namespace game
