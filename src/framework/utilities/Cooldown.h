#pragma once

#include "framework/Prelude.h"
#include "framework/utilities/Resettable.h"

namespace framework {

/// Seconds. The longest countdown that still counts every frame of 1/240 s: past it, float rounding eats frames.
inline constexpr float kLongestCooldown = 24 * 60 * 60;

/// A countdown as something to display. Times are in seconds.
class ITimerIndicator {
public:
    virtual ~ITimerIndicator() = default;
    virtual Observable<> OnComplete() const = 0;
    virtual float GetCooldownTime() const = 0;
    virtual float GetLeftTime() const = 0;
};

/// A countdown in game time. It runs only while it is with the cooldown service, which shares it with its maker.
class BaseCooldown final : public ITimerIndicator {
public:
    /// A global one survives the change of level. A time of 0 becomes a hundredth of a second.
    explicit BaseCooldown(float time, bool loop = false, bool global = false);
    BaseCooldown(float time, float timeLeft, bool loop, bool global);

    Observable<> OnComplete() const override { return _onComplete; }
    float GetCooldownTime() const override { return _timerTime; }
    float GetLeftTime() const override { return _timeLeft; }
    /// The whole seconds to display. It only ever falls, also when the countdown starts again.
    const ReadOnlyProperty<int>& TimeLeftInt() const { return _timeLeftInt; }

    bool Loop() const { return _loop; }
    bool Global() const { return _global; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsPaused() const { return _isPaused; }

    void Pause() { _isPaused = true; }
    void Unpause() { _isPaused = false; }
    /// Fires OnComplete, unless it already has.
    void CooldownComplete();
    /// Back to the full time, paused or not as it was.
    void Reset();

private:
    friend class CooldownService;
    void Advance(float seconds);

    float _timerTime;
    float _timeLeft;
    bool _loop, _global;
    bool _isCompleted = false, _isPaused = false;
    Subject<> _onComplete;
    ReactiveProperty<int> _timeLeftInt;
};

/// Advances countdowns by the scaled frame time.
class ICooldownService {
public:
    virtual ~ICooldownService() = default;
    /// It first runs in the next tick, also when a handler adds it during one. One that is added twice runs twice as
    /// fast.
    virtual void AddCooldown(std::shared_ptr<BaseCooldown> baseCooldown) = 0;
    virtual void RemoveCooldown(const std::shared_ptr<BaseCooldown>& baseCooldown) = 0;
    /// Runs the action once after the delay, unless the bag is disposed first.
    virtual void InvokeWithDelay(float delay, std::function<void()> action, const Bag& disposables) = 0;

    /// Runs the action at the end of every period, until the bag is disposed.
    void InvokeEvery(float period, std::function<void()> action, const Bag& disposables);
};

class CooldownService final : public ICooldownService, public ITickable, public IResettable {
public:
    void AddCooldown(std::shared_ptr<BaseCooldown> baseCooldown) override;
    void RemoveCooldown(const std::shared_ptr<BaseCooldown>& baseCooldown) override;
    void InvokeWithDelay(float delay, std::function<void()> action, const Bag& disposables) override;

    void Tick() override;
    void Reset() override { Clear(false); }
    /// Drops the countdowns that are not global, or with `systemsCooldowns` all of them.
    void Clear(bool systemsCooldowns);

private:
    // A removed one leaves a null until the end of the tick, so that handlers cannot disturb the walk.
    std::vector<std::shared_ptr<BaseCooldown>> _cooldowns;
};

} // namespace framework
