/*
 * Runs countdowns from a list that Tick walks once per call. Removal during the walk only empties
 * a slot, and the empty slots are swept out at the end of the tick. The two Invoke helpers wrap an
 * action in a countdown and tie its subscription to the caller's bag.
 */
#include "framework/utilities/Cooldown.h"

#include "engine/core/Time.h"

#include <climits>

namespace framework {
namespace {

constexpr float kShortestCooldown = 0.01f;

// Whole seconds, saturated, so that no time makes the conversion undefined.
int WholeSeconds(float seconds) {
    // Clamped as double because float cannot hold INT_MAX: it would round up to 2147483648, which
    // no longer fits an int.
    return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

} // namespace

BaseCooldown::BaseCooldown(float time, bool loop, bool global)
    : _timerTime(time == 0 ? kShortestCooldown : time), _timeLeft(_timerTime), _loop(loop), _global(global),
      _timeLeftInt(WholeSeconds(std::floor(_timerTime))) {}

BaseCooldown::BaseCooldown(float time, float timeLeft, bool loop, bool global) : BaseCooldown(time, loop, global) {
    _timeLeft = timeLeft;
}

void BaseCooldown::CooldownComplete() {
    // The flag goes up before the signal, so a handler that calls this again gets no second one.
    if (std::exchange(_isCompleted, true))
        return;
    _timeLeft = 0;
    _onComplete.Emit();
}

void BaseCooldown::Reset() {
    _isCompleted = false;
    _timeLeft = _timerTime;
}

void BaseCooldown::Advance(float seconds) {
    _timeLeft -= seconds;
    // The minimum keeps the rounded-up value from rising above the rounded-down start. A countdown
    // of 2.5 starts at 2; with 2.4 left the ceiling is 3, but 2 stays.
    _timeLeftInt.SetValue(std::min(_timeLeftInt.Value(), WholeSeconds(std::ceil(_timeLeft))));
}

void ICooldownService::InvokeEvery(float period, std::function<void()> action, const Bag& disposables) {
    const auto cooldown = std::make_shared<BaseCooldown>(period, true);
    cooldown->OnComplete().Subscribe(std::move(action)).AddTo(disposables);
    AddCooldown(cooldown);
    // A looping countdown never leaves the list by itself, so disposing the bag has to remove it
    // as well as its subscription.
    Subscription::OnDispose([this, cooldown] { RemoveCooldown(cooldown); }).AddTo(disposables);
}

void CooldownService::AddCooldown(std::shared_ptr<BaseCooldown> baseCooldown) {
    _cooldowns.push_back(std::move(baseCooldown));
}

void CooldownService::RemoveCooldown(const std::shared_ptr<BaseCooldown>& baseCooldown) {
    // Empties the first match only, so a countdown that was added twice needs two removals.
    if (const auto listed = std::ranges::find(_cooldowns, baseCooldown); listed != _cooldowns.end())
        listed->reset();
}

void CooldownService::InvokeWithDelay(float delay, std::function<void()> action, const Bag& disposables) {
    const auto cooldown = std::make_shared<BaseCooldown>(delay);
    cooldown->OnComplete().Subscribe(std::move(action)).AddTo(disposables);
    AddCooldown(cooldown);
}

void CooldownService::Tick() {
    // What a handler adds waits for the next tick, so a countdown that re-arms itself cannot keep this one going.
    const std::size_t count = _cooldowns.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, not a reference: a handler may empty this slot or make the vector reallocate
        // while the countdown is still in use.
        const std::shared_ptr<BaseCooldown> cooldown = _cooldowns[index];
        if (!cooldown || cooldown->IsPaused())
            continue;
        cooldown->Advance(DeltaTime());
        if (cooldown->GetLeftTime() > 0)
            continue;

        cooldown->CooldownComplete();
        // The handler removed this countdown, so it must not be started again.
        if (!_cooldowns[index])
            continue;
        if (cooldown->Loop())
            cooldown->Reset();
        else
            _cooldowns[index].reset();
    }
    std::erase(_cooldowns, nullptr);
}

void CooldownService::Clear(bool systemsCooldowns) {
    for (auto& cooldown : _cooldowns)
        if (cooldown && (systemsCooldowns || !cooldown->Global()))
            cooldown.reset();
}

} // namespace framework
