/*
 * Reads a list of pickup templates and finds one by asking each for its own kind.
 */
#include "game/settings/CollectablesDatabase.h"

#include "engine/assets/Fields.h"
#include "game/views/CoinView.h"

namespace game {

Ref<ACollectableView> CollectablesDatabase::GetViewByType(ECollectableType type) const {
    // The first match wins, so a later template of the same kind is never returned.
    for (const Ref<ACollectableView>& view : _collectableViews)
        if (view->Type() == type)
            return view;
    LogError("Failed to Get View By Type {}", EnumName(type));
    return nullptr;
}

void CollectablesDatabase::Describe(Fields& fields) {
    fields.Required("collectableViews", _collectableViews);
}

} // namespace game
