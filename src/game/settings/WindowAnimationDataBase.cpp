/*
 * Names the two window times for the data, both optional and in seconds; 0 is allowed.
 */
#include "game/settings/WindowAnimationDataBase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

void WindowAnimationDataBase::Describe(Fields& fields) {
    fields("showDuration", _showDuration, limits::kWait);
    fields("hideDuration", _hideDuration, limits::kWait);
}

} // namespace game
