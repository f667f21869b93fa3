#pragma once

#include "framework/utilities/GameCamera.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/LevelDataHolder.h"
#include "game/models/LevelModel.h"

namespace game {

/// Looks through the camera that the level has for that state, if it has one.
template <EGameState kState>
class AStateCameraService : public AStateExecuteService {
public:
    AStateCameraService(IGameCamera& gameCamera, const ILevelDataHolder& levelDataHolder)
        : _gameCamera(gameCamera), _levelDataHolder(levelDataHolder) {}

    Task<> OnStateEnter() final {
        _gameCamera.Configure(_levelDataHolder.LevelModel()->GetCameraForGameProcessState(kState));
        return {};
    }

private:
    IGameCamera& _gameCamera;
    const ILevelDataHolder& _levelDataHolder;
};

} // namespace game
