#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "play/hunter/Hunt.h"

namespace play {

/// One action of the hunter's tree. The hunt outlives it.
class AHunterBehaviourTask : public BehaviourNode {
protected:
    AHunterBehaviourTask(std::string name, const Hunt& hunt) : BehaviourNode(std::move(name)), _hunt(hunt) {}
    static ETaskStatus SuccessIf(bool holds) { return holds ? ETaskStatus::Success : ETaskStatus::Failure; }

    const Hunt& _hunt;
};

/// Whether there is a noise to follow up.
class CheckLastPlayerNoisePointHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit CheckLastPlayerNoisePointHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("CheckLastPlayerNoise", hunt) {}
    ETaskStatus Update() override;
};

/// Goes after the player where the noise was.
class SetNoisePointAsGoalHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit SetNoisePointAsGoalHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("SetNoisePointAsGoal", hunt) {}
    ETaskStatus Update() override;
};

/// Whether nothing but the player is left to check.
class CheckOutOfGoalsHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit CheckOutOfGoalsHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("CheckOutOfGoals", hunt) {}
    ETaskStatus Update() override;
};

/// Whether he has a hunch about the player. He has none in the first few checks of a match.
class CheckChanceDiscoverPlayerWithoutNoiseHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit CheckChanceDiscoverPlayerWithoutNoiseHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("DiscoverPlayerWithoutNoise", hunt) {}
    ETaskStatus Update() override;

private:
    int _checks = 0;
};

/// Goes after the player where they are now.
class SetPlayerPointAsGoalHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit SetPlayerPointAsGoalHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("SetPlayerPointAsGoal", hunt) {}
    ETaskStatus Update() override;
};

/// Sets off for the goal.
class StartMovingToGoalHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit StartMovingToGoalHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("StartMovingToGoal", hunt) {}
    ETaskStatus Update() override;
};

/// Walks until he is there. Fails if a noise calls him away, or if no path gets near enough.
class WaitForMovingHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit WaitForMovingHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("MovingToGoal", hunt) {}
    ETaskStatus Update() override;
};

/// Whether he sees through the player's disguise.
class CheckChanceDiscoverPlayerWithNoiseHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit CheckChanceDiscoverPlayerWithNoiseHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("DiscoverPlayerWithNoise", hunt) {}
    ETaskStatus Update() override;
};

/// Whether any corner of the goal's item is in range and in sight.
class TryDetectGoalByRaycastsHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit TryDetectGoalByRaycastsHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("TryDetectGoalByRaycasts", hunt) {}
    ETaskStatus Update() override;
};

/// Turns to the free goal nearest to the present one.
class FindNearestHunterGoalHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit FindNearestHunterGoalHunterBehaviourTask(const Hunt& hunt)
        : AHunterBehaviourTask("FindNearestHunterGoal", hunt) {}
    ETaskStatus Update() override;
};

/// Takes the next goal of his round through the rooms.
class FindGoalHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit FindGoalHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("FindGoalHunter", hunt) {}
    ETaskStatus Update() override;
};

/// Catches the player. The match ends now; the photo comes after the throw or the turn.
class SetGameOverHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit SetGameOverHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("SetGameOver", hunt) {}
    ETaskStatus Update() override;
};

/// Throws a friend's disguise away and cages them.
class StunBotHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit StunBotHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("StunBot", hunt) {}
    ETaskStatus Update() override;
};

/// Throws an empty item away.
class DestroyItemHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    explicit DestroyItemHunterBehaviourTask(const Hunt& hunt) : AHunterBehaviourTask("DestroyItem", hunt) {}
    ETaskStatus Update() override;
};

/// Whether the current goal is of one type.
template <EHunterGoalType kType>
class CheckGoalTypeHunterBehaviourTask final : public AHunterBehaviourTask {
public:
    CheckGoalTypeHunterBehaviourTask(std::string name, const Hunt& hunt)
        : AHunterBehaviourTask(std::move(name), hunt) {}
    ETaskStatus Update() override { return SuccessIf(_hunt.Goal().Type() == kType); }
};
using CheckGoalIsPlayerHunterBehaviourTask = CheckGoalTypeHunterBehaviourTask<EHunterGoalType::Player>;
using CheckGoalIsBotHunterBehaviourTask = CheckGoalTypeHunterBehaviourTask<EHunterGoalType::HidingBot>;
using CheckGoalIsOrdinaryHunterBehaviourTask = CheckGoalTypeHunterBehaviourTask<EHunterGoalType::Ordinary>;

} // namespace play
