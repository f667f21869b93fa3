#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

/// The picture of one character.
struct Glyph {
    std::shared_ptr<const Texture> page; ///< Null for a blank.
    Rect uv; ///< `min` is its bottom left corner.
    Rect bounds; ///< In ems from the pen on the baseline, y up.
};

/// A thickened typeface. It measures without drawing, and pictures each character the first time it is shown.
class Font {
public:
    /// Throws an error that names the file.
    explicit Font(std::string_view path);
    ~Font();
    static std::shared_ptr<Font> Load(std::string_view path) { return std::make_shared<Font>(path); }
    /// The one that the build puts beside the assets.
    static std::shared_ptr<Font> Default();

    bool HasGlyph(char32_t character) const;
    /// How far the pen moves on, in ems.
    float Advance(char32_t character);
    /// The height of a capital letter, in ems.
    float CapHeight() const;

    /// A picture sharp enough for `pixelsPerEm`, swollen by `outline` ems. The reference lasts until the next call.
    const Glyph& Picture(char32_t character, float pixelsPerEm, float outline);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

} // namespace engine
