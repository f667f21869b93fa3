#pragma once

#include "game/flow/StateExecuteService.h"

namespace game {

class IGameStateModel;

/// Switches the game state. Only the app states call it, so two changes never overlap.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;
    /// Publishes the state, exits the services that end with the old one, and enters the new ones in turn.
    virtual Task<> SetGameProcessState(EGameState gameState) = 0;
};

class GameStateController final : public IGameStateController {
public:
    /// The list may still be filling; it is read afresh at each change.
    GameStateController(IGameStateModel& gameProcessModel,
                        const std::vector<IStateExecuteService*>& stateExecuteServices)
        : _gameProcessModel(gameProcessModel), _stateExecuteServices(stateExecuteServices) {}

    Task<> SetGameProcessState(EGameState gameState) override;

private:
    IGameStateModel& _gameProcessModel;
    const std::vector<IStateExecuteService*>& _stateExecuteServices;
    EGameState _prevState = EGameState::LevelConfiguration;
};

} // namespace game
