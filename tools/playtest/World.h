#pragma once

#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/models/DetectionCameraModel.h"
#include "game/models/HidingBotModel.h"
#include "game/models/HunterModel.h"
#include "game/models/PlayerModel.h"
#include "playtest/Session.h"

namespace playtest {

using Places = std::vector<Vector3>;

/// What is on the level now, read from the game's own registries. What is not there is null or empty.
class World {
public:
    /// Throws for a scene that was started alone.
    explicit World(const Session& session);

    EGameState State() const;
    bool IsSeeking() const {
        return State() == EGameState::PreparingForSeekMode || State() == EGameState::PlayingSeekMode;
    }
    /// The name of the segment's template.
    std::string Segment() const;

    IPlayerModel* Player() const;
    IHunterModel* Hunter() const;
    std::vector<IHidingBotModel*> Bots() const;
    /// Whoever the joystick moves.
    SceneObject* Steered() const;
    /// The hunter's first.
    std::vector<const DetectionCameraInfo*> Cameras() const;

    /// Those that have not been thrown away.
    Places Items() const;
    /// Those that still lie on the floor.
    Places Keys() const;
    Places Coins() const;
    Places Decoys() const;
    std::optional<Vector3> Zone() const;

    template <class T>
    T& Get() const {
        return _session.Resolve<T>();
    }

private:
    SceneObject* LevelRoot() const;

    const Session& _session;
};

} // namespace playtest
