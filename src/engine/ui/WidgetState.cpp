/*
 * Gathers what a widget inherits by letting the running parts of each widget above it, and then
 * its own, change the state.
 */
#include "engine/ui/WidgetState.h"

namespace engine {

void ApplyParts(const Widget& widget, WidgetState& state) {
    for (const WidgetPart* part : widget.Parts())
        if (part->IsRunning())
            part->Affect(state);
}

WidgetState StateOf(const SceneObject& object, const SceneObject& root) {
    // The recursion climbs first, so that parts apply from the root downwards, as in VisitWidgets.
    WidgetState state = &object == &root || !object.Parent() ? WidgetState{} : StateOf(*object.Parent(), root);
    if (const Widget* widget = object.GetComponent<Widget>())
        ApplyParts(*widget, state);
    return state;
}

} // namespace engine
