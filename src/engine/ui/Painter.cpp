/*
 * Turns rectangles in a widget's own units into transformed, tinted vertices on a draw list. The
 * shared state is read anew for every corner, so a changed matrix or tint affects the next shape,
 * while the clip is handed over once, in the constructor.
 */
#include "engine/ui/Painter.h"

namespace engine {

Painter::Painter(DrawList& list, WidgetState& state, float pixelsPerUnit)
    : _list(list), _state(state), _pixelsPerUnit(pixelsPerUnit) {
    list.SetClip(state.clip);
}

DrawVertex Painter::Corner(const Rect& rect, const Rect& uv, Color color, Vector2 fraction) const {
    return {TransformPoint(_state.matrix, {glm::mix(rect.min, rect.max, fraction), 0}),
            glm::mix(uv.min, uv.max, fraction), color * _state.tint};
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color) {
    if (!rect.IsEmpty())
        _list.AddQuad({Corner(rect, uv, color, {0, 0}), Corner(rect, uv, color, {1, 0}),
                       Corner(rect, uv, color, {1, 1}), Corner(rect, uv, color, {0, 1})});
}

void Painter::Pie(const Rect& rect, const Rect& uv, Color color, float share) {
    constexpr int kEighths = 8; // Each has a straight outer edge.
    constexpr std::array<std::uint32_t, 3> kTriangle{0, 1, 2};
    const auto onEdge = [&](float turn) {
        // Dividing by the larger part pushes the hand from the circle out to the square's edge: an
        // eighth of a turn gives (0.71, 0.71), which becomes (1, 1), the top right corner.
        const Vector2 hand{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
        return Corner(rect, uv, color, 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    for (int eighth = 0; eighth < kEighths; ++eighth) {
        const float from = static_cast<float>(eighth) / kEighths;
        // A share of 0.3 gives two whole eighths and a third from 0.25 to 0.3; the later ones
        // would end before they start and are skipped.
        const float to = std::min(from + 1.0f / kEighths, share);
        if (to > from)
            _list.AddTriangles(std::array{Corner(rect, uv, color, Vector2(0.5f)), onEdge(from), onEdge(to)}, kTriangle);
    }
}

} // namespace engine
