#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/views/PlayerView.h"
#include "play/Prelude.h"
#include "ui/timers/CircleTimerController.h"

namespace play {

/// A state service that asks a character to stay by something until a ring has drained: a key, a cage, a suspect item.
/// Its hold ends without its action when the two part, when another service's hold takes the ring, or with the state.
class AHoldService : public AStateExecuteService {
public:
    static constexpr float kHoldSeconds = 1.5f;

    void Dispose() override;

protected:
    /// Something that the player can hold at, once.
    struct Offer {
        Ref<Collider> place;
        std::function<bool()> canStart;
        std::function<void(IPlayerView&)> onComplete;
        /// While it is true, a disguised player counts as moving: seen by cameras, but not heard.
        std::function<bool()> keepsMoving = [] { return true; };
    };

    explicit AHoldService(CircleTimerController& timer) : _timer(timer) {}

    bool IsHolding() const { return _hold.IsActive(); }
    /// Lasts for as long as `other` touches `trigger`.
    void StartHold(Collider& trigger, const Ref<Collider>& other, CircleTimerView& ring,
                   std::function<void()> onComplete);
    /// Stepping onto the place starts a hold. One that lost the ring starts over once the ring is free.
    void OfferToPlayer(Offer offer);

private:
    struct OpenOffer;

    void TryStart(const std::shared_ptr<OpenOffer>& offer, const Ref<Collider>& visitor);
    void CloseHold();

    CircleTimerController& _timer;
    Subscription _hold, _parting;
};

} // namespace play
