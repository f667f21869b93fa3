#include "playtest/Ads.h"

namespace playtest {

std::optional<std::string> FullScreenAd(const Session&) {
    return std::nullopt;
}

bool IsAdOver(const Session&) {
    return true;
}

bool IsBannerUp(const Session&) {
    return false;
}

} // namespace playtest
