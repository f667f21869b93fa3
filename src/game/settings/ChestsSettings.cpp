#include "game/settings/ChestsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

void ChestsSettings::Describe(Fields& fields) {
    fields.Required("moneyRewardChance", _moneyRewardChance);
    fields.Required("minMaxMoneyReward", _minMaxMoneyReward);
    fields.Required("moneyRewardIcon", _moneyRewardIcon);
    fields.Required("keysCountForOpeningChest", _keysCountForOpeningChest);
}

void ChestsSettings::Validate() const {
    Require(_keysCountForOpeningChest > 0, "keysCountForOpeningChest", "more than 0");
    Require(_minMaxMoneyReward.x >= 0 && _minMaxMoneyReward.x <= _minMaxMoneyReward.y, "minMaxMoneyReward",
            "a rising range from 0 or more");
}

} // namespace game
