#include "game/settings/HideModeSettingsDatabase.h"

#include "engine/assets/Fields.h"

namespace game {

void HideModeSettingsDatabase::Describe(Fields& fields) {
    fields.Required("gameDuration", _gameDuration);
    fields.Required("timeInStaticForHunterToHear", _timeInStaticForHunterToHear);
    fields.Required("minMaxTimeWaitingBeforeMovingHideMode", _minMaxTimeWaitingBeforeMovingHideMode);
}

void HideModeSettingsDatabase::Validate() const {
    Require(_gameDuration > 0, "gameDuration", "more than 0");
    Require(_timeInStaticForHunterToHear > 0, "timeInStaticForHunterToHear", "more than 0");
}

} // namespace game
