/*
 * Reads the timings of a hide-mode match, each a required field checked against a shared limit,
 * and offers them through getters.
 */
#include "game/settings/HideModeSettingsDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

void HideModeSettingsDatabase::Describe(Fields& fields) {
    fields.Required("gameDuration", _gameDuration, limits::kTime);
    fields.Required("timeInStaticForHunterToHear", _timeInStaticForHunterToHear, limits::kTime);
    fields.Required("minMaxTimeWaitingBeforeMovingHideMode", _minMaxTimeWaitingBeforeMovingHideMode, limits::kWait);
}

} // namespace game
