#pragma once

#include "services/Prelude.h"

namespace services {

enum class AdvertisementStatus { NotLoaded, Completed, Failed };

/// The game's one way to the ad network. Screens go through the wrappers of AdWrapper.h instead.
class IAdvertisementService {
public:
    virtual ~IAdvertisementService() = default;
    virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Answers at once, while the ad is still up.
    virtual AdvertisementStatus ShowInterstitial() = 0;
    /// The tag is only logged.
    virtual Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) = 0;
    virtual Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() = 0;
};

} // namespace services
