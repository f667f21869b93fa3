/*
 * Remembers what the hunter is doing between decisions: the room and goal he is on, how many goals
 * he has looked at, and the last noise. The model only stores these; the choice of what comes next
 * is made by its callers. Steering by motion goes straight to the view, while walking to a place
 * goes through DesiredPosition.
 */
#pragma once

#include "game/models/HunterGoalModel.h"
#include "game/views/HunterView.h"

namespace game {

/// The heron in a match.
class IHunterModel : public IVelocityControllableModel, public INavMeshControllableModel {
public:
    virtual const Ref<IHunterView>& View() const = 0;
    /// The room whose goals he is going through.
    virtual int TargetRoom() const = 0;
    virtual void SetTargetRoom(int room) = 0;
    /// Null before the first.
    virtual const std::shared_ptr<IHunterGoalModel>& CurrentGoal() const = 0;
    virtual void SetCurrentGoal(std::shared_ptr<IHunterGoalModel> goal) = 0;
    // A copy, so changing it has no effect until it is passed back through SetNoiseHearingData,
    // for example to mark a noise as followed up.
    virtual HearingNoiseData NoiseHearingData() const = 0;
    virtual void SetNoiseHearingData(HearingNoiseData data) = 0;
    /// Goals looked at since he turned to that room.
    virtual int CheckedTargetsInRoom() const = 0;
    // Separate from SetTargetRoom, which does not reset the count. Code that turns him to another
    // room has to set it to 0 itself.
    virtual void SetCheckedTargetsInRoom(int count) = 0;
};

class HunterModel final : public IHunterModel {
public:
    explicit HunterModel(Ref<IHunterView> view = {}) : _view(std::move(view)) {}

    ReactiveProperty<Vector3>& DesiredPosition() override { return _desiredPosition; }
    // Needs a view, which can be given only to the constructor.
    void MoveByMotion(Vector3 motion) override { _view->MoveByMotion(motion); }

    const Ref<IHunterView>& View() const override { return _view; }
    int TargetRoom() const override { return _targetRoom; }
    void SetTargetRoom(int room) override { _targetRoom = room; }
    const std::shared_ptr<IHunterGoalModel>& CurrentGoal() const override { return _currentGoal; }
    void SetCurrentGoal(std::shared_ptr<IHunterGoalModel> goal) override { _currentGoal = std::move(goal); }
    HearingNoiseData NoiseHearingData() const override { return _noiseHearingData; }
    void SetNoiseHearingData(HearingNoiseData data) override { _noiseHearingData = data; }
    int CheckedTargetsInRoom() const override { return _checkedTargetsInRoom; }
    void SetCheckedTargetsInRoom(int count) override { _checkedTargetsInRoom = count; }

private:
    Ref<IHunterView> _view;
    ReactiveProperty<Vector3> _desiredPosition;
    std::shared_ptr<IHunterGoalModel> _currentGoal;
    HearingNoiseData _noiseHearingData;
    int _targetRoom = 0;
    int _checkedTargetsInRoom = 0;
};

} // namespace game
