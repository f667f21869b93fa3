/*
 * Runs timed holds on a ring that other services may use too. An offer listens for the player at
 * its place: entering tries to start a hold, staying restarts one that lost the ring, and leaving
 * cancels it. StartHold ties the ring's timer to the contact, and whichever ends first closes the
 * other.
 */
#include "play/HoldService.h"

namespace play {

namespace {

IPlayerView* PlayerOf(const Ref<Collider>& collider) {
    return collider->Owner().GetComponent<PlayerView>();
}

} // namespace

struct AHoldService::OpenOffer : Offer {
    Bag subscriptions{};
    bool isBegun = false; // The player has started a hold here, and has not left since.
};

void AHoldService::Dispose() {
    AStateExecuteService::Dispose();
    CloseHold();
}

void AHoldService::StartHold(Collider& trigger, const Ref<Collider>& other, CircleTimerView& ring,
                             std::function<void()> onComplete) {
    const auto complete = [this, onComplete = std::move(onComplete)] {
        _parting.Dispose();
        _timer.CloseTimer();
        onComplete();
    };
    _hold = _timer.ShowTimer({kHoldSeconds, complete, ring});
    const auto isOther = [other](const Ref<Collider>& leaver) { return leaver == other; };
    _parting.Replace(trigger.OnTriggerExit().Where(isOther).Subscribe([this] { CloseHold(); }));
}

void AHoldService::CloseHold() {
    _parting.Dispose();
    // The timer may by now be running another service's hold, which must not be closed from here.
    if (IsHolding())
        _timer.CloseTimer();
}

void AHoldService::OfferToPlayer(Offer offer) {
    const auto open = std::make_shared<OpenOffer>(OpenOffer{std::move(offer)});
    const auto listen = [&](const Observable<Ref<Collider>>& contacts, auto handler) {
        contacts.Where([](const Ref<Collider>& visitor) { return PlayerOf(visitor) != nullptr; })
            .Subscribe(handler)
            .AddTo(open->subscriptions)
            .AddTo(StateDisposables());
    };
    listen(open->place->OnTriggerEnter(), [this, open](const Ref<Collider>& visitor) { TryStart(open, visitor); });
    listen(open->place->OnTriggerExit(), [open] { open->isBegun = false; });
    listen(open->place->OnTriggerStay(), [this, open](const Ref<Collider>& visitor) {
        // An offer refused on entry stays unbegun, so the player must step off and on again to
        // retry.
        if (!open->isBegun)
            return;
        if (!_timer.IsRunning())
            TryStart(open, visitor);
        else if (IsHolding() && open->keepsMoving())
            PlayerOf(visitor)->ForceToMovingState(true);
    });
}

void AHoldService::TryStart(const std::shared_ptr<OpenOffer>& offer, const Ref<Collider>& visitor) {
    // Only this service's own hold blocks a start, so stepping onto a place can take the ring from
    // another's.
    if (IsHolding() || !offer->canStart())
        return;
    const Ref player(PlayerOf(visitor));
    offer->isBegun = true;
    player->ForceToMovingState(true);
    StartHold(*offer->place, visitor, player->GetCircleTimerView(), [offer, player] {
        // Ended before the action runs, so that contacts during it can't start the same offer
        // again.
        offer->subscriptions.Dispose();
        offer->onComplete(*player);
        player->ForceToMovingState(false);
    });
}

} // namespace play
