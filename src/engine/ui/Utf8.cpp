/*
 * Decodes UTF-8 into code points and removes the last character of a UTF-8 string.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The count of leading ones is the sequence's length; 0 means ASCII.
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        // For C3 A9 the mask is 1F, which leaves 3; the loop then makes 3 << 6 | 29 hex, which is
        // E9.
        char32_t character = lead & (0x7Fu >> length);
        int read = 1;
        for (; read < length && at < text.size() && IsContinuation(text[at]); ++read)
            character = character << 6 | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
        // A stray continuation byte has length 1 and is replaced too.
        characters += length >= 2 && length <= 4 && read == length ? character : kReplacement;
    }
    return characters;
}

void PopUtf8(std::string& text) {
    while (!text.empty() && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace engine
