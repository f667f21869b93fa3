/*
 * Picks an item whose id is not yet in the caller's list, and dresses a character in an item
 * through its view and model.
 */
#include "play/waiting/Disguises.h"

#include "engine/core/Random.h"

namespace play {

DisguiseItem DrawUnusedDisguise(const IDisguisingSettingDatabase& settings, ELevelType levelType,
                                std::vector<std::int16_t>& occupied) {
    std::vector<DisguiseItem> unused = settings.ItemsOf(levelType);
    std::erase_if(unused, [&](const DisguiseItem& item) { return std::ranges::count(occupied, item.id) > 0; });
    // The repeated item's id is not added, so the list gains no duplicate.
    if (unused.empty())
        return settings.GetRandomDisguizedObjectForCharacterByLevel(levelType);
    DisguiseItem item = Random().Pick(unused);
    occupied.push_back(item.id);
    return item;
}

void PutOnDisguise(IDisguisingModel& model, IDisguisingView& view, const DisguiseItem& item, bool withOutline) {
    view.ConfigureDisguising(item.prefab, withOutline);
    // The view subscribes before the flag is set, so it is listening when the change comes.
    view.SubscribeOnDisguising(model);
    model.IsDisguised().SetValue(true);
}

} // namespace play
