/*
 * Draws a sprite into its widget's rectangle, as a single quad or pie, or as nine cells if the
 * sprite is sliced. Paint picks the look from the widget's state and hands over to PaintWhole or
 * PaintSliced. Apart from the pie, what they draw goes through PaintCropped, which trims the
 * texture along with the quad, so that a partial fill cuts the picture off instead of squeezing
 * it.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

const DataTypes<Image> kDataTypes;

const Sprite& InLook(const Sprite& sprite, ELook look) {
    const Sprite* variant = look == ELook::Pressed    ? sprite.Pressed()
                            : look == ELook::Disabled ? sprite.Disabled()
                                                      : nullptr;
    return variant ? *variant : sprite;
}

/// Draws as much of a quad as lies inside a window.
void PaintCropped(Painter& painter, const Rect& rect, const Rect& uv, const Rect& window, Color color) {
    const Rect shown = rect.Intersection(window);
    if (!shown.IsEmpty())
        painter.Quad(shown, PartOf(uv, {(shown.min - rect.min) / rect.Size(), (shown.max - rect.min) / rect.Size()}),
                     color);
}

} // namespace

void Image::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color, limits::kFraction);
    fields("fit", _fit);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount, limits::kFraction);
    fields("borderScale", _borderScale, limits::kScale);
}

std::vector<std::shared_ptr<const Texture>> Image::Textures() const {
    std::vector<std::shared_ptr<const Texture>> textures;
    if (_sprite)
        for (const Sprite* look : {_sprite.get(), _sprite->Pressed(), _sprite->Disabled()})
            if (look && look->GetTexture())
                textures.push_back(look->GetTexture());
    return textures;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    const bool had = _sprite != nullptr;
    _sprite = std::move(sprite);
    if (had != (_sprite != nullptr))
        InvalidatePictures();
}

void Image::Paint(Painter& painter) {
    if (!_sprite || _color.a <= 0 || _fillAmount <= 0)
        return;
    WidgetState& state = painter.State();
    const Sprite& sprite = InLook(*_sprite, state.look);
    if (!sprite.GetTexture())
        return;
    painter.SetTexture(sprite.GetTexture());
    if (sprite.IsSliced())
        PaintSliced(painter, sprite, GetWidget().LocalRect());
    else
        PaintWhole(painter, sprite, GetWidget().LocalRect());

    // What is written on a button goes down with its face.
    if (state.look == ELook::Pressed)
        state.matrix *= ComposeMatrix(-kUp * _sprite->Sink(), kNoRotation, kOne);
}

Rect Image::Filled(Rect rect) const {
    // Radial and Bar count as horizontal here, which is how Bar behaves on a sprite that is not
    // sliced.
    const int axis = _fill == EFill::Vertical ? 1 : 0;
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], _fillAmount);
    return rect;
}

void Image::PaintWhole(Painter& painter, const Sprite& sprite, Rect rect) const {
    const Vector2 ratio = rect.Size() / sprite.Size();
    // For a square sprite of 100 in a rectangle of 200 by 100 the ratios are 2 and 1. Contain
    // takes 1 and leaves room at the sides; Cover takes 2 and has the overhang cropped below.
    const float scale = _fit == EFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Rect picture = _fit == EFit::Stretch ? rect : Anchor{}.Align(sprite.Size() * scale, rect);
    if (_fill == EFill::Radial)
        painter.Pie(picture, sprite.Uv(), _color, _fillAmount);
    else
        PaintCropped(painter, picture, sprite.Uv(), Filled(picture.Intersection(rect)), _color);
}

void Image::PaintSliced(Painter& painter, const Sprite& sprite, Rect rect) const {
    const Insets& border = sprite.Border();
    // The lower bound of 1 avoids dividing by zero where there is no border. With borders of 20
    // and 20 in a width of 30 the room is 0.75, so both ends shrink to 15.
    const Vector2 room = rect.Size() / glm::max(border.Total(), 1.0f);
    const float scale = std::min({_borderScale, room.x, room.y});
    Rect window = Filled(rect);
    if (_fill == EFill::Bar) {
        // The bar itself gets shorter, but never shorter than its two ends. At a width of 200,
        // with ends of 40 in total and half filled, it is 120 wide.
        rect.max.x = Lerp(rect.min.x + border.Total().x * scale, rect.max.x, _fillAmount);
        window = rect;
    }

    // The same four lines on each axis, once in the widget and once as fractions of the sprite. A
    // cell lies between a line and the next, so corners keep their proportions while the middle
    // stretches.
    const std::array cuts{rect.min, rect.min + border.low * scale, rect.max - border.high * scale, rect.max};
    const std::array shares{Vector2(0), border.low / sprite.Size(), 1.0f - border.high / sprite.Size(), Vector2(1)};
    const auto cell = [](const std::array<Vector2, 4>& lines, std::size_t column, std::size_t row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    const Rect uv = sprite.Uv();
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            PaintCropped(painter, cell(cuts, column, row), PartOf(uv, cell(shares, column, row)), window, _color);
}

} // namespace engine
