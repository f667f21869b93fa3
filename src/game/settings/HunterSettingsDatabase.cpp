#include "game/settings/HunterSettingsDatabase.h"

#include "engine/assets/Fields.h"
#include "game/views/HunterView.h"

namespace game {

void HunterViewVo::Describe(Fields& fields) {
    fields("dogName", dogName);
    fields.Required("hunterView", hunterView);
}

Ref<HunterView> HunterSettingsDatabase::GetHunterView() const {
    return LoadTemplate(_hunterViewVo.hunterView)->RequireComponent<HunterView>();
}

void HunterSettingsDatabase::Describe(Fields& fields) {
    fields.Required("hideModeActivationDelay", _hideModeActivationDelay);
    fields.Required("seekModeActivationDelay", _seekModeActivationDelay);
    fields.Required("chancePlayerDiscoveringAfterNoise", _chancePlayerDiscoveringAfterNoise);
    fields.Required("countCheckingWithoutPlayer", _countCheckingWithoutPlayer);
    fields.Required("chancePlayerDiscoveringWithoutNoise", _chancePlayerDiscoveringWithoutNoise);
    fields.Required("speed", _speed);
    fields.Required("timeForHunterModeChoosing", _timeForHunterModeChoosing);
    fields.Required("waitAfterPickingUp", _waitAfterPickingUp);
    fields.Required("checkTargetsPerRoom", _checkTargetsPerRoom);
    fields.Required("detectingCircleRadius", _detectingCircleRadius);
    fields.Required("runningSpeed", _runningSpeed);
    fields.Required("winRewardForHunterMode", _winRewardForHunterMode);
    fields.Required("periodShowHunterButton", _periodShowHunterButton);
    fields.Required("reducedSpeed", _reducedSpeed);
    fields.Required("reducedSpeedUntilLevel", _reducedSpeedUntilLevel);
    fields.Required("hunterViewVo", _hunterViewVo);
}

void HunterSettingsDatabase::Validate() const {
    Require(_speed > 0, "speed", "more than 0");
    Require(_reducedSpeed > 0, "reducedSpeed", "more than 0");
    Require(_runningSpeed > 0, "runningSpeed", "more than 0");
    Require(_detectingCircleRadius > 0, "detectingCircleRadius", "more than 0");
    Require(_seekModeActivationDelay > 0.3f, "seekModeActivationDelay",
            "more than the 0.3 s that the blinking leaves out");
    Require(Use<Assets>().Exists(_hunterViewVo.hunterView + ".json"), "hunterViewVo", "the path of a template");
}

} // namespace game
