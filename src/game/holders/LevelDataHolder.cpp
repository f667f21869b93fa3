/*
 * Finds the level's root object through the stored model, and throws while none is set.
 */
#include "game/holders/LevelDataHolder.h"

#include "game/models/LevelModel.h"
#include "game/views/LevelView.h"

namespace game {

SceneObject& LevelDataHolder::LevelRoot() const {
    if (!_levelModel)
        throw Error("No level has been spawned");
    return _levelModel->GetLevelView()->RootObject();
}

} // namespace game
