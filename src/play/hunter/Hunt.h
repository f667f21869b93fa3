#pragma once

#include "framework/states/AppStateService.h"
#include "framework/utilities/RandomProvider.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/HunterGoalsDataHolder.h"
#include "game/holders/ScreenshotDataHolder.h"
#include "game/models/HunterModel.h"
#include "game/saves/ProfileState.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "play/Prelude.h"

namespace play {

/// What a hunt needs that lasts for the whole run.
struct HuntServices {
    IHidingBotDataHolder& bots;
    IHunterGoalsDataHolder& goals;
    IHunterSettingsDatabase& settings;
    IDetectingCameraSettingsDatabase& sight;
    IRandomProvider& random;
    IScreenshotData& screenshot;
    IProfileState& profile;
    IAppStateService& appStates;
};

/// One match as the hunter's tasks see it, with the rules that several of them share.
struct Hunt : HuntServices {
    std::shared_ptr<IHunterModel> hunter;
    std::shared_ptr<IPlayerModel> player;
    Bag stateDisposables; ///< Disposed when the match ends.

    IHunterView& View() const { return *hunter->View(); }
    Vector3 Position() const { return View().Transform().Position(); }
    IHunterGoalModel& Goal() const { return *hunter->CurrentGoal(); }
    bool IsAfterPlayer() const { return hunter->CurrentGoal() == goals.HunterGoalPlayerModel(); }

    /// Takes that goal on and releases the one before.
    void Pursue(HunterGoal goal) const {
        if (hunter->CurrentGoal())
            Goal().SetIsAssigned(false);
        goal->SetIsAssigned(true);
        hunter->SetCurrentGoal(std::move(goal));
    }

    /// A roll from 0 to 100, both included, so even a chance of 0 passes now and then.
    bool Roll(float chance) const { return static_cast<float>(random.Range(0, 101)) <= chance; }

    /// He goes easy on a player who has won only a few segments.
    bool IsAtFullPace() const {
        return settings.ReducedSpeedUntilLevel() <
               static_cast<float>(profile.CurrentLevelsCompletedWithSegments().Value());
    }
    void HurryToNoise() const {
        if (IsAtFullPace())
            View().SetSpeed(settings.RunningSpeed());
    }
};

} // namespace play
