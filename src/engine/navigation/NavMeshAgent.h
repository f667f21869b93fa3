#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Walks its object over the navigation mesh on game time, turning as it goes. Agents do not avoid each other.
/// With no path it leaves the object alone, so something else may move it; switching it off drops the path.
class NavMeshAgent final : public Component {
public:
    /// Metres a second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Metres of path that are left unwalked.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    /// Sets off for the point, or as near as it can get. May be called every frame. False, and it stands still, when
    /// it is switched off or there is no path at all.
    bool SetDestination(Vector3 destination);
    Vector3 Destination() const { return _destination; }
    void ResetPath();

    /// Whether it still has a way to go.
    bool HasPath() const { return _nextCorner < _path.corners.size(); }
    /// Of the last destination, also after arriving.
    ENavMeshPathStatus PathStatus() const { return _path.status; }
    float RemainingDistance() const;

    /// Whether it stands on the mesh, or so near that it can step onto it.
    bool IsOnNavMesh() const;
    /// Finds a way from where it stands without taking it, also while switched off. False if the path is invalid.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Plan();
    void Walk();

    float _speed = 3.5f;
    float _acceleration = 24; // Metres a second, each second. It stops dead.
    float _angularSpeed = 540; // Degrees a second.
    float _stoppingDistance = 0;

    NavMeshPath _path;
    std::size_t _nextCorner = 0;
    Vector3 _destination = kZero;
    Vector3 _lastPosition = kZero; // Where the path left the object. Anywhere else, something has moved it.
    float _pace = 0;
    Subscription _walking;
};

} // namespace engine
