/*
 * Lets a playtest session ask what the house ad network is showing and choose how that network
 * fails. The questions about what is up accept a session without the network, while the other two
 * functions resolve it outright.
 */
#include "playtest/Ads.h"

#include "platform/ads/HouseAdNetwork.h"

namespace playtest {

using platform::EAdFault;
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
    // Only a rewarded ad whose reward is still unearned counts as unfinished; an interstitial, or
    // no ad at all, gives true.
    return network.Showing() != EAdFormat::Rewarded || network.IsRewardEarned();
}

bool IsBannerUp(const Session& session) {
    const auto* network = session.TryResolve<HouseAdNetwork>();
    return network && network->IsBannerShowing();
}

void SetAdFault(Session& session, std::string_view mode) {
    static constexpr std::array<std::pair<std::string_view, EAdFault>, 4> kFaults{{
        {"none", EAdFault::None},
        {"fail", EAdFault::FailsToShow},
        {"stall", EAdFault::Stalls},
        {"empty", EAdFault::NothingReady},
    }};
    const auto fault = std::ranges::find(kFaults, mode, &std::pair<std::string_view, EAdFault>::first);
    // An unknown mode throws before anything is set, so the earlier fault stays.
    if (fault == kFaults.end())
        throw Error(R"(Expected "none", "fail", "stall" or "empty")");
    session.Resolve<HouseAdNetwork>().SetFault(fault->second);
}

} // namespace playtest
