/*
 * Finds the camera for a phase of the game by going through the level's camera positions in order;
 * the first with that state wins.
 */
#include "game/models/LevelModel.h"

#include "engine/core/Enum.h"

namespace game {

Ref<VirtualCamera> LevelModel::GetCameraForGameProcessState(EGameState gameState) const {
    for (const Ref<ICameraPositionView>& position : _levelView->CameraPositionViews())
        if (position->State() == gameState)
            return position->GetVirtualCamera();
    LogWarning("{}Doesn't exist camera for state {}.", "LevelModel", EnumName(gameState));
    return {};
}

} // namespace game
