#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// How the button that a widget belongs to stands.
enum class ELook { Normal, Pressed, Disabled };

/// What a widget inherits from those above it.
struct WidgetState {
    Matrix4 matrix{1}; ///< For drawing alone: it also holds motions, which touches take no notice of.
    Color tint = kWhite;
    std::optional<Rect> clip; ///< In screen pixels.
    ELook look = ELook::Normal;
    bool interactable = true;
    bool touchable = true;
    /// A part above changes the tint by itself as time passes, as a Motion that blinks or slides in does, so whether
    /// the widget shows may change from one frame to the next with nothing set.
    bool fading = false;
};

/// Lets the running parts of a widget change what it and those below it inherit.
void ApplyParts(const Widget& widget, WidgetState& state);

/// What a walk from `root` hands an object below it, but for the matrix, found without walking the rest of the tree.
WidgetState StateOf(const SceneObject& object, const SceneObject& root);

/// Visits the active widgets of a tree back to front, as `visit(Widget&, WidgetState&)`; `state` is its root's. What
/// the visitor changes is handed down.
template <class Visit>
void VisitWidgets(const SceneObject& root, WidgetState state, Visit&& visit) {
    if (Widget* widget = root.GetComponent<Widget>()) {
        ApplyParts(*widget, state);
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
