/*
 * A Link goes from active to ended once, however many handles share it, and runs its OnDispose at
 * that moment. A counter follows the links that are still active.
 */
#include "engine/reactive/Subscription.h"

#include "engine/reactive/Bag.h"

namespace engine {
namespace {

int activeLinks = 0;

class ActionLink final : public detail::Link {
public:
    explicit ActionLink(std::function<void()> action) : _action(std::move(action)) {}

private:
    // Emptying the member first releases what the action captured as soon as it has run, even if
    // handles remain.
    void OnDispose() override { std::exchange(_action, nullptr)(); }

    std::function<void()> _action;
};

} // namespace

detail::Link::Link() {
    ++activeLinks;
}

detail::Link::~Link() {
    // A link dropped without being disposed is only counted off; its OnDispose does not run.
    if (_active)
        --activeLinks;
}

void detail::Link::Dispose() {
    // The flag falls before OnDispose runs, so a nested Dispose returns here.
    if (!std::exchange(_active, false))
        return;
    --activeLinks;
    OnDispose();
}

Subscription Subscription::OnDispose(std::function<void()> action) {
    return Subscription(std::make_shared<ActionLink>(std::move(action)));
}

void Subscription::Dispose() const {
    // A copy, because ending the subscription may destroy this handle.
    if (const auto link = _link)
        link->Dispose();
}

Subscription Subscription::AddTo(const Bag& bag) const {
    bag.Add(*this);
    return *this;
}

int LiveSubscriptionCount() {
    return activeLinks;
}

} // namespace engine
