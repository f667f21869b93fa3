#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// How a sprite without a border meets a rectangle of another shape.
enum class EFit { Contain, Cover, Stretch };

/// Which part of an image shows while its fill amount is below 1.
enum class EFill {
    Horizontal, ///< From the left.
    Vertical, ///< From the bottom.
    Radial, ///< Clockwise from the top.
    Bar, ///< From the left, keeping both ends of a sliced sprite.
};

/// Shows a sprite in its widget; with no sprite, nothing. On a Button it takes the sprite's pressed and disabled looks.
class Image final : public WidgetPart, public IShowsTextures {
public:
    void Describe(Fields& fields) override;
    /// The sprite's, with its pressed and disabled looks.
    std::vector<std::shared_ptr<const Texture>> Textures() const override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// Shows a whole texture, and whatever is drawn into it later.
    void SetTexture(std::shared_ptr<const Texture> texture) { SetSprite(std::make_shared<Sprite>(std::move(texture))); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { NoteAlphaChange(std::exchange(_color, color).a, color.a); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { NoteAlphaChange(std::exchange(_color.a, alpha), alpha); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

private:
    void Paint(Painter& painter) override;
    void PaintWhole(Painter& painter, const Sprite& sprite, Rect rect) const;
    void PaintSliced(Painter& painter, const Sprite& sprite, Rect rect) const;
    /// The part of a rectangle that a straight fill leaves.
    Rect Filled(Rect rect) const;

    std::shared_ptr<const Sprite> _sprite;
    Color _color = kWhite;
    EFit _fit = EFit::Contain;
    EFill _fill = EFill::Horizontal;
    float _fillAmount = 1;
    float _borderScale = 1; // Canvas units to a pixel of the border. It shrinks by itself where it would not fit.
};

} // namespace engine
