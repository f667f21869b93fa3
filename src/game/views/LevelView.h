/*
 * Holds the layout of one level and lets the game read it through ILevelView. Describe and Edit()
 * both write to the same Contents, and the list getters return references into it, so entries
 * added later show up without asking again. A list that is read before the level's components have
 * woken may still lack their entries. RootObject() is the view's own object, and DetachToLevel
 * uses it as the parent for whatever is let go.
 */
#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "game/views/BonusReceiverZoneView.h"
#include "game/views/LevelMarkers.h"

namespace game {

using LevelPoints = std::vector<Ref<SceneObject>>;

/// All that the game knows of a segment's layout.
class ILevelView {
public:
    virtual ~ILevelView() = default;
    // One entry for each box, not for each room: boxes with the same roomID make up one room, so
    // the size of the list is no count of rooms.
    virtual const std::vector<Ref<RoomCollider>>& RoomColliders() const = 0;
    virtual const LevelPoints& PlayerSpawnPoints() const = 0;
    virtual const LevelPoints& BotSpawningPoints() const = 0;
    // Handed out as a Ref, unlike the surface below, so that a level without such a zone can say
    // so with an empty one.
    virtual const Ref<IBonusReceiverZoneView>& GetBonusReceiverZoneView() const = 0;
    virtual const LevelPoints& HunterSpawnPoints() const = 0;
    // An entry tells through State() which game state it serves, so go by that and not by its
    // place in the list.
    virtual const std::vector<Ref<ICameraPositionView>>& CameraPositionViews() const = 0;
    virtual const LevelPoints& PlayerWaitingPoints() const = 0;
    // Typed, where other points are bare objects, because a reader also needs ModelTransform().
    virtual const std::vector<Ref<StaticDetectingCameraPoint>>& StaticDetectingCamerasPoints() const = 0;
    virtual const LevelPoints& DecoysSpawnPoints() const = 0;
    virtual const LevelPoints& CoinsSpawnPoints() const = 0;
    virtual const LevelPoints& KeysSpawnPoints() const = 0;
    virtual const std::vector<Ref<BoxCollider>>& NonSpawnableZones() const = 0;
    virtual NavMeshSurface& LevelNavMeshSurface() const = 0;
    /// The parent of everything that is spawned for a match, and that ends with it.
    virtual SceneObject& RootObject() const = 0;
};

class LevelView final : public Component, public ILevelView {
public:
    /// The lists, which data gives or the level's own components fill in as they wake.
    struct Contents {
        std::vector<Ref<RoomCollider>> levelColliders;
        LevelPoints playerSpawningPoints, playerWaitingPoints, botBotSpawningPoints, hunterSpawnPoints;
        std::vector<Ref<ICameraPositionView>> cameraPositionViews;
        std::vector<Ref<StaticDetectingCameraPoint>> staticDetectingCamerasPoints;
        LevelPoints decoysSpawnPoints, keysSpawnPoints, coinsSpawnPoints;
        std::vector<Ref<BoxCollider>> nonSpawnableZones;
    };
    // Not part of ILevelView, so code that holds only the interface cannot change the lists.
    // Adding an entry may move the others in memory: don't keep iterators into a list while the
    // level is still waking.
    Contents& Edit() { return _contents; }

    const std::vector<Ref<RoomCollider>>& RoomColliders() const override { return _contents.levelColliders; }
    const LevelPoints& PlayerSpawnPoints() const override { return _contents.playerSpawningPoints; }
    const LevelPoints& BotSpawningPoints() const override { return _contents.botBotSpawningPoints; }
    const Ref<IBonusReceiverZoneView>& GetBonusReceiverZoneView() const override { return _bonusReceiverZoneView; }
    const LevelPoints& HunterSpawnPoints() const override { return _contents.hunterSpawnPoints; }
    const std::vector<Ref<ICameraPositionView>>& CameraPositionViews() const override {
        return _contents.cameraPositionViews;
    }
    const LevelPoints& PlayerWaitingPoints() const override { return _contents.playerWaitingPoints; }
    const std::vector<Ref<StaticDetectingCameraPoint>>& StaticDetectingCamerasPoints() const override {
        return _contents.staticDetectingCamerasPoints;
    }
    const LevelPoints& DecoysSpawnPoints() const override { return _contents.decoysSpawnPoints; }
    const LevelPoints& CoinsSpawnPoints() const override { return _contents.coinsSpawnPoints; }
    const LevelPoints& KeysSpawnPoints() const override { return _contents.keysSpawnPoints; }
    const std::vector<Ref<BoxCollider>>& NonSpawnableZones() const override { return _contents.nonSpawnableZones; }
    // Dereferences the Ref, so the surface must be set before anyone asks for it.
    NavMeshSurface& LevelNavMeshSurface() const override { return *_levelNavMeshSurface; }
    SceneObject& RootObject() const override { return Owner(); }

    void Describe(Fields& fields) override;

private:
    Contents _contents;
    Ref<MenuCameraTargetPoint> _menuCameraTarget;
    Ref<NavMeshSurface> _levelNavMeshSurface;
    Ref<IBonusReceiverZoneView> _bonusReceiverZoneView;
};

/// Frees an object from whoever carries it. It stays in the level, and so ends with the match.
void DetachToLevel(SceneObject& object);

} // namespace game
