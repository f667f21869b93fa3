/*
 * Declares the service that offers a rescue at the cage of each bot handed to AddCapturedBot. The
 * timed hold itself comes from AHoldService, which receives the timer; this class supplies the
 * conditions and the outcome.
 */
#pragma once

#include "game/holders/HunterDataHolder.h"
#include "game/models/HidingBotModel.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "play/HoldService.h"
#include "play/hide/ArrowPointersService.h"

namespace play {

/// Lets the player free a friend by standing at the cage: one friend at a time, and not under the hunter's beak.
class IHidingBotsRescueService {
public:
    virtual ~IHidingBotsRescueService() = default;
    virtual void AddCapturedBot(const std::shared_ptr<IHidingBotModel>& hidingBotModel) = 0;
};

class HidingBotsRescueService final : public AHoldService, public IHidingBotsRescueService {
public:
    HidingBotsRescueService(IPlayerDataHolder& player, IArrowPointersService& arrow, CircleTimerController& timer,
                            IHunterDataHolder& hunter, IDetectingCameraSettingsDatabase& sight)
        : AHoldService(timer), _player(player), _arrow(arrow), _hunter(hunter), _sight(sight) {}
    // Nothing is prepared on entry, because offers come in one by one through AddCapturedBot.
    Task<> OnStateEnter() override { return {}; }

    void AddCapturedBot(const std::shared_ptr<IHidingBotModel>& bot) override;

private:
    bool IsHunterTooClose() const;
    void Free(IHidingBotModel& bot, const IPlayerView& player);

    // None of these four references is owned, so what they refer to must outlive the service and
    // its pending offers.
    IPlayerDataHolder& _player;
    IArrowPointersService& _arrow;
    IHunterDataHolder& _hunter;
    // Read for the cameras' view distance, which also sets how near the hunter may come.
    IDetectingCameraSettingsDatabase& _sight;
};

} // namespace play
