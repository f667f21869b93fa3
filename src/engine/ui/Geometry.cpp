/*
 * Reads anchors and insets from data.
 */
#include "engine/ui/Geometry.h"

#include "engine/assets/Fields.h"

namespace engine {

Anchor Anchor::FromData(const DataNode& node) {
    if (!node.IsString())
        return {ReadAs<Vector2>(node)};
    static constexpr std::array<std::string_view, 9> kNames{"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                                                            "Right",      "TopLeft", "Top",         "TopRight"};
    // The names run in rows of three from the bottom: "TopLeft" has index 6, so row 2 and column
    // 0, which gives (0, 1).
    const auto [row, column] = std::div(static_cast<int>(node.AsOneOf(kNames)), 3);
    return {Vector2(column, row) / 2.0f};
}

Insets Insets::FromData(const DataNode& node) {
    std::array<float, 4> sides{};
    node.AsFloats(sides);
    const auto [left, top, right, bottom] = sides;
    // Data lists top before bottom, but y points up.
    return {{left, bottom}, {right, top}};
}

} // namespace engine
