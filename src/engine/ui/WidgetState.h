#pragma once

#include "engine/ui/Widget.h"

#include <functional>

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
};

/// Visits the active widgets of a tree back to front; `state` is its root's. What the visitor changes is handed down.
void VisitWidgets(const SceneObject& root, WidgetState state, const std::function<void(Widget&, WidgetState&)>& visit);

} // namespace engine
