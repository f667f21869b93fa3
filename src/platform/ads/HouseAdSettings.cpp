#include "platform/ads/HouseAdSettings.h"

#include "engine/assets/Fields.h"

namespace platform {

using namespace engine;

void AdTiming::Describe(Fields& fields) {
    fields.Required("length", length);
    fields("closableAfter", closableAfter);
}

void AdTiming::Validate() const {
    Require(length > 0, "length", "a time above 0");
    Require(closableAfter <= length, "closableAfter", "no more than the length");
}

void HouseAdSettings::Describe(Fields& fields) {
    fields.Required("appKey", appKey);
    fields.Required("answerTimeout", answerTimeout);
    fields.Required("creatives", creatives);
    fields.Required("interstitial", interstitial);
    fields.Required("rewarded", rewarded);
    fields.Required("fullScreenView", fullScreenView);
    fields.Required("bannerView", bannerView);
}

void HouseAdSettings::Validate() const {
    Require(!creatives.empty(), "creatives", "at least one");
    Require(answerTimeout > 0, "answerTimeout", "a time above 0");
}

} // namespace platform
