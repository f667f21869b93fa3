#pragma once

#include "game/settings/DisguisingSettingDatabase.h"
#include "game/views/ViewFacets.h"
#include "play/Prelude.h"

namespace play {

/// Draws an item that nobody wears yet and notes its id in `occupied`. It repeats one only when none is left.
DisguiseItem DrawUnusedDisguise(const IDisguisingSettingDatabase& settings, ELevelType levelType,
                                std::vector<std::int16_t>& occupied);

/// Turns a character into that item.
void PutOnDisguise(IDisguisingModel& model, IDisguisingView& view, const DisguiseItem& item, bool withOutline);

} // namespace play
