/*
 * Walks an object along the corners of a planned path, in the Agents phase while enabled.
 * SetDestination plans, and Walk then spends each frame's stride; they share _path and
 * _nextCorner, and there is a way to go while that index is below the number of corners. Walk
 * plans again when the object is no longer where the path last left it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

constexpr float kStepOntoMesh = 1; // Metres. More than the margin that the mesh keeps from obstacles.
constexpr float kArrived = 1e-3f; // Metres.

const DataTypes<NavMeshAgent> kDataTypes;

} // namespace

bool NavMeshAgent::SetDestination(Vector3 destination) {
    if (!IsRunning())
        return false;
    // Asking for the same point again plans nothing while under way, but plans afresh once the
    // path has ended.
    if (!HasPath() || destination != _destination) {
        _destination = destination;
        Plan();
    }
    return _path.status != ENavMeshPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() {
    // Moves the index past the end instead of clearing the path, so that PathStatus still tells
    // how the last plan went.
    _nextCorner = _path.corners.size();
    _pace = 0;
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = Owner().Position();
    for (const Vector3& corner : std::span(_path.corners).subspan(_nextCorner))
        distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return NavMeshSurface::Current().SamplePosition(Owner().Position(), kStepOntoMesh).has_value();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    NavMeshSurface::Current().CalculatePath(Owner().Position(), target, path);
    return path.status != ENavMeshPathStatus::Invalid;
}

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", _speed, limits::kSpeed);
    fields("acceleration", _acceleration, limits::kAcceleration);
    fields("angularSpeed", _angularSpeed, limits::kTurnSpeed);
    fields("stoppingDistance", _stoppingDistance, limits::kLength);
}

void NavMeshAgent::Validate() const {
    Require(_speed >= 0, "speed", "0 or more");
    Require(_acceleration > 0, "acceleration", "more than 0");
    Require(_angularSpeed >= 0, "angularSpeed", "0 or more");
}

void NavMeshAgent::OnEnable() {
    _walking = Engine::Current().OnPhase(EPhase::Agents).Subscribe([this] { Walk(); });
}

void NavMeshAgent::OnDisable() {
    _walking.Dispose();
    ResetPath();
}

void NavMeshAgent::Plan() {
    CalculatePath(_destination, _path);
    _nextCorner = 0;
    _lastPosition = Owner().Position();
}

void NavMeshAgent::Walk() {
    if (HasPath() && Owner().Position() != _lastPosition)
        Plan();
    const float distanceToGo = HasPath() ? RemainingDistance() - _stoppingDistance : 0;
    if (distanceToGo <= kArrived)
        return ResetPath();

    _pace = MoveTowards(_pace, _speed, _acceleration * DeltaTime());
    Vector3 position = _lastPosition;
    // One stride may pass several corners. With 0.5 m to walk and a corner 0.2 m off, it reaches
    // the corner and spends the other 0.3 m on the next leg. A corner further off than the stride
    // makes the remainder negative, which ends the loop.
    for (float stride = std::min(_pace * DeltaTime(), distanceToGo); stride > 0 && HasPath();) {
        const Vector3 corner = _path.corners[_nextCorner];
        const float gap = Distance(position, corner);
        position = MoveTowards(position, corner, stride);
        _nextCorner += gap <= stride ? 1 : 0;
        stride -= gap;
    }

    if (const Vector3 heading = Flat(position - _lastPosition); Length(heading) > kArrived)
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), _angularSpeed * DeltaTime()));
    Owner().SetPosition(position);
    // Read back rather than copied from the local, since the next Walk compares it exactly with
    // what Position returns.
    _lastPosition = Owner().Position();
}

} // namespace engine
