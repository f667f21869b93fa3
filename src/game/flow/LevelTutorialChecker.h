/*
 * Tells the tutorial level from the later ones by the profile's current level, which is read
 * afresh at each call, so no answer is kept here.
 */
#pragma once

#include "game/saves/ProfileState.h"

namespace game {

/// Whether the player is still on the tutorial level.
class ILevelTutorialChecker {
public:
    virtual ~ILevelTutorialChecker() = default;
    virtual bool IsLevelTutorial() const = 0;
    virtual bool IsTutorialFinished() const = 0;
};

class LevelTutorialChecker final : public ILevelTutorialChecker {
public:
    explicit LevelTutorialChecker(const IProfileState& profileState) : _profileState(profileState) {}

    // Level 0 and anything below it count as the tutorial; level 1 is the first that does not.
    bool IsLevelTutorial() const override { return _profileState.CurrentLevel().Value() <= 0; }
    bool IsTutorialFinished() const override { return !IsLevelTutorial(); }

private:
    const IProfileState& _profileState;
};

} // namespace game
