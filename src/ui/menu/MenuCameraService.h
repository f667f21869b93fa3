#pragma once

#include "game/level/StateCameraService.h"
#include "ui/Prelude.h"

namespace ui {

class IMenuCameraService {};

/// Brings the camera close to the player for the menu.
class MenuCameraService final : public AStateCameraService<EGameState::Menu>, public IMenuCameraService {
public:
    using AStateCameraService::AStateCameraService;
};

} // namespace ui
