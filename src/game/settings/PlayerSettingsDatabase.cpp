/*
 * Names the two walking speeds for the data, both required and both held to kSpeed: above 0 and up
 * to 50.
 */
#include "game/settings/PlayerSettingsDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

void PlayerSettingsDatabase::Describe(Fields& fields) {
    fields.Required("normalSpeed", _normalSpeed, limits::kSpeed);
    fields.Required("disguisingSpeed", _disguisingSpeed, limits::kSpeed);
}

} // namespace game
