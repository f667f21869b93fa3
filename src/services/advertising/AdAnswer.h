#pragma once

#include "platform/ads/AdMediation.h"
#include "services/Prelude.h"

namespace services {

/// What to do on each event that can end a full-screen ad.
using AdAnswers = std::vector<std::pair<EAdEvent, std::function<void()>>>;

/// Waits for a full-screen ad that was just asked for to end. The first of the network's `answers` for that format
/// runs its action; if none comes within the network's answer time-out, `onTimeOut` runs instead. Either way the wait
/// is over and nothing later is heard, so a late answer does nothing. The subscription is active while it waits, and
/// disposing it ends the wait without an answer. A handler may be empty.
Subscription AwaitAdAnswer(const IAdMediation& mediation, EAdFormat format, const AdAnswers& answers,
                           std::function<void()> onTimeOut);

} // namespace services
