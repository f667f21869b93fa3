/*
 * Gives the rest of the game one place to ask about the current level. The model stores nothing
 * but the level's view and forwards each question to it, so the answers change as soon as another
 * view is configured. Configure must come before any of them, since they all dereference the view.
 */
#pragma once

#include "game/views/LevelView.h"

namespace game {

/// The segment that is being played.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;
    virtual const Ref<ILevelView>& GetLevelView() const = 0;
    /// Logs a warning and gives none if the level has no camera for that state.
    virtual Ref<VirtualCamera> GetCameraForGameProcessState(EGameState gameState) const = 0;

    // These shortcuts are not virtual and rest on GetLevelView alone, so another implementation
    // gets them for free.
    const auto& RoomsColliders() const { return GetLevelView()->RoomColliders(); }
    const LevelPoints& PlayerWaitingPoints() const { return GetLevelView()->PlayerWaitingPoints(); }
    const LevelPoints& PlayerSpawnPoints() const { return GetLevelView()->PlayerSpawnPoints(); }
    const auto& GetBonusReceiverZoneView() const { return GetLevelView()->GetBonusReceiverZoneView(); }
    const LevelPoints& HidingBotSpawnPoints() const { return GetLevelView()->BotSpawningPoints(); }
    const LevelPoints& HunterSpawnPoints() const { return GetLevelView()->HunterSpawnPoints(); }
    const auto& StaticDetectingCamerasPoints() const { return GetLevelView()->StaticDetectingCamerasPoints(); }
    const LevelPoints& DecoysSpawnPoints() const { return GetLevelView()->DecoysSpawnPoints(); }
    const LevelPoints& CoinsSpawnPoints() const { return GetLevelView()->CoinsSpawnPoints(); }
    const LevelPoints& KeysSpawnPoints() const { return GetLevelView()->KeysSpawnPoints(); }
};

class LevelModel final : public ILevelModel {
public:
    // Only the concrete class has this, so code that is given an ILevelModel can read the level
    // but not replace it.
    void Configure(Ref<ILevelView> levelView) { _levelView = std::move(levelView); }

    const Ref<ILevelView>& GetLevelView() const override { return _levelView; }
    Ref<VirtualCamera> GetCameraForGameProcessState(EGameState gameState) const override;

private:
    Ref<ILevelView> _levelView;
};

} // namespace game
