#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Removes the last character, however many bytes it has.
void PopUtf8(std::string& text);

} // namespace engine
