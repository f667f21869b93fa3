/*
 * Reads the chest settings from the assets; each field is required and, except for the icon,
 * checked against a range.
 */
#include "game/settings/ChestsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/settings/Limits.h"

namespace game {

void ChestsSettings::Describe(Fields& fields) {
    fields.Required("moneyRewardChance", _moneyRewardChance, limits::kPercent);
    fields.Required("minMaxMoneyReward", _minMaxMoneyReward, limits::kCoins);
    fields.Required("moneyRewardIcon", _moneyRewardIcon);
    // Starts at 1, so a chest cannot be free.
    fields.Required("keysCountForOpeningChest", _keysCountForOpeningChest, NumberRange::AtLeast(1).UpTo(1000));
}

} // namespace game
