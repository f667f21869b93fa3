#pragma once

#include "playtest/Session.h"

namespace playtest {

/// "interstitial", "rewarded", or nothing.
std::optional<std::string> FullScreenAd(const Session& session);
/// Whether closing the ad that is up would forfeit nothing.
bool IsAdOver(const Session& session);
bool IsBannerUp(const Session& session);
/// Makes the house network let the game down: `none`, `fail`, `stall` or `empty`.
void SetAdFault(Session& session, std::string_view mode);

} // namespace playtest
