/*
 * Keeps two tables of disguises, one for camping levels and one for the rest, and turns the chosen
 * one into a plain list of templates with ids. The random getters build on that list: one picks an
 * item from it, the other returns the scene object behind such a pick. Validate keeps both tables
 * filled, so a pick has something to choose from.
 */
#include "game/settings/DisguisingSettingDatabase.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/settings/Limits.h"
#include "game/views/DisguisingItemView.h"

namespace game {

namespace {

template <class Row>
DisguiseItem ItemWithId(const std::vector<Row>& table, std::int16_t id) {
    const auto row = std::ranges::find(table, id, &Row::Id);
    if (row == table.end())
        throw Error("DisguisingSettingDatabase Doesn't exist settings for disguisingType {}", id);
    return {row->disguisedObject, id};
}

template <class Row>
std::vector<DisguiseItem> Items(const std::vector<Row>& table) {
    std::vector<DisguiseItem> items;
    items.reserve(table.size());
    // Each row is looked up again by its id instead of using its own template. With ids 4, 7, 4
    // the result still has three items, but the third carries the first row's template, so an id
    // stands for one template throughout.
    for (const Row& row : table)
        items.push_back(ItemWithId(table, row.Id()));
    return items;
}

} // namespace

std::vector<DisguiseItem> DisguisingSettingDatabase::ItemsOf(ELevelType levelType) const {
    // Every level type other than Camping takes its items from the ordinary table.
    return levelType == ELevelType::Camping ? Items(_campingItemPrefabs) : Items(_ordinaryItemPrefabs);
}

DisguiseItem DisguisingSettingDatabase::GetRandomDisguizedObjectForCharacterByLevel(ELevelType levelType) const {
    const std::vector<DisguiseItem> items = ItemsOf(levelType);
    return Random().Pick(items);
}

Ref<SceneObject> DisguisingSettingDatabase::GetRandomDisguizedObjectByLevel(ELevelType levelType) const {
    return GetRandomDisguizedObjectForCharacterByLevel(levelType).prefab->Owner();
}

void DisguisingSettingDatabase::Describe(Fields& fields) {
    fields.Required("countOrdinaryItemsOnLevel", _countOrdinaryItemsOnLevel, limits::kCount);
    fields.Required("minObjectDistance", _minObjectDistance, NumberRange::AtLeast(0).UpTo(200));
    fields.Required("minObjectDistanceFromWalls", _minObjectDistanceFromWalls, NumberRange::AtLeast(0).UpTo(200));
    fields.Required("nonDisguisedZoneLayer", _nonDisguisedZoneLayer);
    fields.Required("countOrdinaryItemsOnLevelSeekMode", _countOrdinaryItemsOnLevelSeekMode, limits::kCount);
    fields.Required("ordinaryItemPrefabs", _ordinaryItemPrefabs);
    fields.Required("campingItemPrefabs", _campingItemPrefabs);
}

void DisguisingSettingDatabase::Validate() const {
    Require(!_ordinaryItemPrefabs.empty(), "ordinaryItemPrefabs", "at least one item");
    Require(!_campingItemPrefabs.empty(), "campingItemPrefabs", "at least one item");
}

} // namespace game
