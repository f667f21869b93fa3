#include "game/settings/CustomizationDatabase.h"

#include "engine/assets/Fields.h"

namespace game {

void CustomizationItem::Describe(Fields& fields) {
    fields.Required("CostumeData", costumeData);
    fields("Price", price);
    fields("Icon", icon);
}

void CustomizationItem::Validate() const {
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
    fields.Required("showOfferEveryNLevel", _showOfferEveryNLevel);
    fields("freeChestAfterWinLastSegment", _freeChestAfterWinLastSegment);
    fields.Required("customizationItemsOrvik", _customizationItemsOrvik);
}

void CustomizationDatabase::Validate() const {
    Require(_showOfferEveryNLevel >= 1, "showOfferEveryNLevel", "at least 1");
    Require(!_customizationItemsOrvik.empty(), "customizationItemsOrvik", "at least one costume");
}

} // namespace game
