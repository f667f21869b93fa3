/*
 * Reads the house ads' settings and holds them to the limits that HouseAdNetwork's arithmetic
 * relies on.
 */
#include "platform/ads/HouseAdSettings.h"

#include "engine/assets/Fields.h"

namespace platform {

using namespace engine;

namespace {

/// Seconds: no ad is longer than ten minutes, and no network takes longer to answer.
constexpr double kLongestAd = 600;

} // namespace

void AdTiming::Describe(Fields& fields) {
    // Zero is ruled out because SpotProgress divides by the length to get the share.
    fields.Required("length", length, NumberRange::Above(0).UpTo(kLongestAd));
    // May be left out; at 0 the ad can be closed at once.
    fields("closableAfter", closableAfter, NumberRange::AtLeast(0).UpTo(kLongestAd));
}

void AdTiming::Validate() const {
    // The ranges above check each number alone. A length of 30 with a closableAfter of 35 would
    // pass them, yet leave the player 5 s with neither a countdown nor a close button.
    Require(closableAfter <= length, "closableAfter", "no more than the length");
}

void HouseAdSettings::Describe(Fields& fields) {
    fields.Required("appKey", appKey);
    fields.Required("answerTimeout", answerTimeout, NumberRange::Above(0).UpTo(kLongestAd));
    fields.Required("creatives", creatives);
    fields.Required("interstitial", interstitial);
    fields.Required("rewarded", rewarded);
    fields.Required("fullScreenView", fullScreenView);
    fields.Required("bannerView", bannerView);
}

void HouseAdSettings::Validate() const {
    // NextFill picks a creative by the remainder of a division by their number.
    Require(!creatives.empty(), "creatives", "at least one");
}

} // namespace platform
