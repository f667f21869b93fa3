/*
 * Drives a hiding bot through its round: it picks a place, runs there, hides, waits, sneaks to
 * another place and hides again. An OnEnter in this round either calls ChangeStep itself or leaves
 * a subscription or delayed call that will; the controlling service turns that into an exit and an
 * entry. These are kept in the bot's stay, which the base OnExit erases, so that an old step
 * doesn't act during a new one. Following the player stands outside this round.
 */
#include "play/bots/HidingBotSteps.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/FrameStreams.h"
#include "game/models/HunterModel.h"

namespace play {

using enum EHidingBotBehaviourStep;

namespace {

constexpr int kTriesForFirstPlace = 25;
constexpr int kTriesForNextPlace = 15;
constexpr float kLookDistanceFactor = 2; // Times the hunter's own.
constexpr float kHunterEyeHeight = 1;

// A follower sets off when the player is further than the first, and stops at the second.
constexpr float kFollowingDistance = 1.1f;
constexpr float kStoppingDistance = 1;
constexpr float kSlowerThanPlayer = 1; // Metres a second.

Vector3 PositionOf(const HidingBot& bot) {
    return bot->View()->Transform().Position();
}

Vector3 PositionOf(const IHunterDataHolder& hunter) {
    return hunter.HunterModel()->View()->Transform().Position();
}

void HeadFor(const HidingBot& bot, PointData point) {
    bot->SetPointData(point);
    bot->DesiredPosition().SetValue(point.position);
}

void Halt(const HidingBot& bot) {
    bot->DesiredPosition().SetValue(PositionOf(bot));
}

Subscription HideOnArrival(const HidingBot& bot) {
    return bot->View()->OnMovingComplete().Subscribe([bot] { bot->ChangeStep(Hiding); });
}

} // namespace

void ChooseDisguisingPointHidingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    // Reads the old point before HeadFor overwrites it.
    _places.RemovePoint(bot->GetPointData().position);
    HeadFor(bot, _places.GetPoint(0, kTriesForFirstPlace));
    bot->SetCurrentRoomID(bot->GetPointData().roomID);
    bot->ChangeStep(InitMoving);
}

void InitMovingHidingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    bot->View()->SubscribeOnChangeDesiredPosition(*bot);
    HideOnArrival(bot).AddTo(StayOf(bot));
}

void HidingHidingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    bot->IsDisguised().SetValue(true);
    bot->View()->OnMoving(false);
    bot->ChangeStep(Waiting);
}

void WaitingHidingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    // The room is always that of its first hiding place, so a bot that has moved draws the hunter off his round.
    const auto goal = std::make_shared<HunterGoalModel>(EHunterGoalType::HidingBot, bot->CurrentRoomID());
    goal->SetHidingBotModel(bot);
    _goals.AddHunterGoalModel(goal);
    // Recorded before Wait, because MayLeave looks the goal up with at, which throws if there is
    // none.
    _hunterGoals[bot.get()] = goal;
    Wait(bot);
}

// Draws a fresh delay each time the bot may not leave: with a range of 5 to 10 it might decide
// after 7, then again 6 later. The pending call is tied to the stay, so an exit cancels it.
void WaitingHidingBotBehaviourStep::Wait(const HidingBot& bot) {
    const Vector2 range = _times.MinMaxTimeWaitingBeforeMovingHideMode();
    const auto decide = [this, bot] { MayLeave(bot) ? bot->ChangeStep(Moving) : Wait(bot); };
    _cooldowns.InvokeWithDelay(Random().Range(range.x, range.y), decide, StayOf(bot));
}

bool WaitingHidingBotBehaviourStep::MayLeave(const HidingBot& bot) const {
    return _hunter.HunterModel()->CurrentGoal() != _hunterGoals.at(bot.get()) &&
           Distance(PositionOf(_hunter), PositionOf(bot)) >= _settings.MinDistanceFromHunterForMove();
}

void WaitingHidingBotBehaviourStep::OnExit(const HidingBot& bot) {
    // The stay goes first, so that no pending decision looks for the goal removed below.
    AHidingBotBehaviourStep::OnExit(bot);
    if (const auto entry = _hunterGoals.extract(bot.get()))
        _goals.RemoveHunterGoal(entry.mapped());
}

void WaitingHidingBotBehaviourStep::Dispose() {
    AHidingBotBehaviourStep::Dispose();
    _hunterGoals.clear();
}

void MovingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    bot->View()->OnMoving(true);
    _places.RemovePoint(bot->GetPointData().position);
    HeadFor(bot, _places.GetPoint(0, kTriesForNextPlace));

    const auto drop = [this, bot] {
        // Drops the place it was heading for, which it will no longer reach.
        _places.RemovePoint(bot->GetPointData().position);
        Halt(bot); // Which makes it arrive.
    };
    Interval(_settings.LookingForHunterCooldown())
        .Where([this, bot] { return SeesHunter(bot->View()->Transform()); })
        .Subscribe(drop)
        .AddTo(StayOf(bot));
    HideOnArrival(bot).AddTo(StayOf(bot));
}

bool MovingBotBehaviourStep::SeesHunter(const SceneObject& body) const {
    const Vector3 hunter = PositionOf(_hunter);
    const Vector3 toHunter = hunter - body.Position();
    // With a view distance of 6, the bot can notice the hunter from less than 12 away.
    const float reach = _sight.ViewDistance() * kLookDistanceFactor;
    // The ray runs on past the bot, so one with a wall at its back is careless.
    return Length(toHunter) < reach && Angle(body.Forward(), toHunter) < _sight.ViewAngle() &&
           !Raycast(hunter + kUp * kHunterEyeHeight, -toHunter, reach, _sight.ObstacleMask());
}

void MovingBotBehaviourStep::OnExit(const HidingBot& bot) {
    // The stay must end before Halt: halting makes the bot arrive, and a live HideOnArrival would
    // then send it to Hiding, whatever step it was leaving for.
    AHidingBotBehaviourStep::OnExit(bot);
    Halt(bot);
}

void FollowPlayerHidingBotBehaviourStep::OnEnter(const HidingBot& bot) {
    IPlayerModel& player = *_player.PlayerModel();
    player.SetFollowingHidingBotModel(bot);

    IHidingBotView& view = *bot->View();
    view.ActivateNavMeshAgent(true);
    view.SetNavMeshStoppingDistance(kStoppingDistance);
    view.SetSpeed(_settings.DisguisingSpeed() - kSlowerThanPlayer);
    view.ResetDisguizedObject();
    bot->IsDisguised().SetValue(true);
    view.OnMoving(true);

    const auto follow = [bot, leader = Ref(&player.View()->Transform())] {
        // At a distance of 1.05 a resting bot stays put, and at 1.2 it sets off; the gap between
        // the two limits keeps it from starting and stopping at every small move.
        const bool isBehind = Distance(leader->Position(), PositionOf(bot)) > kFollowingDistance;
        bot->View()->OnMoving(isBehind);
        if (isBehind)
            bot->DesiredPosition().SetValue(leader->Position());
    };
    // Ends with the step or with the bot's body, whichever goes first.
    EveryUpdate().Subscribe(follow).AddTo(StayOf(bot)).AddTo(view.Transform());
}

} // namespace play
