#pragma once

#include "engine/reactive/Subscription.h"

#include <memory>

namespace engine {

/// Subscriptions that end together. Copies share the contents, which end with the last copy at the latest.
class Bag {
public:
    Bag();
    Bag(const Bag&) = default;
    Bag& operator=(const Bag&) = default;

    /// A disposed bag ends the subscription at once.
    void Add(Subscription subscription) const;
    /// Ends the contents, in the order they were added, and whatever is added later.
    void Dispose() const;
    /// Ends the contents and stays usable.
    void Clear() const;
    /// Disposes the bag and starts a fresh one here; other copies keep the disposed one.
    void Renew() { std::exchange(*this, Bag()).Dispose(); }
    bool IsDisposed() const;

private:
    struct Contents;
    std::shared_ptr<Contents> _contents;
};

} // namespace engine
