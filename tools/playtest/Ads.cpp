#include "playtest/Ads.h"

#include "platform/ads/HouseAdNetwork.h"

namespace playtest {

using platform::EAdFormat;
using platform::HouseAdNetwork;

std::optional<std::string> FullScreenAd(const Session& session) {
    const auto* network = session.TryResolve<HouseAdNetwork>();
    if (!network || !network->Showing())
        return std::nullopt;
    return network->Showing() == EAdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool IsAdOver(const Session& session) {
    const auto& network = session.Resolve<HouseAdNetwork>();
    return network.Showing() != EAdFormat::Rewarded || network.IsRewardEarned();
}

bool IsBannerUp(const Session& session) {
    const auto* network = session.TryResolve<HouseAdNetwork>();
    return network && network->IsBannerShowing();
}

} // namespace playtest
