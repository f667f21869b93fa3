/*
 * Picks the next goal for a hunter, first in the room it is searching and, if that gives none,
 * from the whole list. The hunter model keeps its room and its count of checked goals, while this
 * holder remembers the hunters in the order they first asked. A goal is taken by setting its
 * assigned flag, which nothing here clears.
 */
#include "game/holders/HunterGoalsDataHolder.h"

#include "framework/utilities/ListExtensions.h"
#include "game/holders/RoomDataHolder.h"
#include "game/models/HunterGoalModel.h"
#include "game/models/HunterModel.h"
#include "game/settings/HunterSettingsDatabase.h"

namespace game {

namespace {

/// Assigns the first free goal. `looked` goes up for every goal that is looked at.
HunterGoal AssignFirstFree(const std::vector<HunterGoal>& goals, int& looked) {
    for (const HunterGoal& goal : goals) {
        ++looked;
        if (!goal->IsAssigned()) {
            goal->SetIsAssigned(true);
            return goal;
        }
    }
    return nullptr;
}

} // namespace

void HunterGoalsDataHolder::AddHunterGoalModel(HunterGoal hunterGoalModel) {
    if (std::ranges::count(_hunterGoalModels, hunterGoalModel) == 0)
        _hunterGoalModels.push_back(std::move(hunterGoalModel));
}

void HunterGoalsDataHolder::Shuffle() {
    ListExtensions::Shuffle(_hunterGoalModels);
}

void HunterGoalsDataHolder::Reset() {
    _hunterGoalModels.clear();
    _hunterModels.clear();
    _ordinaryItemViews.clear();
}

HunterGoal HunterGoalsDataHolder::TryGetHunterGoalModel(const std::shared_ptr<IHunterModel>& hunterModel) {
    if (HunterGoal goal = TryGetGoalForTargetRoom(hunterModel))
        return goal;
    // This fallback ignores rooms and leaves the hunter's room and count alone.
    int uncounted = 0;
    return AssignFirstFree(_hunterGoalModels, uncounted);
}

HunterGoal HunterGoalsDataHolder::TryGetGoalForTargetRoom(const std::shared_ptr<IHunterModel>& hunter) {
    // For a new hunter this is the list's size, and so its place once added: the third to ask
    // starts in room 2.
    const auto index = static_cast<int>(std::ranges::find(_hunterModels, hunter) - _hunterModels.begin());
    if (index == std::ssize(_hunterModels)) {
        _hunterModels.push_back(hunter);
        hunter->SetTargetRoom(index);
    }

    int checked = hunter->CheckedTargetsInRoom();
    std::vector<HunterGoal> goals = GoalsInRoom(hunter->TargetRoom());
    if (goals.empty() || checked >= _hunterSettingsDatabase.CheckTargetsPerRoom()) {
        checked = 0;
        hunter->SetTargetRoom(NextRoomFor(index));
        goals = GoalsInRoom(hunter->TargetRoom());
    }

    ListExtensions::Shuffle(goals);
    // Goals already taken count too: with a limit of 3, a count of 1 and two taken goals ahead of
    // a free one, the count becomes 4, and the next call changes rooms.
    HunterGoal goal = AssignFirstFree(goals, checked);
    hunter->SetCheckedTargetsInRoom(checked);
    return goal;
}

std::vector<HunterGoal> HunterGoalsDataHolder::GoalsInRoom(int room) const {
    std::vector<HunterGoal> goals = _hunterGoalModels;
    std::erase_if(goals, [room](const HunterGoal& goal) { return goal->RoomID() != room; });
    return goals;
}

// Going past the furthest of them all keeps several hunters in different rooms.
int HunterGoalsDataHolder::NextRoomFor(int hunterIndex) const {
    // At least 1, as the remainder below cannot be taken by zero.
    const int rooms = std::max(_roomDataHolder.RoomsCount(), 1);
    const int furthest = std::ranges::max(_hunterModels, {}, &IHunterModel::TargetRoom)->TargetRoom();
    // With 4 rooms, a furthest of 2 leads to 3, and 3 leads back to 0. More hunters than rooms can
    // push it higher: at 5, the hunter with index 5 gets room 1.
    return (furthest > rooms ? hunterIndex : furthest + 1) % rooms;
}

} // namespace game
