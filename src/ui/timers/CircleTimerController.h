#pragma once

#include "ui/Prelude.h"

namespace framework {
class ICooldownService;
}

namespace game {
class CircleTimerView;
}

namespace ui {

/// A request for a hold.
struct SignalOpenCircleTimerWindow {
    float TimerDelay = 0; ///< Seconds of game time.
    std::function<void()> OnComplete;
    Ref<game::CircleTimerView> CircleTimerView;
};

/// Drains the ring above a character who is holding a position. There is one hold at a time.
class CircleTimerController final : public IDisposable {
public:
    explicit CircleTimerController(ICooldownService& cooldownService) : _cooldownService(cooldownService) {}

    /// A hold that is running ends without its action. The ring stays after completion, until it is closed.
    /// The handle is active for as long as this hold runs.
    Subscription ShowTimer(SignalOpenCircleTimerWindow signal);
    /// Calls off the running hold, if any, and hides the latest ring.
    void CloseTimer();
    bool IsRunning() const { return _running.IsActive(); }
    void Dispose() override { _timerDisposables.Dispose(); }

private:
    ICooldownService& _cooldownService;
    Ref<CircleTimerView> _view;
    Bag _timerDisposables;
    Subscription _running;
};

} // namespace ui
