#pragma once

#include "engine/scene/Layers.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

class DisguisingItemView;

/// One row of an item table.
template <class EType>
struct ADisguisedItemVariableVo {
    EType type{};
    Ref<DisguisingItemView> disguisedObject;

    std::int16_t Id() const { return static_cast<std::int16_t>(type); }
    void Describe(auto& fields) {
        fields.Required("type", type);
        fields.Required("disguisedObject", disguisedObject);
    }
};

using DisguisedItemVariableDefaultVo = ADisguisedItemVariableVo<EDisguisingDefaultType>;
using DisguisedItemVariableCampingVo = ADisguisedItemVariableVo<EDisguisingCampingType>;

/// An item's template, with the id that tells it from the other items of its level.
struct DisguiseItem {
    Ref<DisguisingItemView> prefab;
    std::int16_t id = 0;
};

/// The items that characters disguise themselves as, and how they are spread over a level. Distances are metres.
class IDisguisingSettingDatabase {
public:
    virtual ~IDisguisingSettingDatabase() = default;
    virtual int CountOrdinaryItemsOnLevel() const = 0;
    virtual float MinObjectsDistance() const = 0;
    virtual float MinObjectDistanceFromWalls() const = 0;
    virtual LayerMask NonDisguisedZoneLayer() const = 0;
    virtual int CountOrdinaryItemsOnLevelSeekMode() const = 0;
    virtual Ref<SceneObject> GetRandomDisguizedObjectByLevel(ELevelType levelType) const = 0;
    virtual DisguiseItem GetRandomDisguizedObjectForCharacterByLevel(ELevelType levelType) const = 0;
    /// In the table's order. Rows that share an id all give the first one's template.
    virtual std::vector<DisguiseItem> ItemsOf(ELevelType levelType) const = 0;
};

class DisguisingSettingDatabase final : public IDisguisingSettingDatabase {
public:
    int CountOrdinaryItemsOnLevel() const override { return _countOrdinaryItemsOnLevel; }
    float MinObjectsDistance() const override { return _minObjectDistance; }
    float MinObjectDistanceFromWalls() const override { return _minObjectDistanceFromWalls; }
    LayerMask NonDisguisedZoneLayer() const override { return _nonDisguisedZoneLayer; }
    int CountOrdinaryItemsOnLevelSeekMode() const override { return _countOrdinaryItemsOnLevelSeekMode; }
    Ref<SceneObject> GetRandomDisguizedObjectByLevel(ELevelType levelType) const override;
    DisguiseItem GetRandomDisguizedObjectForCharacterByLevel(ELevelType levelType) const override;
    std::vector<DisguiseItem> ItemsOf(ELevelType levelType) const override;

    void Describe(Fields& fields);
    void Validate() const;

private:
    int _countOrdinaryItemsOnLevel = 0;
    float _minObjectDistance = 0;
    float _minObjectDistanceFromWalls = 0;
    LayerMask _nonDisguisedZoneLayer;
    int _countOrdinaryItemsOnLevelSeekMode = 0;
    std::vector<DisguisedItemVariableDefaultVo> _ordinaryItemPrefabs;
    std::vector<DisguisedItemVariableCampingVo> _campingItemPrefabs;
};

} // namespace game
