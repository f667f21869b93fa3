#include "game/settings/PlayerSettingsDatabase.h"

#include "engine/assets/Fields.h"

namespace game {

void PlayerSettingsDatabase::Describe(Fields& fields) {
    fields.Required("normalSpeed", _normalSpeed);
    fields.Required("disguisingSpeed", _disguisingSpeed);
}

void PlayerSettingsDatabase::Validate() const {
    Require(_normalSpeed > 0, "normalSpeed", "more than 0");
    Require(_disguisingSpeed > 0, "disguisingSpeed", "more than 0");
}

} // namespace game
