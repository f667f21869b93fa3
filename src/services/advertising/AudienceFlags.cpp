/*
 * Turns the child or adult audience into the key and value pairs that the mediation expects, one
 * table entry for each flag.
 */
#include "services/advertising/AudienceFlags.h"

namespace services {
namespace {

struct Flag {
    const char* key;
    const char* child = "true";
    const char* adult = "false";

    void Write(platform::IAdMediation& mediation, EAudience audience) const {
        mediation.SetMetaData(key, audience == EAudience::Children ? child : adult);
    }
};

// An entry with only a key writes "true" for a child and "false" for an adult; one that lists its
// own values, such as "1" and "0", writes those instead.
constexpr Flag kChildDirectedFlags[] = {
    {"is_child_directed"},      {"NetworkA_TFCD"},  {"NetworkB_COPPA"},           {"NetworkC_AgeRestrictedUser"},
    {"NetworkD_AgeRestricted"}, {"NetworkE_coppa"}, {"NetworkF_COPPA", "1", "0"}, {"NetworkG_coppa"},
};
constexpr Flag kContentFilter{"NetworkA_MaxContentRating", "MAX_AD_CONTENT_RATING_PG", "MAX_AD_CONTENT_RATING_MA"};
// Must stay within kMaxChildrenAge, so that the segment agrees with the flags.
constexpr int kChildrenSegmentAge = 12;

} // namespace

void WriteAudienceFlags(platform::IAdMediation& mediation, EAudience audience) {
    for (const Flag& flag : kChildDirectedFlags)
        flag.Write(mediation, audience);
}

void WriteContentFilter(platform::IAdMediation& mediation, EAudience audience) {
    kContentFilter.Write(mediation, audience);
}

void SetChildrenSegment(platform::IAdMediation& mediation) {
    mediation.SetSegment({"children", kChildrenSegmentAge});
}

} // namespace services
