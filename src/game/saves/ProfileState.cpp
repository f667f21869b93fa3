/*
 * Carries a won segment through the player's progress: counters go up, the match's keys are
 * banked, and the level moves on once its segments are won. Reactive properties hold the live
 * counters while _vo keeps the tutorial flags and the rest; ConvertToJo joins them for saving.
 */
#include "game/saves/ProfileState.h"

#include "game/saves/PopupState.h"
#include "game/settings/GameModelDatabase.h"

namespace game {

void ProfileState::Initialize() {
    _vo = _dao.Load({});
    // A negative number from the file counts as 0, here and in the three counters below.
    _currentLevel.SetValue(std::max(_vo.currentLevel, 0));
    _countVictoriesOnLevel.SetValue(std::max(_vo.countVictoriesOnLevel, 0));
    _keysCount.SetValue(std::max(_vo.keysCount, 0));
    _currentLevelsCompletedWithSegments.SetValue(std::max(_vo.currentLevelWithSegments, 0));
    SetDirty();
}

ProfileVo ProfileState::ConvertToJo() {
    _vo.currentLevel = _currentLevel.Value();
    _vo.countVictoriesOnLevel = _countVictoriesOnLevel.Value();
    _vo.keysCount = _keysCount.Value();
    _vo.currentLevelWithSegments = _currentLevelsCompletedWithSegments.Value();
    return _vo;
}

void ProfileState::IncreaseVictoriesOnLevel() {
    _looseMode = false;
    AddSaturated(_popupState.LevelsCompleteWithoutShowingRatePopup(), 1);
    AddSaturated(_currentLevelsCompletedWithSegments, 1);
    // Has to come before the reset, which clears the keys being added.
    AddSaturated(_keysCount, _keysRecievedOnCurrentLevel.Value());
    ResetKeysCollectedOnLevel();
    AddSaturated(_countVictoriesOnLevel, 1);
    // Relies on the count just raised: with 3 segments and 2 earlier wins it is now 3, so the
    // level rises and the count returns to 0.
    TryIncreaceLevel();
    SetDirty();
}

bool ProfileState::TryIncreaceLevel() {
    const int level = _currentLevel.Value();
    // The victories are kept on refusal, so a call after CompleteHideTutorial can still move on.
    if (level == 0 && !IsHideTutorialComplete())
        return false;
    if (_countVictoriesOnLevel.Value() < GetCurrentLevelMaxSegmentsCount())
        return false;
    SetLevel(SaturatedSum(level, 1));
    return true;
}

void ProfileState::SetLevel(int levelID) {
    // Cleared before the level changes, so that code reacting to the new level already reads 0.
    _countVictoriesOnLevel.SetValue(0);
    _currentLevel.SetValue(std::max(levelID, 0));
    SetDirty();
}

int ProfileState::GetCurrentLevelMaxSegmentsCount() const {
    return static_cast<int>(_gameModelDatabase.GetLevelInfo(_currentLevel.Value()).Segments.size());
}

bool ProfileState::TryDecreaseKeys(int value) {
    // AddSaturated stops at the ends of int, not at 0: without this check, 2 keys less 5 would
    // leave -3.
    if (_keysCount.Value() < value)
        return false;
    AddSaturated(_keysCount, -std::int64_t{value});
    SetDirtyBySpending();
    return true;
}

void ProfileState::AddKeys(int value) {
    AddSaturated(_keysCount, value);
    SetDirty();
}

void ProfileState::Complete(bool& tutorial) {
    tutorial = true;
    SetDirty();
}

} // namespace game
