#pragma once

#include "engine/ui/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A picture for widgets. In data, a key of sprites/kit.json or the path of a .png. Its file is read and checked when
/// the sprite loads, so that a damaged one stops the start; its pixels are decoded when first drawn.
class Sprite {
public:
    /// All of a texture, such as one that a camera draws into.
    explicit Sprite(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {}
    /// For LoadAsset; see LoadSprite.
    static std::shared_ptr<Sprite> Load(std::string_view key);

    const std::string& Key() const { return _key; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    /// In pixels. These two need the texture.
    Vector2 Size() const;
    /// `min` is the picture's bottom left.
    Rect Uv() const;

    /// The edges that keep their size while the middle stretches.
    const Insets& Border() const { return _border; }
    bool IsSliced() const { return _border.Total() != Vector2(0); }

    /// What stands in for it on a pressed or disabled button, or null.
    const Sprite* Pressed() const { return _pressed.get(); }
    const Sprite* Disabled() const { return _disabled.get(); }
    /// How far its face goes down when pressed.
    float Sink() const { return _sink; }

private:
    std::string _key;
    std::shared_ptr<const Texture> _texture;
    std::optional<Rect> _pixels; // From the texture's top left; empty for all of it.
    Insets _border;
    std::shared_ptr<const Sprite> _pressed;
    std::shared_ptr<const Sprite> _disabled;
    float _sink = 0;
};

/// Throws for an unknown key or a missing file.
std::shared_ptr<const Sprite> LoadSprite(std::string_view key);

} // namespace engine
