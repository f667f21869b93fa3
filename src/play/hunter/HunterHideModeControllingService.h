/*
 * Ties the hunter's behaviour tree to the life of the match state. OnStateEnter disguises the
 * player, builds a new tree from the stored services and the current hunter and player, and
 * shuffles the goals. Tick then drives that tree until OnStateExit drops it.
 */
#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "play/hunter/HunterBehaviourTree.h"

namespace play {

class IHunterHideModeControllingService {};

/// Sets the hunter loose for as long as the match lasts.
class HunterHideModeControllingService final : public AStateExecuteService,
                                               public IHunterHideModeControllingService,
                                               public ITickable {
public:
    HunterHideModeControllingService(IHidingBotDataHolder& bots, IHunterSettingsDatabase& settings,
                                     IHunterDataHolder& hunter, IHunterGoalsDataHolder& goals,
                                     IPlayerDataHolder& player, IRandomProvider& random, IScreenshotData& screenshot,
                                     IDetectingCameraSettingsDatabase& sight, IProfileState& profile,
                                     IAppStateService& appStates)
        : _services{bots, goals, settings, sight, random, screenshot, profile, appStates}, _hunter(hunter),
          _player(player) {}

    Task<> OnStateEnter() override;
    void OnStateExit() override;
    void Tick() override;

private:
    // One bundle that is copied into each new Hunt. Its initialiser has to follow the order of the
    // HuntServices fields, not that of the constructor's parameters.
    HuntServices _services;
    IHunterDataHolder& _hunter;
    IPlayerDataHolder& _player;
    std::shared_ptr<HunterBehaviourTree> _tree; // Null outside a match.
};

} // namespace play
