/*
 * Lets the hunter treat an item, a hidden friend and the player alike: whichever setter is used,
 * it fills the same view, transform and position. Type is fixed at construction and tells which of
 * the three target getters to read; the setters do not check it, so the caller must pick the one
 * that matches. Until a target is set, the view and the transform are empty and the position is
 * zero.
 */
#pragma once

#include "game/models/PlayerModel.h"
#include "game/views/OrdinaryItemView.h"

namespace game {

enum class EHunterGoalType : std::uint8_t { Ordinary, HidingBot, Player };

/// Something that the hunter may go and pick up. Setting its target also sets its view, transform and position.
class IHunterGoalModel {
public:
    virtual ~IHunterGoalModel() = default;
    virtual EHunterGoalType Type() const = 0;
    /// Where he walks to. It does not follow the target.
    virtual Vector3 Position() const = 0;
    // Moves only the walking destination; the view and the transform still belong to the target.
    // Setting a target afterwards overwrites this position, so set the target first.
    virtual void SetPosition(Vector3 position) = 0;
    // The target's own object. For an item or the player it is the same as Transform; for a hidden
    // friend, Transform is the part that wears the disguise.
    virtual const Ref<SceneObject>& View() const = 0;
    virtual const Ref<IOrdinaryItemView>& GetOrdinaryItemView() const = 0;
    virtual void SetOrdinaryItemView(Ref<IOrdinaryItemView> item) = 0;
    virtual const std::shared_ptr<IHidingBotModel>& GetHidingBotModel() const = 0;
    virtual void SetHidingBotModel(std::shared_ptr<IHidingBotModel> bot) = 0;
    virtual const std::shared_ptr<IPlayerModel>& GetPlayerModel() const = 0;
    virtual void SetPlayerModel(std::shared_ptr<IPlayerModel> player) = 0;
    /// Whether a hunter has taken it on.
    virtual bool IsAssigned() const = 0;
    virtual void SetIsAssigned(bool assigned) = 0;
    virtual int RoomID() const = 0;
    /// What he has to see before he picks it up.
    virtual const Ref<SceneObject>& Transform() const = 0;
};

class HunterGoalModel final : public IHunterGoalModel {
public:
    HunterGoalModel(EHunterGoalType type, int roomID) : _type(type), _roomID(roomID) {}

    EHunterGoalType Type() const override { return _type; }
    Vector3 Position() const override { return _position; }
    void SetPosition(Vector3 position) override { _position = position; }
    const Ref<SceneObject>& View() const override { return _view; }
    const Ref<IOrdinaryItemView>& GetOrdinaryItemView() const override { return _ordinaryItemView; }
    void SetOrdinaryItemView(Ref<IOrdinaryItemView> item) override;
    const std::shared_ptr<IHidingBotModel>& GetHidingBotModel() const override { return _hidingBotModel; }
    void SetHidingBotModel(std::shared_ptr<IHidingBotModel> bot) override;
    const std::shared_ptr<IPlayerModel>& GetPlayerModel() const override { return _playerModel; }
    void SetPlayerModel(std::shared_ptr<IPlayerModel> player) override;
    bool IsAssigned() const override { return _isAssigned; }
    void SetIsAssigned(bool assigned) override { _isAssigned = assigned; }
    int RoomID() const override { return _roomID; }
    const Ref<SceneObject>& Transform() const override { return _transform; }

private:
    void AimAt(const IHunterInteractableView& target);

    EHunterGoalType _type;
    int _roomID;
    Ref<IOrdinaryItemView> _ordinaryItemView;
    // Shared, so the goal keeps the bot's model alive for as long as it points at it. The same
    // holds for the player's model.
    std::shared_ptr<IHidingBotModel> _hidingBotModel;
    std::shared_ptr<IPlayerModel> _playerModel;
    bool _isAssigned = false;
    Vector3 _position = kZero;
    // Empty until AimAt fills both, so they may be read only once a target has been set.
    Ref<SceneObject> _transform, _view;
};

} // namespace game
