/*
 * Answers ad requests at once without a network: the banner calls only log, and the interstitial
 * and rewarded calls report Completed. Note writes the log line, and Succeed joins it to a
 * finished task for the two asynchronous calls.
 */
#pragma once

#include "services/advertising/AdvertisementService.h"

namespace services {

/// Stands in for the advertisement service where there is no network: every call logs and succeeds.
class TestAdvertisementService : public IAdvertisementService {
public:
    Task<> InitializeAsync() {
        Note("Initialized");
        return {};
    }

    /// Never raised.
    const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
    void ShowBanner() override { Note("Show Banner"); }
    void HideBanner() override { Note("Hide Banner"); }
    AdvertisementStatus ShowInterstitial() override { return AdvertisementStatus::Completed; }
    Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override { return Succeed("Show Rewarded " + tag); }
    Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() override {
        return Succeed("Show Interstitial If Needed");
    }

private:
    static void Note(std::string_view what) { LogInfo("[TestAdvertisementService] {}", what); }
    // The text is taken by value so that the coroutine's own frame holds it. The joined string
    // that ShowRewardedAsync passes is a temporary and would be gone if the body ran later.
    static Task<AdvertisementStatus> Succeed(std::string what) {
        Note(what);
        co_return AdvertisementStatus::Completed;
    }

    // InitializeAsync leaves this untouched, so a subscriber that waits for true, as
    // AnalyticServise does, does not run with this service.
    ReactiveProperty<bool> _initialized;
};

} // namespace services
