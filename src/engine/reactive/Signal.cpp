/*
 * Keeps handlers in slots and calls them in order, while letting them subscribe, dispose or close
 * the signal in the middle of an emission. Disposing a slot only marks it as ended; Sweep takes it
 * out once the depth counter is back at zero. The free functions at the end build derived sources,
 * which do nothing until someone subscribes and then subscribe to their own upstream for that
 * subscriber.
 */
#include "engine/reactive/Signal.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

namespace engine::detail {

class Signal::Slot final : public Link {
public:
    Slot(std::weak_ptr<Signal> signal, Handler handler) : handler(std::move(handler)), _signal(std::move(signal)) {}

    Handler handler;

private:
    void OnDispose() override {
        // The slot holds its signal weakly, so a handle may outlive the signal; there is then no
        // list to sweep.
        if (const auto signal = _signal.lock()) {
            signal->_hasEndedSlots = true;
            signal->Sweep();
        }
    }

    std::weak_ptr<Signal> _signal;
};

Subscription Signal::Subscribe(Handler handler) {
    if (_closed)
        return {};
    return Subscription(_slots.emplace_back(std::make_shared<Slot>(weak_from_this(), std::move(handler))));
}

void Signal::Emit(const void* value, EErrors errors) {
    if (_slots.empty())
        return;
    // A handler may drop the last owner of this signal. Declared before the scope exit, this
    // pointer is released after it, so the final Sweep still has a live object.
    const auto keepAlive = shared_from_this();
    ++_depth;
    const ScopeExit leave([this] {
        --_depth;
        Sweep();
    });
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may subscribe, which moves the list.
    for (std::size_t index = 0, count = _slots.size(); index < count; ++index) {
        // Refers to the slot itself, not to the pointer in the list, which moves when the list
        // grows. The slot stays alive because nothing is erased while the depth is above zero.
        Slot& slot = *_slots[index];
        if (!slot.IsActive())
            continue;
        if (errors == EErrors::Log)
            RunLogged([&] { slot.handler(value); });
        else
            slot.handler(value);
    }
}

void Signal::Close() {
    const auto keepAlive = shared_from_this();
    _closed = true;
    // The raised depth makes the Sweep that each Dispose calls return at once; erasing there would
    // break this loop. When a handler calls Close, the depth is still above zero afterwards and
    // the outermost Emit does the sweeping.
    ++_depth;
    for (const auto& slot : _slots)
        slot->Dispose();
    --_depth;
    Sweep();
}

bool Signal::HasSubscribers() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return slot->IsActive(); });
}

// Ended slots stay until no emission is under way: one of them may be the handler that is running.
void Signal::Sweep() {
    // The depth is tested first, so that a call during an emission leaves the flag set for the
    // sweep at its end.
    if (_depth > 0 || !std::exchange(_hasEndedSlots, false))
        return;
    // Handlers die after the list is whole again, since what they captured may dispose more of it.
    std::vector<Handler> ended;
    std::erase_if(_slots, [&](const auto& slot) {
        if (!slot->IsActive())
            ended.push_back(std::exchange(slot->handler, nullptr));
        return !slot->IsActive();
    });
}

std::shared_ptr<Source> MakeSource(std::function<Subscription(Handler)> subscribe) {
    struct FunctionSource final : Source {
        std::function<Subscription(Handler)> subscribe;
        Subscription Subscribe(Handler handler) override { return subscribe(std::move(handler)); }
    };
    auto source = std::make_shared<FunctionSource>();
    source->subscribe = std::move(subscribe);
    return source;
}

std::shared_ptr<Source> Transform(std::shared_ptr<Source> source,
                                  std::function<void(const void*, const Handler&)> relay) {
    return MakeSource([source = std::move(source), relay = std::move(relay)](Handler handler) {
        // The relay is copied into the handler, which may outlive this derived source: in a chain
        // of calls that ends in Subscribe, the source is a temporary.
        return source->Subscribe([relay, handler = std::move(handler)](const void* value) { relay(value, handler); });
    });
}

std::shared_ptr<Source> Filter(std::shared_ptr<Source> source, std::function<bool(const void*)> keep) {
    return Transform(std::move(source), [keep = std::move(keep)](const void* value, const Handler& handler) {
        if (keep(value))
            handler(value);
    });
}

std::shared_ptr<Source> Window(std::shared_ptr<Source> source, int skip, int take) {
    return MakeSource([source = std::move(source), skip, take](Handler handler) {
        struct Progress {
            int toSkip, toTake;
            Subscription upstream;
        };
        // Over a Signal this forms a ring: the progress holds the subscription, its slot holds the
        // handler, and the handler holds the progress. Disposing breaks it, because Sweep empties
        // the slot's handler.
        const auto progress = std::make_shared<Progress>(Progress{skip, take});
        progress->upstream = source->Subscribe([progress, handler = std::move(handler)](const void* value) {
            if (progress->toSkip > 0) {
                --progress->toSkip;
            } else if (progress->toTake > 0) {
                // With skip 2 and take 1, two values are dropped and the third ends the upstream
                // subscription before it is passed on, so the subscription has ended even if the
                // handler throws.
                if (--progress->toTake == 0)
                    progress->upstream.Dispose();
                handler(value);
            }
        });
        // A property delivers its value before there is a subscription to end.
        if (progress->toTake == 0)
            progress->upstream.Dispose();
        return progress->upstream;
    });
}

} // namespace engine::detail
