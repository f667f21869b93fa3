/*
 * Runs one timed hold at a time and empties a ring as it goes. What belongs to a hold sits in
 * _timerDisposables, so clearing that bag ends the old hold before a new one starts, on completion
 * and on closing.
 */
#include "ui/timers/CircleTimerController.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Cooldown.h"
#include "game/views/CircleTimerView.h"

namespace ui {

Subscription CircleTimerController::ShowTimer(SignalOpenCircleTimerWindow signal) {
    _timerDisposables.Clear();
    _view = signal.CircleTimerView;
    _view->TimerImage().SetFillAmount(1);

    const auto cooldown = std::make_shared<BaseCooldown>(signal.TimerDelay, /*loop=*/true);
    _cooldownService.AddCooldown(cooldown);
    const auto complete = [this, action = std::move(signal.OnComplete)] {
        // Cleared before the action, so a new hold that the action starts isn't ended along with
        // this one.
        _timerDisposables.Clear();
        action();
    };
    // With 0.5 of 2 seconds left, the ring is a quarter full.
    const auto drain = [this, cooldown] {
        _view->TimerImage().SetFillAmount(cooldown->GetLeftTime() / cooldown->GetCooldownTime());
    };
    _running = cooldown->OnComplete().Subscribe(complete).AddTo(_timerDisposables);
    // Also tied to the view, since drain uses its image on every frame.
    EveryUpdate().Subscribe(drain).AddTo(_timerDisposables).AddTo(_view);
    // Takes the looping cooldown out of the service however the hold ends.
    Subscription::OnDispose([this, cooldown] { _cooldownService.RemoveCooldown(cooldown); }).AddTo(_timerDisposables);

    _view->Owner().SetActive(true);
    return _running;
}

void CircleTimerController::CloseTimer() {
    _timerDisposables.Clear();
    if (_view)
        _view->Owner().SetActive(false);
}

} // namespace ui
