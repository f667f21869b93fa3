#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

// Tags for the objects that a level lists as its points.
class BotSpawnPoint final : public Component {};
class DecoySpawnPoint final : public Component {};
class HunterSpawnPoint final : public Component {};
class PlayerSpawnPoint final : public Component {};
class PlayerWaitingPoint final : public Component {};

/// Where a coin or a key lies.
class CollectableItemSpawnPoint final : public Component {
public:
    explicit CollectableItemSpawnPoint(ECollectableType type = ECollectableType::Coin) : _collectableType(type) {}

    void Describe(Fields& fields) override;

private:
    ECollectableType _collectableType;
};

/// Where a static camera stands, and the middle of its sweep.
class StaticDetectingCameraPoint final : public Component {
public:
    /// If set, its local position is the one that the camera's model takes.
    const Ref<SceneObject>& ModelTransform() const { return _modelTransform; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _modelTransform;
};

/// The point of view for one game state.
class ICameraPositionView {
public:
    virtual ~ICameraPositionView() = default;
    virtual EGameState State() const = 0;
    virtual const Ref<VirtualCamera>& GetVirtualCamera() const = 0;
};

class CameraPositionView final : public Component, public ICameraPositionView {
public:
    EGameState State() const override { return _state; }
    const Ref<VirtualCamera>& GetVirtualCamera() const override { return _virtualCamera; }

    void Describe(Fields& fields) override;

private:
    Ref<VirtualCamera> _virtualCamera;
    EGameState _state{};
};

/// A box and the room that it is part of. Rooms are numbered from 0.
struct RoomColliderData {
    Ref<BoxCollider> boxCollider{};
    int roomID = 0;

    void Describe(Fields& fields);
};

/// One box of a room.
class RoomCollider final : public Component {
public:
    const RoomColliderData& GetRoomColliderData() const { return _roomColliderData; }
    void SetRoomColliderData(RoomColliderData data) { _roomColliderData = std::move(data); }

    void Describe(Fields& fields) override;

private:
    RoomColliderData _roomColliderData;
};

/// A point for the menu's camera, which lifts and tilts itself once.
class MenuCameraTargetPoint final : public Component {
    void Awake() override;
};

/// Notes, for whoever lays out a level, on what one of its cameras has to keep in view.
class SpawnStackCameraDebug final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<VirtualCamera> _virtualCamera;
    std::vector<Ref<SceneObject>> _targets;
    LayerMask _obstacles;
};

/// An agent that never walks, but is asked whether it could.
class INavMeshPathFinderView {
public:
    virtual ~INavMeshPathFinderView() = default;
    virtual const Ref<NavMeshAgent>& GetNavMeshAgent() const = 0;
};

class NavMeshPathFinderView final : public Component, public INavMeshPathFinderView {
public:
    const Ref<NavMeshAgent>& GetNavMeshAgent() const override { return _navMeshAgent; }

    void Describe(Fields& fields) override;

private:
    Ref<NavMeshAgent> _navMeshAgent;
};

} // namespace game
