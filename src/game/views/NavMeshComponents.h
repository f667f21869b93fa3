#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/models/ModelFacets.h"
#include "game/views/AnimationComponents.h"

namespace game {

class HunterSettingsDatabase;

/// Sends an agent to one point at a time, and tells when it is there.
class ANavMeshWalkerComponent : public Component {
public:
    virtual void MoveToDesiredPoint(Vector3 point) = 0;
    /// Walks to the model's desired position, now and whenever it changes.
    void Follow(INavMeshControllableModel& model);

    Observable<> OnMoveComplete() const { return _moveCompleted; }
    NavMeshAgent& GetNavMeshAgent() const { return *_navMeshAgent; }

    void Describe(Fields& fields) override;

protected:
    /// Calls Arrive in the first frame that the agent is that near the point.
    void SetOff(Vector3 point, float arrivalDistance);
    virtual void Arrive() = 0;
    void StopWatching() const { _arrivalWatch.Dispose(); }
    bool IsUnderWay() const { return _arrivalWatch.IsActive(); }
    void ReportArrival() const { _moveCompleted.Emit(); }

private:
    void OnDestroy() override { StopWatching(); }

    Ref<NavMeshAgent> _navMeshAgent;
    Subscription _arrivalWatch;
    Subject<> _moveCompleted;
};

/// Walks one of the six animals. Its agent is switched off between walks.
class NavMeshControllableComponent : public ANavMeshWalkerComponent {
public:
    /// Dropped, with no arrival, if the agent is inactive or off the mesh.
    void MoveToDesiredPoint(Vector3 point) override;

    const Ref<MovingAnimationComponent>& GetMovingAnimationComponent() const { return _animation; }
    void ConfigureMovingAnimationComponent(Ref<MovingAnimationComponent> component) {
        _animation = std::move(component);
    }
    /// Metres from the point at which later walks are over.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

private:
    void Arrive() override;
    void ShowSpeed(float speed) const;

    Ref<MovingAnimationComponent> _animation;
    float _stoppingDistance = 0.3f;
};

/// Walks the player, right up to the point.
class PlayerNavMeshControllableComponent final : public NavMeshControllableComponent {
public:
    PlayerNavMeshControllableComponent() { SetStoppingDistance(kArrivalDistance); }
    Observable<> OnMoveCompleted() const { return OnMoveComplete(); }

private:
    static constexpr float kArrivalDistance = 0.1f;
};

/// Walks the heron until the point is inside his detection circle.
class HunterNavmeshControllableComponent final : public ANavMeshWalkerComponent {
public:
    void MoveToDesiredPoint(Vector3 point) override;
    /// Stops him where he stands, as an arrival.
    void OnMovingCompleted();
    void SetSpeed(float speed) const { GetNavMeshAgent().SetSpeed(speed); }

    void Describe(Fields& fields) override;

private:
    void Arrive() override { OnMovingCompleted(); }

    Ref<HunterAnimationComponent> _animation;
    std::shared_ptr<HunterSettingsDatabase> _hunterSettingsDatabase;
};

} // namespace game
