/*
 * Turns a string into a quoted JSON literal.
 */
#include "framework/persistence/Json.h"

namespace framework {

std::string Json::Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        else
            quoted += letter;
    }
    return quoted + '"';
}

} // namespace framework
