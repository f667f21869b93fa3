/*
 * Ties a level's lists and parts to their names in the data, and hands carried objects back to the
 * level above them.
 */
#include "game/views/LevelView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<LevelView> kDataTypes;
}

void LevelView::Describe(Fields& fields) {
    fields("menuCameraTarget", _menuCameraTarget);
    fields("levelColliders", _contents.levelColliders);
    fields("levelNavMeshSurface", _levelNavMeshSurface);
    fields("playerSpawningPoints", _contents.playerSpawningPoints);
    fields("playerWaitingPoints", _contents.playerWaitingPoints);
    fields("bonusReceiverZoneView", _bonusReceiverZoneView);
    fields("botBotSpawningPoints", _contents.botBotSpawningPoints);
    fields("hunterSpawnPoints", _contents.hunterSpawnPoints);
    fields("cameraPositionViews", _contents.cameraPositionViews);
    fields("staticDetectingCamerasPoints", _contents.staticDetectingCamerasPoints);
    fields("decoysSpawnPoints", _contents.decoysSpawnPoints);
    fields("keysSpawnPoints", _contents.keysSpawnPoints);
    fields("coinsSpawnPoints", _contents.coinsSpawnPoints);
    fields("nonSpawnableZones", _contents.nonSpawnableZones);
}

// The level is looked for among the object's parents, so call this while it still hangs somewhere
// below one. An item in the heron's hand finds it through the heron. With no level above, the
// object is left without a parent.
void DetachToLevel(SceneObject& object) {
    const LevelView* level = object.GetComponentInParents<LevelView>();
    object.SetParent(level ? &level->RootObject() : nullptr);
}

} // namespace game
