#pragma once

#include "engine/assets/MinMax.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

/// What a chest costs and what it gives.
class IChestsSettings {
public:
    virtual ~IChestsSettings() = default;
    /// How many chests in a hundred give coins rather than a piece of a costume.
    virtual int MoneyRewardChance() const = 0;
    /// The upper end is left out.
    virtual Vector2Int MinMaxMoneyReward() const = 0;
    virtual const std::shared_ptr<const Sprite>& MoneyRewardIcon() const = 0;
    virtual int KeysCountForOpeningChest() const = 0;
};

class ChestsSettings final : public IChestsSettings {
public:
    int MoneyRewardChance() const override { return _moneyRewardChance; }
    Vector2Int MinMaxMoneyReward() const override { return _minMaxMoneyReward; }
    const std::shared_ptr<const Sprite>& MoneyRewardIcon() const override { return _moneyRewardIcon; }
    int KeysCountForOpeningChest() const override { return _keysCountForOpeningChest; }

    void Describe(Fields& fields);

private:
    int _moneyRewardChance = 0;
    MinMax<Vector2Int> _minMaxMoneyReward;
    std::shared_ptr<const Sprite> _moneyRewardIcon;
    int _keysCountForOpeningChest = 0;
};

} // namespace game
