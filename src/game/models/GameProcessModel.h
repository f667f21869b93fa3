#pragma once

#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

/// The phase that the game is in, and which side the player is on.
class IGameStateModel {
public:
    virtual ~IGameStateModel() = default;
    /// Only the game-state controller sets it.
    virtual ReactiveProperty<EGameState>& State() = 0;
    virtual bool IsHunterMode() const = 0;
    virtual void SetIsHunterMode(bool isHunterMode) = 0;
};

class GameProcessModel final : public IGameStateModel {
public:
    ReactiveProperty<EGameState>& State() override { return _state; }
    bool IsHunterMode() const override { return _isHunterMode; }
    void SetIsHunterMode(bool isHunterMode) override { _isHunterMode = isHunterMode; }

private:
    ReactiveProperty<EGameState> _state{EGameState::LevelConfiguration};
    bool _isHunterMode = false;
};

} // namespace game
