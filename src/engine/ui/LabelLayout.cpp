#include "engine/ui/LabelLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

const Vector2 kGap{0.4f, 0.2f}; // Of a label's height, across and up.

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where the label's corner can go along one axis, inside the area: where it wants to be, and against each side of
/// everything in the way. A free place, pushed back along each axis until it meets something, is one of these, so the
/// nearest of them that is free is as good as any.
void FindStops(std::vector<float>& stops, int axis, const Rect& wanted, const Rect& area, std::span<const Rect> taken) {
    const float size = wanted.Size()[axis];
    stops.assign({wanted.min[axis], area.min[axis], area.max[axis] - size});
    for (const Rect& other : taken) {
        stops.push_back(other.max[axis]);
        stops.push_back(other.min[axis] - size);
    }
    std::erase_if(stops, [&](float stop) { return stop < area.min[axis] || stop + size > area.max[axis]; });
}

} // namespace

std::span<const std::optional<Rect>> LabelLayout::Place(std::span<const Rect> wanted, const Rect& area,
                                                        std::span<const Rect> keepClear) {
    // Under a picture that covers the whole area, as a screen's dimmed backdrop does, nothing has a place.
    if (std::ranges::any_of(keepClear, [&area](const Rect& rect) { return rect.Intersection(area) == area; })) {
        _placed.assign(wanted.size(), std::nullopt);
        return _placed;
    }
    _taken.assign(keepClear.begin(), keepClear.end());
    _placed.clear();
    for (const Rect& label : wanted) {
        // Placed with the gap round it, which may stick out of the area.
        const Vector2 gap = kGap * label.Size().y;
        const auto grown = [&gap](const Rect& rect) { return Rect{rect.min - gap, rect.max + gap}; };
        const std::optional<Rect> place = PlaceOne(grown(label), grown(area));
        _placed.push_back(place ? std::optional(Rect{place->min + gap, place->max - gap}) : std::nullopt);
        if (place)
            _taken.push_back(*_placed.back());
    }
    return _placed;
}

std::optional<Rect> LabelLayout::PlaceOne(const Rect& wanted, const Rect& area) {
    const Vector2 size = wanted.Size();
    const auto isFree = [&](const Rect& place) {
        return std::ranges::none_of(_taken, [&](const Rect& other) { return Overlap(place, other); });
    };
    if (size.x > area.Size().x || size.y > area.Size().y)
        return std::nullopt;
    const Vector2 inside = glm::clamp(wanted.min, area.min, area.max - size);
    if (isFree({inside, inside + size}))
        return Rect{inside, inside + size};

    std::optional<Rect> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    FindStops(_across, 0, wanted, area, _taken);
    FindStops(_up, 1, wanted, area, _taken);
    for (const float x : _across)
        for (const float y : _up)
            if (const Vector2 place{x, y}; Distance(place, wanted.min) < shortest && isFree({place, place + size})) {
                shortest = Distance(place, wanted.min);
                nearest = Rect{place, place + size};
            }
    return nearest;
}

} // namespace engine
