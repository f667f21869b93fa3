#pragma once

#include "platform/ads/AdMediation.h"

// What the ad network is told about who is playing.
namespace services {

/// The oldest player who is treated as a child.
inline constexpr int kMaxChildrenAge = 13;

enum class EAudience { Children, Adults };

constexpr EAudience AudienceOf(int age) {
    return age > kMaxChildrenAge ? EAudience::Adults : EAudience::Children;
}

/// Each mediated network's child-directed flag.
void WriteAudienceFlags(platform::IAdMediation& mediation, EAudience audience);
void WriteContentFilter(platform::IAdMediation& mediation, EAudience audience);
/// The same for every child: the real age never leaves the device.
void SetChildrenSegment(platform::IAdMediation& mediation);

} // namespace services
