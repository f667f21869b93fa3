/*
 * Lets a control be used only if its own flag, its running state and the enabled canvas groups
 * from its own object up to the root allow it.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable);
}

bool Control::IsUsable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->Interactable())
            return false;
    return IsRunning() && _interactable && !Owner().IsDoomed();
}

} // namespace engine
