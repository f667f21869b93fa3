#pragma once

#include "game/Prelude.h"

namespace game {

/// An actor that can wear a disguise.
class IDisguisingModel {
public:
    virtual ~IDisguisingModel() = default;
    virtual ReactiveProperty<bool>& IsDisguised() = 0;
};

/// An actor that a finger can steer.
class IVelocityControllableModel {
public:
    virtual ~IVelocityControllableModel() = default;
    /// `motion` is this frame's displacement.
    virtual void MoveByMotion(Vector3 motion) = 0;
};

/// An actor that walks to wherever it is sent.
class INavMeshControllableModel {
public:
    virtual ~INavMeshControllableModel() = default;
    virtual ReactiveProperty<Vector3>& DesiredPosition() = 0;
};

} // namespace game
