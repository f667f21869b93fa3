/*
 * Sends agents to points and turns coming near enough into an arrival. MoveToDesiredPoint readies
 * agent and animation and calls SetOff, whose watch calls Arrive, which reports to the listeners
 * of OnMoveComplete. The active watch is also what marks a walk as under way.
 */
#include "game/views/NavMeshComponents.h"

#include "engine/assets/Fields.h"
#include "framework/utilities/NavMeshObservableExtensions.h"
#include "game/settings/HunterSettingsDatabase.h"

namespace game {

namespace {
const DataTypes<NavMeshControllableComponent, PlayerNavMeshControllableComponent, HunterNavmeshControllableComponent>
    kDataTypes;
}

void ANavMeshWalkerComponent::Follow(INavMeshControllableModel& model) {
    // The subscription lasts as long as this component. Following a second model does not end the
    // first.
    model.DesiredPosition().Subscribe([this](Vector3 point) { MoveToDesiredPoint(point); }).AddTo(*this);
}

void ANavMeshWalkerComponent::SetOff(Vector3 point, float arrivalDistance) {
    _navMeshAgent->SetDestination(point);
    const Observable<> arrival = NavMeshObservableExtensions::OnMovingComplete(_navMeshAgent, point, arrivalDistance);
    // Replacing the watch means that a walk redirected halfway reports only the new point.
    _arrivalWatch.Replace(arrival.Subscribe([this] { Arrive(); }));
}

void ANavMeshWalkerComponent::Describe(Fields& fields) {
    fields.Required("navMeshAgent", _navMeshAgent);
}

void NavMeshControllableComponent::MoveToDesiredPoint(Vector3 point) {
    // Comes before the checks, so that a dropped walk cannot still report the arrival of the one
    // before.
    StopWatching();
    NavMeshAgent& agent = GetNavMeshAgent();
    agent.SetEnabled(true);
    if (!agent.IsRunning() || !agent.IsOnNavMesh())
        return;
    ShowSpeed(agent.Speed());
    SetOff(point, _stoppingDistance);
}

void NavMeshControllableComponent::Arrive() {
    // Must precede the report: afterwards, an active watch can only mean that a listener has
    // started a new walk.
    StopWatching();
    ShowSpeed(0);
    ReportArrival();
    // Whoever heard of the arrival may have sent it on already.
    if (!IsUnderWay())
        GetNavMeshAgent().SetEnabled(false);
}

void NavMeshControllableComponent::ShowSpeed(float speed) const {
    if (_animation)
        _animation->SetSpeed(speed);
}

void HunterNavmeshControllableComponent::MoveToDesiredPoint(Vector3 point) {
    GetNavMeshAgent().SetEnabled(true);
    _animation->SetWalking(true, GetNavMeshAgent().Speed());
    SetOff(point, _hunterSettingsDatabase->DetectingCircleRadius());
}

void HunterNavmeshControllableComponent::OnMovingCompleted() {
    StopWatching();
    ReportArrival();
    _animation->SetWalking(false);
    // His agent stays switched on, unlike the animals', so he is halted by making his own position
    // the destination.
    GetNavMeshAgent().SetDestination(Owner().Position());
}

void HunterNavmeshControllableComponent::Describe(Fields& fields) {
    ANavMeshWalkerComponent::Describe(fields);
    fields.Required("hunterAnimationComponent", _animation);
    fields.Required("hunterSettingsDatabase", _hunterSettingsDatabase);
}

} // namespace game
