#pragma once

#include "framework/persistence/Dao.h"
#include "framework/persistence/PersistentData.h"
#include "game/Prelude.h"

#include <limits>

namespace game {

/// A sum that stops at the ends of its type instead of wrapping.
template <class T>
constexpr T SaturatedSum(T value, std::int64_t amount) {
    static_assert(sizeof(T) < sizeof(amount));
    return static_cast<T>(
        std::clamp<std::int64_t>(value + amount, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
void AddSaturated(ReactiveProperty<T>& counter, std::int64_t amount) {
    counter.SetValue(SaturatedSum(counter.Value(), amount));
}

} // namespace game
