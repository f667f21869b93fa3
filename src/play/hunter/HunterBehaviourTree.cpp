/*
 * Builds the hunter's decision tree and feeds it ticks. Each round first tries to search for the
 * player, falls back on another goal, walks to it, checks that it can be seen and handles it as
 * player, bot or item. The tasks pass no values to one another: they share the hunt, above all the
 * hunter's current goal and his noise data. A sequence stops at its first failure and a selector
 * at its first success, so the order of the children is the order of preference.
 */
#include "play/hunter/HunterBehaviourTree.h"

#include "play/hunter/HunterTasks.h"

namespace play {

namespace {

using namespace behaviour;

/// Goes to where the player was heard, or is suspected. If he finds nobody there he turns to the nearest item.
BehaviourNodePtr SearchForPlayer(const Hunt& hunt) {
    // clang-format off
    return Sequence("PlayerSearching", {
        Selector({
            Sequence("WithNoise", {
                Action<CheckLastPlayerNoisePointHunterBehaviourTask>(hunt),
                Action<SetNoisePointAsGoalHunterBehaviourTask>(hunt)}),
            Sequence("WithoutNoise", {
                Selector({
                    Action<CheckOutOfGoalsHunterBehaviourTask>(hunt),
                    Action<CheckChanceDiscoverPlayerWithoutNoiseHunterBehaviourTask>(hunt)}),
                Action<SetPlayerPointAsGoalHunterBehaviourTask>(hunt)})}),
        Action<StartMovingToGoalHunterBehaviourTask>(hunt),
        Action<WaitForMovingHunterBehaviourTask>(hunt),
        Selector({
            Sequence({
                Action<CheckChanceDiscoverPlayerWithNoiseHunterBehaviourTask>(hunt),
                Action<TryDetectGoalByRaycastsHunterBehaviourTask>(hunt)}),
            Action<FindNearestHunterGoalHunterBehaviourTask>(hunt)})});
    // clang-format on
}

// A player found by SearchForPlayer is still the current goal, so the walk and the sight check run
// again for him before the catch. If the search ended by choosing an item instead, this is the
// walk to that item.
BehaviourNodePtr HunterLoop(const Hunt& hunt) {
    // Read once, while the tree is built.
    const float pause = hunt.settings.WaitAfterPickingUp();
    // clang-format off
    return Sequence("HunterLoop", {
        Selector({SearchForPlayer(hunt), Action<FindGoalHunterBehaviourTask>(hunt)}),
        Action<StartMovingToGoalHunterBehaviourTask>(hunt),
        Action<WaitForMovingHunterBehaviourTask>(hunt),
        Action<TryDetectGoalByRaycastsHunterBehaviourTask>(hunt),
        Selector("MovingAndChecking", {
            Sequence("Player", {
                Action<CheckGoalIsPlayerHunterBehaviourTask>("StartMovingToGoal", hunt),
                Action<SetGameOverHunterBehaviourTask>(hunt),
                Wait(pause)}),
            Sequence("Bot", {
                Action<CheckGoalIsBotHunterBehaviourTask>("CheckIfBot", hunt),
                Action<StunBotHunterBehaviourTask>(hunt),
                Wait(pause)}),
            Sequence("Item", {
                Action<CheckGoalIsOrdinaryHunterBehaviourTask>("CheckIfItem", hunt),
                Action<DestroyItemHunterBehaviourTask>(hunt),
                Wait(pause)})})});
    // clang-format on
}

} // namespace

void HunterBehaviourTree::Initialize() {
    const auto playerGoal = std::make_shared<HunterGoalModel>(EHunterGoalType::Player, 0);
    playerGoal->SetPlayerModel(_hunt.player);
    // Must be in place before the first tick: without a player goal, the tasks that go after the
    // player fail.
    _hunt.goals.SetHunterGoalPlayerModel(playerGoal);
    _hunt.View().SubscribeOnChangeDesiredPosition(*_hunt.hunter);
    _tree = std::make_shared<BehaviourTree>(Selector({HunterLoop(_hunt)}));
    _hunt.View().SetBehaviorTree(_tree);
}

void HunterBehaviourTree::Tick() const {
    if (_tree)
        _tree->Tick();
}

} // namespace play
