#include "ui/chests/ChestRandomizeService.h"

#include "framework/utilities/RandomProvider.h"
#include "game/saves/CustomizationState.h"
#include "game/settings/ChestsSettings.h"

namespace ui {

namespace {

/// The highest percent roll that reaches a place in the list: 100 for the first, and falling steeply.
int WeightOf(int position, int count) {
    const float along = static_cast<float>(position) / static_cast<float>(count);
    const float drop = 99 * along; // Rounded by itself: fused with the next line, it would shift some weights.
    return static_cast<int>(100 - drop) / (position + 1);
}

} // namespace

CostumeData ChestRandomizeService::OpenChest(bool forceDropCostume) {
    const int roll = _randomProvider.Percent();
    std::vector<CostumeData> candidates = _customizationState.CostumesDogDatas().at(EPlayerType::Main);
    std::erase_if(candidates, std::mem_fn(&CostumeData::IsOpened));
    if (candidates.empty() || (roll < _chestsDatabase.MoneyRewardChance() && !forceDropCostume))
        return {};
    return GetNextCostumePart(std::move(candidates));
}

CostumeData ChestRandomizeService::GetNextCostumePart(std::vector<CostumeData> candidates) {
    CostumeData chosen = _customizationState.NextCostume();
    if (chosen.IsOpened())
        chosen = RandomizeCostume(std::move(candidates));
    _customizationState.ChangeNextCostume(chosen.id);
    return chosen;
}

CostumeData ChestRandomizeService::RandomizeCostume(std::vector<CostumeData> candidates) {
    std::ranges::sort(candidates, {}, &CostumeData::id);
    const int roll = _randomProvider.Percent();
    const auto count = static_cast<int>(candidates.size());
    int position = count - 1;
    while (WeightOf(position, count) < roll)
        --position;
    return candidates[position];
}

} // namespace ui
