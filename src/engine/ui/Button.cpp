/*
 * Picks a button's look from its control state and tints whatever tint the widget state already
 * carries.
 */
#include "engine/ui/Button.h"

#include "engine/ui/WidgetState.h"

namespace engine {
namespace {

const DataTypes<Button> kDataTypes;

constexpr Color kPressedTint = Color::Hex(0xEDEDED);
constexpr Color kDisabledTint = Color::Hex(0xDDD9E6);

} // namespace

void Button::Affect(WidgetState& state) const {
    // Disabled is tested first, so it wins over a finger still held inside.
    state.look = !Interactable() ? ELook::Disabled : IsHeldInside() ? ELook::Pressed : ELook::Normal;
    if (state.look != ELook::Normal)
        state.tint = state.tint * (state.look == ELook::Pressed ? kPressedTint : kDisabledTint);
}

} // namespace engine
