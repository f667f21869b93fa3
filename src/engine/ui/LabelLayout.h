#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Places labels on the screen, each in turn: whole inside `area`, a gap away from every one of `keepClear` and of the
/// labels placed before it, so that two never read as one, and as near as that allows to where it wants to be. A label
/// with no such place is left out. The same rectangles always give the same places. A label that is free where it
/// wants to be costs next to nothing; one in a crowd, about the cube of the rectangles there (some 40 microseconds for
/// five labels among twenty pictures).
std::vector<std::optional<Rect>> PlaceLabels(std::span<const Rect> wanted, const Rect& area,
                                             std::span<const Rect> keepClear);

} // namespace engine
