#include "ui/screenshot/PhotoName.h"

#include <array>

namespace ui {
namespace {

constexpr std::string_view kStart = "Picture_Fenlowe", kEnd = ".png";
constexpr const char* kMoment = "%Y-%m-%d_%H-%M-%S";

std::string MomentText(const std::tm& moment) {
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), kMoment, &moment)};
}

} // namespace

std::string PhotoName(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return std::string(kStart) + MomentText(local) + std::string(kEnd);
}

bool IsPhotoName(std::string_view name) {
    if (name.size() <= kStart.size() + kEnd.size() || !name.starts_with(kStart) || !name.ends_with(kEnd))
        return false;
    const std::string moment(name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size()));
    std::tm read{};
    // Reading is lenient about spaces and digits, so the moment must also be written back as it was.
    const char* end = strptime(moment.c_str(), kMoment, &read);
    return end == moment.c_str() + moment.size() && MomentText(read) == moment;
}

} // namespace ui
