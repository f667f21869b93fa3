#pragma once

#include "engine/assets/MinMax.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class HunterView;

/// The hunter's template.
struct HunterViewVo {
    EPlayerType dogName = EPlayerType::Main;
    std::string hunterView; ///< Its path: the template refers back to these settings, so it is loaded on use.

    void Describe(Fields& fields);
};

/// The hunter and the countdowns before a hunt. Seconds, metres, and percentages against a roll from 0 to 100.
class IHunterSettingsDatabase {
public:
    virtual ~IHunterSettingsDatabase() = default;
    /// The red countdown; the cameras switch on when it ends.
    virtual float HideModeActivationDelay() const = 0;
    virtual float SeekModeActivationDelay() const = 0;
    virtual float ChancePlayerDiscoveringAfterNoise() const = 0;
    /// How many checks must fail before the chance without noise is rolled at all.
    virtual int CountCheckingWithoutPlayer() const = 0;
    virtual float ChancePlayerDiscoveringWithoutNoise() const = 0;
    virtual float Speed() const = 0;
    /// The disguises go on after this, and the waiting phase ends a second later.
    virtual float TimeForHunterModeChoosing() const = 0;
    virtual float WaitAfterPickingUp() const = 0;
    virtual int CheckTargetsPerRoom() const = 0;
    /// Also how near to its goal the hunter counts as having arrived.
    virtual float DetectingCircleRadius() const = 0;
    /// Towards a noise.
    virtual float RunningSpeed() const = 0;
    virtual std::uint32_t WinRewardForHunterMode() const = 0;
    /// When the play-as-hunter button comes, and when it goes.
    virtual Vector2 PeriodShowHunterButton() const = 0;
    virtual float ReducedSpeed() const = 0;
    /// Up to this many won segments the hunter keeps to its reduced speed.
    virtual float ReducedSpeedUntilLevel() const = 0;
    virtual Ref<HunterView> GetHunterView() const = 0;
};

class HunterSettingsDatabase final : public IHunterSettingsDatabase {
public:
    float HideModeActivationDelay() const override { return _hideModeActivationDelay; }
    float SeekModeActivationDelay() const override { return _seekModeActivationDelay; }
    float ChancePlayerDiscoveringAfterNoise() const override { return _chancePlayerDiscoveringAfterNoise; }
    int CountCheckingWithoutPlayer() const override { return _countCheckingWithoutPlayer; }
    float ChancePlayerDiscoveringWithoutNoise() const override { return _chancePlayerDiscoveringWithoutNoise; }
    float Speed() const override { return _speed; }
    float TimeForHunterModeChoosing() const override { return _timeForHunterModeChoosing; }
    float WaitAfterPickingUp() const override { return _waitAfterPickingUp; }
    int CheckTargetsPerRoom() const override { return _checkTargetsPerRoom; }
    float DetectingCircleRadius() const override { return _detectingCircleRadius; }
    float RunningSpeed() const override { return _runningSpeed; }
    std::uint32_t WinRewardForHunterMode() const override { return _winRewardForHunterMode; }
    Vector2 PeriodShowHunterButton() const override { return _periodShowHunterButton; }
    float ReducedSpeed() const override { return _reducedSpeed; }
    float ReducedSpeedUntilLevel() const override { return _reducedSpeedUntilLevel; }
    Ref<HunterView> GetHunterView() const override;

    void Describe(Fields& fields);
    void Validate() const;

private:
    float _hideModeActivationDelay = 0;
    float _seekModeActivationDelay = 0;
    float _chancePlayerDiscoveringAfterNoise = 0;
    int _countCheckingWithoutPlayer = 0;
    float _chancePlayerDiscoveringWithoutNoise = 0;
    float _speed = 0;
    float _timeForHunterModeChoosing = 0;
    float _waitAfterPickingUp = 0;
    int _checkTargetsPerRoom = 0;
    float _detectingCircleRadius = 0;
    float _runningSpeed = 0;
    std::uint32_t _winRewardForHunterMode = 0;
    MinMax<Vector2> _periodShowHunterButton;
    float _reducedSpeed = 0;
    float _reducedSpeedUntilLevel = 0;
    HunterViewVo _hunterViewVo;
};

} // namespace game
