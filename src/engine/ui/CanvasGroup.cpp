/*
 * Narrows the state of its widgets: alpha multiplies, so 0.5 on a tint already at 0.5 gives 0.25,
 * and the two switches can turn off but not back on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/ui/WidgetState.h"

namespace engine {

const DataTypes<CanvasGroup> kDataTypes;

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha, limits::kFraction);
    fields("interactable", _interactable);
    fields("touchable", _touchable);
}

void CanvasGroup::Affect(WidgetState& state) const {
    state.tint.a *= _alpha;
    state.interactable &= _interactable;
    state.touchable &= _touchable;
}

} // namespace engine
