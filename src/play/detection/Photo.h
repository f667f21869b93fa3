#pragma once

#include "game/holders/ScreenshotDataHolder.h"
#include "game/models/PlayerModel.h"
#include "game/views/DetectionCameraView.h"
#include "play/Prelude.h"

namespace play {

/// Takes the match's one picture. All cameras draw into the same texture, so a second would spoil the first.
inline void PhotographPlayer(IDetectionCameraView& camera, IPlayerModel& player, IScreenshotData& screenshot) {
    if (!player.PlayerHasBeenScreenshoted())
        screenshot.SetRenderTexture(camera.TakeScreenshot(player));
}

} // namespace play
