#pragma once

#include "engine/reactive/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

/// Takes a pointer to the value, whose type only the typed wrappers know. One untyped core keeps builds fast.
using Handler = std::function<void(const void*)>;

/// Anything that can be subscribed to.
class Source {
public:
    virtual ~Source() = default;
    virtual Subscription Subscribe(Handler handler) = 0;
};

/// A list of handlers that is safe against whatever a handler does to it while it emits.
class Signal : public Source, public std::enable_shared_from_this<Signal> {
public:
    enum class EErrors { Throw, Log };

    Subscription Subscribe(Handler handler) override;
    /// Calls the handlers that were subscribed when it began, in order.
    void Emit(const void* value, EErrors errors);
    /// Ends every subscription and refuses new ones.
    void Close();
    bool HasSubscribers() const;

private:
    class Slot;
    void Sweep();

    std::vector<std::shared_ptr<Slot>> _slots;
    int _depth = 0;
    bool _hasEndedSlots = false;
    bool _closed = false;
};

/// Passes on the values for which `keep` is true.
std::shared_ptr<Source> Filter(std::shared_ptr<Source> source, std::function<bool(const void*)> keep);
/// Lets `relay` decide what each value becomes.
std::shared_ptr<Source> Transform(std::shared_ptr<Source> source,
                                  std::function<void(const void*, const Handler&)> relay);
/// For each subscriber, drops the first `skip` values, passes on the next `take`, and unsubscribes.
std::shared_ptr<Source> Window(std::shared_ptr<Source> source, int skip, int take);
std::shared_ptr<Source> MakeSource(std::function<Subscription(Handler)> subscribe);

} // namespace engine::detail
