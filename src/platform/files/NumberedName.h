#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The name that a file which wants `wanted` takes when the names before it are taken, as a player numbers copies:
/// `wanted` itself first, then `photo (2).png`, `photo (3).png` and so on.
std::filesystem::path NumberedName(const std::filesystem::path& wanted, std::uint64_t number);
/// The name that was wanted, for a name that NumberedName gives; any other name as it is.
std::string WantedName(std::string_view name);

} // namespace platform
