#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The first number that a name which is taken is given.
constexpr int kFirstNumber = 2;

/// The name that a photo takes when `wanted` is taken, as are those of the numbers before: `photo (2).png`, then
/// `photo (3).png` and so on.
std::filesystem::path NumberedName(const std::filesystem::path& wanted, int number);
/// The name that was wanted, for a name that NumberedName gives; any other name as it is.
std::string WantedName(std::string_view name);

} // namespace platform
