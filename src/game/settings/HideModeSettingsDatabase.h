#pragma once

#include "engine/assets/MinMax.h"
#include "game/Prelude.h"

namespace game {

/// The times of a hide-mode match, in seconds.
class IHideModeSettingsDatabase {
public:
    virtual ~IHideModeSettingsDatabase() = default;
    virtual float GameDuration() const = 0;
    /// A player who stands still this long makes a fatal noise.
    virtual float TimeInStaticForHunterToHear() const = 0;
    /// The shortest and the longest that a bot stays in one place.
    virtual Vector2 MinMaxTimeWaitingBeforeMovingHideMode() const = 0;
};

class HideModeSettingsDatabase final : public IHideModeSettingsDatabase {
public:
    float GameDuration() const override { return _gameDuration; }
    float TimeInStaticForHunterToHear() const override { return _timeInStaticForHunterToHear; }
    Vector2 MinMaxTimeWaitingBeforeMovingHideMode() const override { return _minMaxTimeWaitingBeforeMovingHideMode; }

    void Describe(Fields& fields);

private:
    float _gameDuration = 0;
    float _timeInStaticForHunterToHear = 0;
    MinMax<Vector2> _minMaxTimeWaitingBeforeMovingHideMode;
};

} // namespace game
