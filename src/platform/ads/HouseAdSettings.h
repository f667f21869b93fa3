#pragma once

#include "platform/ads/AdViews.h"

namespace platform {

/// How long a full-screen ad lasts, in seconds of real time.
struct AdTiming {
    float length = 0;
    float closableAfter = 0;

    void Describe(engine::Fields& fields);
    void Validate() const;
};

/// What the house-ad network shows.
struct HouseAdSettings {
    std::string appKey; ///< Empty switches all ads off.
    /// Seconds of unscaled game time: how long a full-screen ad may leave the game without an answer.
    float answerTimeout = 0;
    std::vector<AdCreative> creatives; ///< Shown in turn.
    AdTiming interstitial, rewarded;
    engine::Ref<Ad> fullScreenView;
    engine::Ref<AdBanner> bannerView;

    void Describe(engine::Fields& fields);
    void Validate() const;
};

} // namespace platform
