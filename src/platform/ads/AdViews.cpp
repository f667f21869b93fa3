/*
 * Binds the ad widgets to their asset fields and fills them in. Present puts a creative on a card,
 * and a full-screen ad is also given a new Progress each frame by HouseAdNetwork. The banner
 * reserves its height at the bottom of the screen while it is enabled.
 */
#include "platform/ads/AdViews.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/Widgets.h"

namespace platform {

using namespace engine;

namespace {

const DataTypes<Ad, AdBanner> kDataTypes;

} // namespace

void AdCreative::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("pitch", pitch);
    fields.Required("cover", cover);
    fields.Required("color", color, engine::limits::kFraction);
    fields.Required("storeURL", storeURL);
}

void AdCard::Describe(Fields& fields) {
    fields.Required("backdrop", _backdrop);
    fields.Required("cover", _cover);
    fields.Required("name", _name);
    fields.Required("pitch", _pitch);
    fields.Required("visit", _visit);
}

void AdCard::Present(const AdCreative& creative) {
    _backdrop->SetColor(creative.color);
    _cover->SetSprite(creative.cover);
    _name->SetText(creative.name);
    _pitch->SetTerm(creative.pitch);
}

void AdBanner::Describe(Fields& fields) {
    AdCard::Describe(fields);
    fields.Required("strip", _strip);
}

void AdBanner::OnEnable() {
    // The height is read only on enabling, so a strip resized later keeps its old inset until it
    // is enabled again.
    Use<Widgets>().SetBottomInset(_strip->Size().y);
}

void AdBanner::OnDisable() {
    Use<Widgets>().SetBottomInset(0);
}

void Ad::Describe(Fields& fields) {
    AdCard::Describe(fields);
    fields.Required("close", _close);
    fields.Required("countdown", _countdown);
    fields.Required("seconds", _seconds);
    fields.Required("ring", _ring);
    fields.Required("rewardPending", _rewardPending);
    fields.Required("rewardEarned", _rewardEarned);
}

void Ad::ShowProgress(const Progress& progress) {
    // Counting and closable are separate: with a closableAfter shorter than the length, the close
    // button appears while the countdown still runs.
    const bool counting = progress.secondsLeft > 0;
    _close->Owner().SetActive(progress.closable);
    _countdown->SetActive(counting);
    // Rounded up, so 0.2 s left still reads 1, and 0 comes only as the countdown is hidden.
    _seconds->SetText(static_cast<int>(std::ceil(progress.secondsLeft)));
    _ring->SetFillAmount(progress.share);
    // A rewarded spot shows exactly one of these two, an interstitial neither.
    _rewardPending->SetActive(progress.rewards && counting);
    _rewardEarned->SetActive(progress.rewards && !counting);
}

} // namespace platform
