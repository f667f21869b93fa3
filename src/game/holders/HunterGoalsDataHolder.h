#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

class IHunterGoalModel;
class IHunterModel;
class IHunterSettingsDatabase;
class IOrdinaryItemView;
class IRoomDataHolder;

using HunterGoal = std::shared_ptr<IHunterGoalModel>;

/// Everything that a hunter may go and check, and which of it comes next.
class IHunterGoalsDataHolder {
public:
    virtual ~IHunterGoalsDataHolder() = default;
    virtual const std::vector<HunterGoal>& HunterGoalModels() const = 0;
    /// A goal is held once.
    virtual void AddHunterGoalModel(HunterGoal hunterGoalModel) = 0;
    virtual void RemoveHunterGoal(HunterGoal hunterGoalModel) = 0;
    /// Assigns the hunter a free goal: a few in each room, room after room. Null when none is free.
    virtual HunterGoal TryGetHunterGoalModel(const std::shared_ptr<IHunterModel>& hunterModel) = 0;
    virtual void Shuffle() = 0;
    /// It is not among the others.
    virtual const HunterGoal& HunterGoalPlayerModel() const = 0;
    virtual void SetHunterGoalPlayerModel(HunterGoal goal) = 0;
    /// In the order they were placed.
    virtual std::vector<Ref<IOrdinaryItemView>>& OrdinaryItemViews() = 0;
};

class HunterGoalsDataHolder final : public IHunterGoalsDataHolder, public IResettable {
public:
    HunterGoalsDataHolder(const IRoomDataHolder& roomDataHolder, const IHunterSettingsDatabase& hunterSettingsDatabase)
        : _roomDataHolder(roomDataHolder), _hunterSettingsDatabase(hunterSettingsDatabase) {}

    const std::vector<HunterGoal>& HunterGoalModels() const override { return _hunterGoalModels; }
    void AddHunterGoalModel(HunterGoal hunterGoalModel) override;
    void RemoveHunterGoal(HunterGoal hunterGoalModel) override { std::erase(_hunterGoalModels, hunterGoalModel); }
    HunterGoal TryGetHunterGoalModel(const std::shared_ptr<IHunterModel>& hunterModel) override;
    void Shuffle() override;
    const HunterGoal& HunterGoalPlayerModel() const override { return _hunterGoalPlayerModel; }
    void SetHunterGoalPlayerModel(HunterGoal goal) override { _hunterGoalPlayerModel = std::move(goal); }
    std::vector<Ref<IOrdinaryItemView>>& OrdinaryItemViews() override { return _ordinaryItemViews; }
    void Reset() override;

private:
    HunterGoal TryGetGoalForTargetRoom(const std::shared_ptr<IHunterModel>& hunter);
    std::vector<HunterGoal> GoalsInRoom(int room) const;
    int NextRoomFor(int hunterIndex) const;

    const IRoomDataHolder& _roomDataHolder;
    const IHunterSettingsDatabase& _hunterSettingsDatabase;
    std::vector<HunterGoal> _hunterGoalModels;
    HunterGoal _hunterGoalPlayerModel;
    std::vector<std::shared_ptr<IHunterModel>> _hunterModels; // Those that have asked for a goal.
    std::vector<Ref<IOrdinaryItemView>> _ordinaryItemViews;
};

} // namespace game
