#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 0.01f; // Canvas units forgiven, so that a box measured for a text holds it.

float Width(Font& font, std::u32string_view characters) {
    float width = 0;
    for (const char32_t character : characters)
        width += font.Advance(character);
    return width;
}

/// How many characters of a paragraph go into `room` ems; never none.
std::size_t CountThatFit(Font& font, std::u32string_view paragraph, float room) {
    for (std::size_t count = 0; count < paragraph.size(); ++count) {
        room -= font.Advance(paragraph[count]);
        if (room < 0 && count > 0)
            return count;
    }
    return paragraph.size();
}

TextLayout BreakLines(Font& font, std::u32string_view text, const TextBox& box, float fontSize) {
    const float room = box.wrap ? (box.size.x + kSlack) / fontSize : std::numeric_limits<float>::infinity();
    TextLayout layout{.lines = {}, .fontSize = fontSize};
    while (!text.empty()) {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        std::size_t length = CountThatFit(font, paragraph, room);
        std::size_t separator = 1;
        if (length < paragraph.size()) {
            if (const std::size_t space = paragraph.rfind(U' ', length); space != std::u32string_view::npos) {
                length = space;
            } else {
                separator = 0;
                layout.fits = false;
            }
        }
        const std::u32string_view line = paragraph.substr(0, length);
        layout.lines.push_back({std::u32string(line), Width(font, line)});
        text.remove_prefix(std::min(length + separator, text.size()));
    }
    const Vector2 spill = layout.Extent() - box.size;
    if (std::max(spill.x, spill.y) > kSlack)
        layout.fits = false;
    return layout;
}

} // namespace

Vector2 TextLayout::Extent() const {
    if (lines.empty())
        return {};
    const float widest = std::ranges::max_element(lines, {}, &Line::width)->width;
    return Vector2(widest, kLineHeight * static_cast<float>(lines.size())) * fontSize;
}

TextLayout LayOutText(Font& font, std::string_view text, const TextBox& box) {
    const std::u32string characters = DecodeUtf8(text);
    const float smallest = std::max(box.minFontSize, 1.f);
    // A box too low for two lines at the text's own size is one for a single line, such as a button's: breaking the
    // text there would cram two lines of small letters into it, so it shrinks on one line instead, while it can.
    const bool oneLine = box.size.y + kSlack < 2 * TextLayout::kLineHeight * box.fontSize;
    const auto paragraphs = static_cast<std::size_t>(std::ranges::count(characters, U'\n')) + 1;
    for (float fontSize = box.fontSize;; fontSize = std::max(fontSize * kShrinkStep, smallest)) {
        TextLayout layout = BreakLines(font, characters, box, fontSize);
        const bool broken = oneLine && layout.lines.size() > paragraphs;
        if ((layout.fits && !broken) || fontSize <= smallest)
            return layout;
    }
}

} // namespace engine
