#include "engine/ui/WidgetState.h"

namespace engine {

void VisitWidgets(const SceneObject& root, WidgetState state, const std::function<void(Widget&, WidgetState&)>& visit) {
    if (Widget* widget = root.GetComponent<Widget>()) {
        for (const WidgetPart* part : widget->Parts())
            if (part->IsRunning())
                part->Affect(state);
        visit(*widget, state);
    }
    for (const SceneObject* child : root.Children()) {
        if (!child->IsActive())
            continue;
        WidgetState inherited = state;
        inherited.matrix *= ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        VisitWidgets(*child, inherited, visit);
    }
}

} // namespace engine
