#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace ui {

/// The name of the album's photo taken at that moment, in local time: `Picture_Fenlowe2027-01-05_02-30-00.png`.
std::string PhotoName(std::time_t moment);
/// Whether the name is one that PhotoName gives.
bool IsPhotoName(std::string_view name);

} // namespace ui
