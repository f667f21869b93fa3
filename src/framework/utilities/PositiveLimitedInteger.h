/*
 * Keeps an observable counter and its maximum. Increase and Decrease refuse a step that would
 * leave the range, rather than cutting it short, and pass an accepted result on to Set. Set on its
 * own does cut a value down to the maximum.
 */
#pragma once

#include "framework/Prelude.h"

namespace framework {

/// A counter from 0 to a maximum. Each operation answers whether it was carried out.
class ILimitedIntegerContainer {
public:
    virtual ~ILimitedIntegerContainer() = default;
    virtual const ReadOnlyProperty<int>& Current() const = 0;
    virtual const ReadOnlyProperty<int>& Max() const = 0;
    /// These two throw for a negative value.
    virtual bool Increase(int value) = 0;
    virtual bool Decrease(int value) = 0;
    virtual bool Set(int value) = 0;
    virtual bool SetMax(int value) = 0;
};

class PositiveLimitedInteger final : public ILimitedIntegerContainer {
public:
    PositiveLimitedInteger(int current, int max) : _current(current), _max(max) {}

    const ReadOnlyProperty<int>& Current() const override { return _current; }
    const ReadOnlyProperty<int>& Max() const override { return _max; }

    bool Increase(int value) override {
        // NonNegative returns 64 bits, so the sum cannot overflow. At 3 of 5, adding 2 gives 5,
        // while adding 3 answers false and leaves 3.
        const std::int64_t sum = _current.Value() + NonNegative(value);
        return sum <= _max.Value() && Set(std::max(static_cast<int>(sum), 0));
    }

    bool Decrease(int value) override {
        const std::int64_t rest = _current.Value() - NonNegative(value);
        return rest >= 0 && Set(static_cast<int>(rest));
    }

    bool Set(int value) override {
        // With a maximum of 5, Set(9) stores 5 and still answers true.
        if (value >= 0)
            _current.SetValue(std::min(value, _max.Value()));
        return value >= 0;
    }

    bool SetMax(int value) override {
        if (value < 0)
            return false;
        _max.SetValue(value);
        // A lower maximum pulls the counter down: 5 of 5 becomes 2 of 2 after SetMax(2).
        _current.SetValue(std::min(_current.Value(), value));
        return true;
    }

private:
    static std::int64_t NonNegative(int value) { return value >= 0 ? value : throw std::invalid_argument("Value < 0"); }

    ReactiveProperty<int> _current, _max;
};

} // namespace framework
