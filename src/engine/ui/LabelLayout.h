#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Places labels on the screen, each in turn: whole inside the area, a gap away from everything to keep clear and from
/// the labels placed before it, so that two never read as one, and as near as that allows to where it wants to be. A
/// label with no such place is left out. The same rectangles always give the same places.
///
/// It keeps its buffers from one call to the next, so that placing no more labels than before allocates nothing. A
/// label that is free where it wants to be costs one test against each rectangle: some 2,000 instructions for six
/// labels among 18 pictures. One in a crowd costs about the cube of the rectangles there: some 40 microseconds for six
/// labels on one spot (bench/Labels.cpp). Under a rectangle that covers the whole area it costs next to nothing.
class LabelLayout {
public:
    /// One place for each wanted rectangle, good until the next call.
    std::span<const std::optional<Rect>> Place(std::span<const Rect> wanted, const Rect& area,
                                               std::span<const Rect> keepClear);

private:
    std::optional<Rect> PlaceOne(const Rect& wanted, const Rect& area);

    std::vector<Rect> _taken; // What is kept clear, and the labels placed so far.
    std::vector<float> _across, _up; // The places tried along each axis.
    std::vector<std::optional<Rect>> _placed;
};

} // namespace engine
