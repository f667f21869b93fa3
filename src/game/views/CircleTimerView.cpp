/*
 * Binds the timer's image, which must be present because its accessor dereferences it unchecked.
 */
#include "game/views/CircleTimerView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CircleTimerView> kDataTypes;
}

void CircleTimerView::Describe(Fields& fields) {
    fields.Required("timerImage", _timerImage);
}

} // namespace game
