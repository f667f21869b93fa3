#pragma once

#include "engine/core/Enum.h"

namespace framework {

/// Facts about enumerations.
struct EnumExtensions {
    /// How many values it declares.
    template <class T>
    static constexpr int GetLength() {
        return static_cast<int>(engine::EnumNames<T>().size());
    }
};

} // namespace framework
