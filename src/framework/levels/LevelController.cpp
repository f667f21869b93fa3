/*
 * Has the loader bring in a level, then publishes its roadmap, its number and whether it is the
 * last.
 */
#include "framework/levels/LevelController.h"

namespace framework {

Task<> LevelController::LoadLevel(std::string roadmap, int level) {
    _currentLevelContext = co_await _levelLoader.LoadLevelAsync(roadmap, level);
    // The context is already set, so whoever hears of these changes finds the new level there.
    _currentRoadmap.SetValue(roadmap);
    _currentLevel.SetValue(level);
    _isLastLevelOnRoadmap.SetValue(level == _levelLoader.LevelsCount(roadmap));
}

Task<> LevelController::LoadNextLevel() {
    co_await LoadLevel(_currentRoadmap.Value(), _currentLevel.Value() + 1);
    co_await _currentLevelContext->PostLoad();
}

} // namespace framework
