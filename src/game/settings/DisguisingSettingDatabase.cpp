#include "game/settings/DisguisingSettingDatabase.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/views/DisguisingItemView.h"

namespace game {

std::vector<DisguiseItem> DisguisingSettingDatabase::ItemsOf(ELevelType levelType) const {
    const auto list = []<class Row>(const std::vector<Row>& table) {
        std::vector<DisguiseItem> items;
        for (const Row& row : table)
            items.push_back({std::ranges::find(table, row.type, &Row::type)->disguisedObject, row.Id()});
        return items;
    };
    return levelType == ELevelType::Camping ? list(_campingItemPrefabs) : list(_ordinaryItemPrefabs);
}

DisguiseItem DisguisingSettingDatabase::GetRandomDisguizedObjectForCharacterByLevel(ELevelType levelType) const {
    const std::vector<DisguiseItem> items = ItemsOf(levelType);
    return Random().Pick(items);
}

Ref<SceneObject> DisguisingSettingDatabase::GetRandomDisguizedObjectByLevel(ELevelType levelType) const {
    return GetRandomDisguizedObjectForCharacterByLevel(levelType).prefab->Owner();
}

void DisguisingSettingDatabase::Describe(Fields& fields) {
    fields.Required("countOrdinaryItemsOnLevel", _countOrdinaryItemsOnLevel);
    fields.Required("minObjectDistance", _minObjectDistance);
    fields.Required("minObjectDistanceFromWalls", _minObjectDistanceFromWalls);
    fields.Required("nonDisguisedZoneLayer", _nonDisguisedZoneLayer);
    fields.Required("countOrdinaryItemsOnLevelSeekMode", _countOrdinaryItemsOnLevelSeekMode);
    fields.Required("ordinaryItemPrefabs", _ordinaryItemPrefabs);
    fields.Required("campingItemPrefabs", _campingItemPrefabs);
}

void DisguisingSettingDatabase::Validate() const {
    Require(!_ordinaryItemPrefabs.empty(), "ordinaryItemPrefabs", "at least one item");
    Require(!_campingItemPrefabs.empty(), "campingItemPrefabs", "at least one item");
    Require(_countOrdinaryItemsOnLevelSeekMode >= 0, "countOrdinaryItemsOnLevelSeekMode", "0 or more");
}

} // namespace game
