/*
 * Asks the known addresses in turn until one answers, stores the outcome as the status, pauses,
 * and starts again. The loop ends when Dispose empties the lifetime bag.
 */
#include "services/connectivity/InternetConnectionProvider.h"

#include "engine/async/Wait.h"

namespace services {

Task<> InternetConnectionProvider::Ping(Bag lifetime) {
    const IInternetConnectionDatabase& settings = _internetConnectionDatabase;
    while (!lifetime.IsDisposed()) {
        bool reached = false;
        for (const std::string& address : settings.PingReferences()) {
            reached = co_await _http.Get(address, settings.PingTimeout());
            // The provider may be gone when the request ends, so the coroutine's own copy of the
            // bag is asked before a member is written.
            if (lifetime.IsDisposed())
                co_return;
            if (reached)
                break;
        }
        _intenrnetConnectionStatus =
            reached ? EIntenrnetConnectionStatus::Enabled : EIntenrnetConnectionStatus::Disabled;

        // Even a pause of 0 lasts until the next frame.
        const int pause = reached ? settings.PingDelayEnabledStatus() : settings.PingDelayDisabledStatus();
        // With the default times and two addresses that both time out, a round lasts 2 * 5 + 17 =
        // 27 seconds. After an answer the pause is 7.
        co_await Delay(static_cast<float>(pause), EClock::Real);
    }
}

} // namespace services
