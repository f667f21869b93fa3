#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Bag;

namespace detail {

/// What the handles of one subscription share.
class Link {
public:
    Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link();

    bool IsActive() const { return _active; }
    void Dispose();

private:
    virtual void OnDispose() = 0;

    bool _active = true;
};

} // namespace detail

/// A handle that ends something. Copies are the same subscription, and dropping a handle does not end it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Link> link) : _link(std::move(link)) {}
    /// A handle that runs the action when it is first disposed.
    static Subscription OnDispose(std::function<void()> action);

    bool IsActive() const { return _link && _link->IsActive(); }
    /// Harmless on an empty or ended subscription.
    void Dispose() const;
    /// Ends this subscription and holds the next one in its place.
    void Replace(Subscription next) { std::exchange(*this, std::move(next)).Dispose(); }

    /// Ends it with an owner. With several owners it ends with the first.
    Subscription AddTo(const Bag& bag) const;
    /// The owner is a scene object or a component, or a pointer or Ref to one.
    template <class Owner>
    Subscription AddTo(const Owner& owner) const {
        if constexpr (requires { owner.Lifetime(); })
            return AddTo(owner.Lifetime());
        else
            return AddTo(owner->Lifetime());
    }

    bool operator==(const Subscription&) const = default;

private:
    std::shared_ptr<detail::Link> _link;
};

/// How many subscriptions have begun and not ended: the number that a leak makes grow.
int LiveSubscriptionCount();

} // namespace engine
