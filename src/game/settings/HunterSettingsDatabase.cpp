/*
 * Loads the hunter's speeds, delays, chances and reward, and fetches its template on request. The
 * settings hold the template only as a path, so reading them does not load it. Validate confirms
 * that the file exists, and GetHunterView does the loading later.
 */
#include "game/settings/HunterSettingsDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"
#include "game/views/HunterView.h"

namespace game {

void HunterViewVo::Describe(Fields& fields) {
    // Optional: when the field is absent, dogName keeps its default of Main.
    fields("dogName", dogName);
    fields.Required("hunterView", hunterView);
}

Ref<HunterView> HunterSettingsDatabase::GetHunterView() const {
    // The view component is demanded only here, so a template without one passes Validate and
    // fails at this call.
    return LoadTemplate(_hunterViewVo.hunterView)->RequireComponent<HunterView>();
}

void HunterSettingsDatabase::Describe(Fields& fields) {
    fields.Required("hideModeActivationDelay", _hideModeActivationDelay, limits::kTime);
    fields.Required("seekModeActivationDelay", _seekModeActivationDelay, limits::kTime);
    fields.Required("chancePlayerDiscoveringAfterNoise", _chancePlayerDiscoveringAfterNoise, limits::kChanceOfARoll);
    fields.Required("countCheckingWithoutPlayer", _countCheckingWithoutPlayer, limits::kCount);
    fields.Required("chancePlayerDiscoveringWithoutNoise", _chancePlayerDiscoveringWithoutNoise,
                    limits::kChanceOfARoll);
    fields.Required("speed", _speed, limits::kSpeed);
    fields.Required("timeForHunterModeChoosing", _timeForHunterModeChoosing, limits::kTime);
    fields.Required("waitAfterPickingUp", _waitAfterPickingUp, limits::kWait);
    // The lower bound of 1 rules out a room with no targets to check.
    fields.Required("checkTargetsPerRoom", _checkTargetsPerRoom, NumberRange::AtLeast(1).UpTo(1000));
    fields.Required("detectingCircleRadius", _detectingCircleRadius, limits::kDistance);
    fields.Required("runningSpeed", _runningSpeed, limits::kSpeed);
    fields.Required("winRewardForHunterMode", _winRewardForHunterMode, limits::kCoins);
    fields.Required("periodShowHunterButton", _periodShowHunterButton, limits::kWait);
    fields.Required("reducedSpeed", _reducedSpeed, limits::kSpeed);
    fields.Required("reducedSpeedUntilLevel", _reducedSpeedUntilLevel, limits::kCount);
    fields.Required("hunterViewVo", _hunterViewVo);
}

void HunterSettingsDatabase::Validate() const {
    // The comparison is strict: a delay of 0.2 is refused, while 0.5 passes and leaves 0.2 s once
    // the 0.3 is taken off.
    Require(_seekModeActivationDelay > 0.3f, "seekModeActivationDelay",
            "more than the 0.3 s that the blinking leaves out");
    // The path is stored without its extension. Loading the template here instead would follow its
    // reference back to these settings while they are still being checked.
    Require(Use<Assets>().Exists(_hunterViewVo.hunterView + ".json"), "hunterViewVo", "the path of a template");
}

} // namespace game
