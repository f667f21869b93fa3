#include "game/settings/WindowAnimationDataBase.h"

#include "engine/assets/Fields.h"

namespace game {

void WindowAnimationDataBase::Describe(Fields& fields) {
    fields("showDuration", _showDuration);
    fields("hideDuration", _hideDuration);
}

} // namespace game
