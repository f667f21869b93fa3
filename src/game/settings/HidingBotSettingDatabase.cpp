/*
 * Keeps the playable characters in one list that can be searched by type or indexed by position.
 * Lookups by type go through SettingOf, while those by index use the list directly. Validate ties
 * the two together by fixing the list's order, so a position and a type lead to the same
 * character.
 */
#include "game/settings/HidingBotSettingDatabase.h"

#include "engine/assets/Fields.h"
#include "engine/localization/Localization.h"
#include "game/settings/Limits.h"
#include "game/views/CharacterSubview.h"
#include "game/views/HidingBotView.h"

namespace game {

namespace {

const HidingBotSetting& SettingOf(const std::vector<HidingBotSetting>& settings, ECharacterType type) {
    const auto found = std::ranges::find(settings, type, &HidingBotSetting::Type);
    // The throw leaves the conditional an lvalue, so the caller gets a reference into the list and
    // not to a temporary. It holds only while the list is unchanged.
    return found != settings.end() ? *found : throw Error("No character is listed for {}", EnumName(type));
}

} // namespace

void HidingBotSetting::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Type", Type);
    fields.Required("HidingBotSubviewPrefab", HidingBotSubviewPrefab);
    fields.Required("RescueCountForOpeningCat", RescueCountForOpeningCat, limits::kCount);
}

std::string HidingBotSettingDatabase::GetBotName(ECharacterType type) const {
    // Name is translated on each call, so the stored term stays independent of the language.
    return Translate(SettingOf(_subViews, type).Name);
}

int HidingBotSettingDatabase::GetRescueCountByType(ECharacterType type) const {
    return SettingOf(_subViews, type).RescueCountForOpeningCat;
}

Ref<CharacterSubview> HidingBotSettingDatabase::GetSubviewByIndex(int index) const {
    // An index outside the list makes at() throw std::out_of_range.
    return _subViews.at(index).HidingBotSubviewPrefab;
}

Ref<CharacterSubview> HidingBotSettingDatabase::GetSubviewByType(ECharacterType type) const {
    return SettingOf(_subViews, type).HidingBotSubviewPrefab;
}

// Unlike the overload for characters, which throws for an unlisted type, this one logs and returns
// null for any player type but Main, so callers must be ready for null.
Ref<CharacterSubview> HidingBotSettingDatabase::GetSubviewByType(EPlayerType type) const {
    if (type == EPlayerType::Main)
        return GetSubviewByType(ECharacterType::Orvik);
    LogError("GetSubviewByType error with type: {}", EnumName(type));
    return nullptr;
}

ECharacterType HidingBotSettingDatabase::GetSubviewTypeByIndex(int index) const {
    return _subViews.at(index).Type;
}

void HidingBotSettingDatabase::Describe(Fields& fields) {
    fields.Required("viewPrefab", _viewPrefab);
    fields.Required("closedMaterial", _closedMaterial);
    fields.Required("minDistanceFromHunterForMove", _minDistanceFromHunterForMove, limits::kDistance);
    fields.Required("lookingForHunterCooldown", _lookingForHunterCooldown, limits::kTime);
    fields.Required("nonWalkableLayers", _nonWalkableLayers);
    fields.Required("subViews", _subViews);
}

// The comparison covers length and order, so a missing, repeated or swapped character fails.
void HidingBotSettingDatabase::Validate() const {
    // A saved character is both a type and a place in the carousel.
    Require(std::ranges::equal(_subViews, EnumValues<ECharacterType>(), {}, &HidingBotSetting::Type), "subViews",
            "every character once, in the order of ECharacterType");
}

} // namespace game
