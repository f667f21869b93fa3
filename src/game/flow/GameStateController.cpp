#include "game/flow/GameStateController.h"

#include "game/models/GameProcessModel.h"

namespace game {

namespace {

bool BelongsTo(const IStateExecuteService& service, EGameState state) {
    return std::ranges::count(service.States(), state) > 0;
}

} // namespace

Task<> GameStateController::SetGameProcessState(EGameState gameState) {
    const EGameState old = _prevState;
    _gameProcessModel.State().SetValue(gameState);

    for (IStateExecuteService* service : _stateExecuteServices)
        if (BelongsTo(*service, old) && !BelongsTo(*service, gameState))
            service->OnStateExit();
    _prevState = gameState;

    // A level is built anew even when the game is in that state already, as it is at the start.
    const bool entersAgain = gameState == EGameState::LevelConfiguration;
    for (IStateExecuteService* service : _stateExecuteServices)
        if (BelongsTo(*service, gameState) && (entersAgain || !BelongsTo(*service, old)))
            co_await service->OnStateEnter();
}

} // namespace game
