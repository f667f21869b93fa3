/*
 * Keeps the state of one hiding friend: its place, room, disguise, destination and step of
 * behaviour. The model makes no decisions, and changing one of these does not touch the others.
 * The disguise and the destination are handed out as writable properties, while the step is
 * readable only and changes through ChangeStep, which also remembers the one before.
 */
#pragma once

#include "game/models/PointData.h"
#include "game/views/HidingBotView.h"

namespace game {

enum class EHidingBotBehaviourStep : std::uint8_t {
    // Must stay first: a new model's PrevStep is the zero value, which is this one.
    ChooseDisguisingPoint,
    InitMoving,
    Hiding,
    Waiting,
    Moving,
    Captured,
    FollowPlayer,
    Saved,
};

/// One of the player's friends in a match.
class IHidingBotModel : public IDisguisingModel, public INavMeshControllableModel {
public:
    /// Its hiding place.
    virtual PointData GetPointData() const = 0;
    virtual void SetPointData(PointData point) = 0;
    virtual const Ref<IHidingBotView>& View() const = 0;
    virtual int CurrentRoomID() const = 0;
    virtual void SetCurrentRoomID(int roomID) = 0;
    virtual const ReadOnlyProperty<EHidingBotBehaviourStep>& Step() const = 0;
    virtual ECharacterType Type() const = 0;
    virtual void SetType(ECharacterType type) = 0;
    /// The step before the last ChangeStep, even if that changed nothing.
    virtual EHidingBotBehaviourStep PrevStep() const = 0;
    virtual void ChangeStep(EHidingBotBehaviourStep step) = 0;
};

class HidingBotModel final : public IHidingBotModel {
public:
    // The view can be given only here, as there is no setter for it; the type can still be changed
    // later.
    explicit HidingBotModel(Ref<IHidingBotView> view = {}, ECharacterType type = {})
        : _view(std::move(view)), _type(type) {}

    ReactiveProperty<bool>& IsDisguised() override { return _isDisguised; }
    ReactiveProperty<Vector3>& DesiredPosition() override { return _desiredPosition; }

    PointData GetPointData() const override { return _pointData; }
    void SetPointData(PointData point) override { _pointData = point; }
    const Ref<IHidingBotView>& View() const override { return _view; }
    int CurrentRoomID() const override { return _currentRoomID; }
    void SetCurrentRoomID(int roomID) override { _currentRoomID = roomID; }
    const ReadOnlyProperty<EHidingBotBehaviourStep>& Step() const override { return _step; }
    ECharacterType Type() const override { return _type; }
    void SetType(ECharacterType type) override { _type = type; }
    EHidingBotBehaviourStep PrevStep() const override { return _prevStep; }
    void ChangeStep(EHidingBotBehaviourStep step) override {
        // Stored before the new value is set, so that a subscriber told of the change already
        // reads the right PrevStep. From Waiting, ChangeStep(Moving) makes PrevStep Waiting; a
        // second ChangeStep(Moving) makes it Moving too.
        _prevStep = _step.Value();
        _step.SetValue(step);
    }

private:
    Ref<IHidingBotView> _view;
    ECharacterType _type;
    ReactiveProperty<bool> _isDisguised;
    ReactiveProperty<Vector3> _desiredPosition;
    ReactiveProperty<EHidingBotBehaviourStep> _step;
    EHidingBotBehaviourStep _prevStep{};
    int _currentRoomID = 0;
    PointData _pointData;
};

} // namespace game
