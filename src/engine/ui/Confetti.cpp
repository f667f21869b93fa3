/*
 * Draws falling scraps purely from the time since the part was enabled: Paint works out a scrap's
 * place, turn and size from its index alone, so nothing is stored per scrap. OnEnable sets the
 * start time that Paint measures from, and Paint relies on what Validate requires, since it picks
 * sprites and colors by remainder.
 */
#include "engine/ui/Confetti.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

const DataTypes<Confetti> kDataTypes;

constexpr float kHeadroom = 60; // Scraps start and end this far outside the widget.
constexpr float kDrift = 45;

/// Numbers from 0 to 1 that are spread evenly over the scraps and unrelated to each other.
Vector4 TraitsOf(int scrap) {
    // The fractions of multiples of irrational roots never repeat. Scrap 0 gets about 0.41, 0.73,
    // 0.65 and 0.61.
    return glm::fract(static_cast<float>(scrap + 1) * glm::sqrt(Vector4(2, 3, 7, 13)));
}

} // namespace

void Confetti::Describe(Fields& fields) {
    fields.Required("sprites", _sprites);
    fields("colors", _colors, limits::kFraction);
    fields("count", _count, limits::kCount);
    fields("speed", _speed, limits::kCanvasPlace);
}

void Confetti::Validate() const {
    Require(!_sprites.empty() && std::ranges::count(_sprites, nullptr) == 0, "sprites", "at least one, and no null");
    Require(!_colors.empty(), "colors", "at least one");
}

void Confetti::OnEnable() {
    WidgetPart::OnEnable();
    _startTime = Now(EClock::Real);
}

void Confetti::Paint(Painter& painter) {
    const Rect rect = GetWidget().LocalRect();
    const float height = rect.Size().y + 2 * kHeadroom;
    const auto time = static_cast<float>(Now(EClock::Real) - _startTime);
    Matrix4& matrix = painter.State().matrix;
    const Matrix4 base = matrix;

    for (int scrap = 0; scrap < _count; ++scrap) {
        const Vector4 traits = TraitsOf(scrap);
        const float lane = traits.x, pace = 0.7f + 0.6f * traits.y, lateness = traits.z, twirl = traits.w - 0.5f;
        // Lateness holds a scrap back by up to one whole fall. At a height of 1000 and a lateness
        // of 0.5 it stays hidden until it has covered 500 units.
        const float fallen = time * _speed * pace - lateness * height;
        const Sprite& sprite = *_sprites[static_cast<std::size_t>(scrap) % _sprites.size()];
        if (fallen < 0 || !sprite.GetTexture())
            continue;
        const float flutter = fallen / (2 * kDrift) + static_cast<float>(scrap);
        const Vector3 place{Lerp(rect.min.x, rect.max.x, lane) + kDrift * std::sin(flutter / 2),
                            rect.max.y + kHeadroom - std::fmod(fallen, height), 0};
        // The cosine narrows and mirrors the scrap, which looks like tumbling. Pace also sets the
        // size, so faster scraps look nearer.
        matrix = base * ComposeMatrix(place, Euler(0, 0, fallen * twirl * 2), Vector3(std::cos(flutter), 1, 1) * pace);
        painter.SetTexture(sprite.GetTexture());
        painter.Quad(Anchor{}.Align(sprite.Size(), {}), sprite.Uv(),
                     _colors[static_cast<std::size_t>(scrap) % _colors.size()]);
    }
    matrix = base;
}

} // namespace engine
