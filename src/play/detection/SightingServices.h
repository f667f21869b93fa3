#pragma once

#include "framework/states/AppStateService.h"
#include "game/flow/StateExecuteService.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/views/DetectionCameraView.h"
#include "play/Prelude.h"

namespace play {

/// The hunter's camera catches whoever it sees moving: a friend is caged, and the player photographed.
class HuntersCameraDetectingSubscriptionService final : public AStateExecuteService {
public:
    HuntersCameraDetectingSubscriptionService(IScreenshotData& screenshot, IHidingBotDataHolder& bots,
                                              IPlayerDataHolder& player, IAppStateService& appStates)
        : _screenshot(screenshot), _bots(bots), _player(player), _appStates(appStates) {}
    Task<> OnStateEnter() override;

private:
    void OnPlayerDetectedByCamera(IPlayerModel& player, IDetectionCameraView& camera);
    static void OnBotDetectedByCamera(IHidingBotModel& bot, IDetectionCameraView& camera);

    IScreenshotData& _screenshot;
    IHidingBotDataHolder& _bots;
    IPlayerDataHolder& _player;
    IAppStateService& _appStates;
};

/// A static camera only raises the alarm: it blinks, and if it saw the player the hunter hears of it.
class StaticCameraDetectingSubscriptionService final : public AStateExecuteService {
public:
    StaticCameraDetectingSubscriptionService(IHidingBotDataHolder& bots, IPlayerDataHolder& player)
        : _bots(bots), _player(player) {}
    Task<> OnStateEnter() override;

private:
    IHidingBotDataHolder& _bots;
    IPlayerDataHolder& _player;
};

} // namespace play
