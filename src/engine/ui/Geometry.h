#pragma once

#include "engine/core/Math.h"

namespace engine {

class DataNode;

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). In data also "TopLeft", "Top", "Center" and so on.
struct Anchor {
    Vector2 fraction{0.5f};

    static constexpr bool kHoldsNumbers = true;
    static Anchor FromData(const DataNode& node);

    /// A rectangle of that size whose own such point lies on the area's.
    Rect Align(Vector2 size, const Rect& area) const {
        const Vector2 min = area.min + (area.Size() - size) * fraction;
        return {min, min + size};
    }
};

/// Room kept free inside the edges of a rectangle. In data [left, top, right, bottom], or one number for all.
struct Insets {
    Vector2 low{0}; ///< Left and bottom.
    Vector2 high{0}; ///< Right and top.

    static constexpr bool kHoldsNumbers = true;
    static Insets FromData(const DataNode& node);

    Vector2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, glm::max(rect.min + low, rect.max - high)}; }
};

/// Which way a row of widgets or a scroll view runs. The values index a Vector2.
enum class EDirection { Horizontal, Vertical };

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// The part of a rectangle that lies between two pairs of fractions.
inline Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

} // namespace engine
