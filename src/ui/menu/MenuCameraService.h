#pragma once

#include "framework/utilities/GameCamera.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/LevelDataHolder.h"
#include "game/models/LevelModel.h"
#include "ui/Prelude.h"

namespace ui {

/// Brings the camera close to the player for the menu.
class MenuCameraService final : public AStateExecuteService {
public:
    MenuCameraService(IGameCamera& gameCamera, const ILevelDataHolder& levelDataHolder)
        : _gameCamera(gameCamera), _levelDataHolder(levelDataHolder) {}

    Task<> OnStateEnter() override {
        _gameCamera.Configure(_levelDataHolder.LevelModel()->GetCameraForGameProcessState(EGameState::Menu));
        return {};
    }

private:
    IGameCamera& _gameCamera;
    const ILevelDataHolder& _levelDataHolder;
};

} // namespace ui
