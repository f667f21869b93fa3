#pragma once

#include "game/saves/CostumeData.h"
#include "ui/Prelude.h"

namespace framework {
class IRandomProvider;
}

namespace game {
class IChestsSettings;
class ICustomizationState;
} // namespace game

namespace ui {

/// Decides what a chest gives. Chests feed one costume until it is open, and only then draw another.
class IChestRandomizeService {
public:
    virtual ~IChestRandomizeService() = default;
    /// The costume that is to gain a step, as it is before it; one with id 0 stands for coins. The caller gives both.
    virtual CostumeData OpenChest(bool forceDropCostume) = 0;
};

class ChestRandomizeService final : public IChestRandomizeService {
public:
    ChestRandomizeService(IRandomProvider& randomProvider, const IChestsSettings& chestsDatabase,
                          ICustomizationState& customizationState)
        : _randomProvider(randomProvider), _chestsDatabase(chestsDatabase), _customizationState(customizationState) {}

    CostumeData OpenChest(bool forceDropCostume) override;

private:
    CostumeData GetNextCostumePart(std::vector<CostumeData> candidates);
    CostumeData RandomizeCostume(std::vector<CostumeData> candidates);

    IRandomProvider& _randomProvider;
    const IChestsSettings& _chestsDatabase;
    ICustomizationState& _customizationState;
};

} // namespace ui
