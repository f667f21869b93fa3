#include "platform/files/NumberedName.h"

#include <fmt/format.h>

#include <charconv>

namespace platform {

namespace fs = std::filesystem;

fs::path NumberedName(const fs::path& wanted, std::uint64_t number) {
    if (number == 1)
        return wanted;
    return wanted.parent_path() / fmt::format("{} ({}){}", wanted.stem().string(), number, wanted.extension().string());
}

std::string WantedName(std::string_view name) {
    const fs::path numbered(name);
    const std::string stem = numbered.stem().string();
    const std::size_t open = stem.rfind(" (");
    if (open == std::string::npos)
        return std::string(name);
    std::uint64_t number = 0;
    std::from_chars(stem.data() + open + 2, stem.data() + stem.size(), number);
    // What is read as the same number but written otherwise (with a sign, a leading zero or no bracket) is no name that
    // a number gives.
    const fs::path wanted = stem.substr(0, open) + numbered.extension().string();
    return number > 1 && NumberedName(wanted, number) == numbered ? wanted.string() : std::string(name);
}

} // namespace platform
