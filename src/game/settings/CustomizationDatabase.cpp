#include "game/settings/CustomizationDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

#include <set>

namespace game {

void CustomizationItem::Describe(Fields& fields) {
    fields.Required("CostumeData", costumeData);
    fields("Price", price, limits::kCoins);
    fields("Icon", icon);
}

void CustomizationItem::Validate() const {
    // The record is the saved one, whose reader knows no bounds.
    Require(costumeData.id >= 0, "CostumeData.ID", "0 or more");
    Require(limits::kCount.Admits(costumeData.maxOpeningSteps), "CostumeData.MaxOpeningSteps",
            limits::kCount.Describe());
    Require(costumeData.currentOpeningNonRewardedStep >= 0 &&
                costumeData.currentOpeningNonRewardedStep <= costumeData.maxOpeningSteps,
            "CostumeData.CurrentOpeningNonRewardedStep", "a step from 0 to MaxOpeningSteps");
    // A wrong path should stop the start, not the day that the hat is first worn.
    if (!costumeData.hatObject.empty())
        LoadTemplate(costumeData.hatObject);
}

const CustomizationItem* ICustomizationDatabase::FindItem(int id) const {
    const auto items = CustomizationItems().find(EPlayerType::Main);
    if (items == CustomizationItems().end())
        return nullptr;
    const auto item = std::ranges::find(items->second, id, [](const auto& each) { return each.costumeData.id; });
    return item == items->second.end() ? nullptr : &*item;
}

void CustomizationDatabase::Describe(Fields& fields) {
    fields.Required("showOfferEveryNLevel", _showOfferEveryNLevel, NumberRange::AtLeast(1).UpTo(1000));
    fields("freeChestAfterWinLastSegment", _freeChestAfterWinLastSegment);
    fields.Required("customizationItemsOrvik", _customizationItemsOrvik);
}

void CustomizationDatabase::Validate() const {
    Require(!_customizationItemsOrvik.empty(), "customizationItemsOrvik", "at least one costume");
    // A repeated id would be a second card that nothing can buy: lookups find the first.
    std::set<int> ids;
    for (const CustomizationItem& item : _customizationItemsOrvik)
        Require(ids.insert(item.costumeData.id).second, "customizationItemsOrvik",
                fmt::format("every ID once, but {} is repeated", item.costumeData.id));
}

} // namespace game
