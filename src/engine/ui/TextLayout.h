#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// The room that a text has and how it may use it, in canvas units.
struct TextBox {
    Vector2 size{};
    float fontSize = 0;
    float minFontSize = 0; ///< The text shrinks as far as this to fit.
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines at the largest size that fits its box.
struct TextLayout {
    static constexpr float kLineHeight = 1.22f; ///< In ems.

    struct Line {
        std::u32string characters;
        float width = 0; ///< In ems.
    };

    std::vector<Line> lines;
    float fontSize = 0;
    bool fits = true; ///< False if even the smallest size spills over or splits a word.

    Vector2 Extent() const;
};

/// Breaks at newlines and spaces, and inside a word only when shrinking cannot make room for it. In a box that is lower
/// than two lines at the text's own size, it breaks at spaces only when even its smallest size cannot hold one line.
TextLayout LayOutText(Font& font, std::string_view text, const TextBox& box);

} // namespace engine
