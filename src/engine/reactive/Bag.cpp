#include "engine/reactive/Bag.h"

#include <vector>

namespace engine {

struct Bag::Contents {
    std::vector<Subscription> subscriptions;
    bool disposed = false;

    ~Contents() { Clear(); }

    void Clear() {
        for (const Subscription& subscription : std::exchange(subscriptions, {}))
            subscription.Dispose();
    }
};

Bag::Bag() : _contents(std::make_shared<Contents>()) {}

void Bag::Add(Subscription subscription) const {
    if (_contents->disposed) {
        subscription.Dispose();
        return;
    }
    // Sweeping just before the list would grow keeps a long-lived bag as small as what is alive in it.
    auto& subscriptions = _contents->subscriptions;
    if (subscriptions.size() == subscriptions.capacity())
        std::erase_if(subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    subscriptions.push_back(std::move(subscription));
}

void Bag::Dispose() const {
    _contents->disposed = true;
    Clear();
}

void Bag::Clear() const {
    _contents->Clear();
}

bool Bag::IsDisposed() const {
    return _contents->disposed;
}

} // namespace engine
