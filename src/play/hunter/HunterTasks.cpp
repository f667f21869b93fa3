/*
 * Carries out the single steps of the hunter's tree: choosing a goal, walking to it, checking that
 * it can be seen and dealing with what is there. The tasks work together through the current goal,
 * which Pursue swaps, and through the noise data, whose flag says whether a noise still needs
 * attention. Only the walk goes on over several updates; the other tasks answer at once. A catch
 * clears the player goal and asks for the game-over state, while bots and items that are found
 * leave the list of goals.
 */
#include "play/hunter/HunterTasks.h"

#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "framework/utilities/ColliderExtensions.h"
#include "play/StateRequest.h"
#include "play/detection/Photo.h"

namespace play {

using enum ETaskStatus;

namespace {

constexpr float kEyeHeight = 1;
constexpr int kStartledIdle = 7;
constexpr float kTurnRate = 180; // Degrees a second.

// Moves the one player goal to the given place, which may be where a noise was and not where the
// player is now. Fails once a catch has set that goal to null.
ETaskStatus GoAfterPlayerAt(const Hunt& hunt, Vector3 place) {
    const HunterGoal& playerGoal = hunt.goals.HunterGoalPlayerModel();
    if (!playerGoal)
        return Failure;
    playerGoal->SetPosition(place);
    hunt.Pursue(playerGoal);
    return Success;
}

// Changes only the flag. The data of the last noise stays, because the check after a search still
// reads isFatalNoise when the flag is already down.
void SetHearing(IHunterModel& hunter, bool isHearingNoise) {
    hunter.SetNoiseHearingData({isHearingNoise, hunter.NoiseHearingData().noiseData});
}

/// The collider of the goal's item, if that is within the hunter's sight range.
Ref<Collider> GoalColliderInRange(const Hunt& hunt) {
    const SceneObject* target = hunt.Goal().Transform().Get();
    const float range = hunt.sight.ViewDistance();
    if (!target)
        return {};
    if (hunt.Goal().Type() == EHunterGoalType::Player)
        return Distance(hunt.Position(), target->Position()) <= range
                   ? hunt.player->View()->DisguisedComponentCollider()
                   : nullptr;
    // The sphere can return other hiding objects nearby, so the owner is compared to pick out the
    // goal's own collider.
    for (Collider* collider : OverlapSphere(hunt.Position(), range, hunt.sight.HidingObjectsMask()))
        if (&collider->Owner() == target)
            return collider;
    return {};
}

/// Whoever was under the item looks up at the heron, and so into his lens.
void Reveal(IHunterInteractableView& found, IHunterView& hunter) {
    hunter.HunterSoundController().PlayCatch();
    found.EnableNonDisguizedObject();
    SceneObject& body = found.Transform();
    body.SetRotation(LookRotation(Flat(hunter.Transform().Position() - body.Position())));
}

} // namespace

ETaskStatus CheckLastPlayerNoisePointHunterBehaviourTask::Update() {
    return SuccessIf(_hunt.hunter->NoiseHearingData().isHearingNoise);
}

ETaskStatus SetNoisePointAsGoalHunterBehaviourTask::Update() {
    if (GoAfterPlayerAt(_hunt, _hunt.hunter->NoiseHearingData().noiseData.position) == Failure) {
        LogWarning("Player is already captured");
        return Failure;
    }
    _hunt.HurryToNoise();
    // Marks this noise as dealt with, so that a flag seen during the walk that follows means a new
    // one.
    SetHearing(*_hunt.hunter, false);
    return Success;
}

ETaskStatus CheckOutOfGoalsHunterBehaviourTask::Update() {
    return SuccessIf(_hunt.goals.HunterGoalModels().empty());
}

ETaskStatus CheckChanceDiscoverPlayerWithoutNoiseHunterBehaviourTask::Update() {
    // The counter only goes up here: with a setting of 3, the first three checks fail outright and
    // those from the fourth on roll. A chance of 30 then passes on 0 to 30, which is 31 results
    // out of 101.
    if (_checks < _hunt.settings.CountCheckingWithoutPlayer()) {
        ++_checks;
        return Failure;
    }
    return SuccessIf(_hunt.Roll(_hunt.settings.ChancePlayerDiscoveringWithoutNoise()));
}

ETaskStatus SetPlayerPointAsGoalHunterBehaviourTask::Update() {
    return GoAfterPlayerAt(_hunt, _hunt.player->View()->Transform().Position());
}

ETaskStatus StartMovingToGoalHunterBehaviourTask::Update() {
    // Needs a current goal, which each path through the tree sets beforehand by way of Pursue.
    _hunt.hunter->DesiredPosition().SetValue(_hunt.Goal().Position());
    return Success;
}

ETaskStatus WaitForMovingHunterBehaviourTask::Update() {
    const auto [isHearing, noise] = _hunt.hunter->NoiseHearingData();
    // A noise breaks off the walk to anything but the player. The flag stays up, so the next
    // round's search begins with that noise.
    if (isHearing && !_hunt.IsAfterPlayer())
        return Failure;
    if (isHearing)
        _hunt.HurryToNoise();

    // On the way to the player, a newer noise replaces the old destination even in mid-walk.
    const Vector3 target = isHearing ? noise.position : _hunt.Goal().Position();
    _hunt.View().ForceMovingTo(target);
    const bool hasArrived = Distance(target, _hunt.Position()) <= _hunt.settings.DetectingCircleRadius();
    // The walk ends when he is close enough or can get no nearer, and the second case counts as a
    // failure.
    if (!hasArrived && _hunt.View().CanGetNearer())
        return Continue;

    _hunt.View().MovingComplete();
    // The flag survives only if he has reached a fatal noise. One that is not fatal, or that he
    // could not reach, is dropped, or he would set out for it again.
    if (isHearing)
        SetHearing(*_hunt.hunter, hasArrived && noise.isFatalNoise);
    _hunt.Goal().SetIsAssigned(false);
    return SuccessIf(hasArrived);
}

ETaskStatus CheckChanceDiscoverPlayerWithNoiseHunterBehaviourTask::Update() {
    // An undisguised player or a fatal noise settles it before any roll is made.
    return SuccessIf(!_hunt.player->IsDisguised().Value() || _hunt.hunter->NoiseHearingData().noiseData.isFatalNoise ||
                     _hunt.Roll(_hunt.settings.ChancePlayerDiscoveringAfterNoise()));
}

ETaskStatus TryDetectGoalByRaycastsHunterBehaviourTask::Update() {
    const Ref<BoxCollider> box = _hunt.bots.GetBoxCollider(GoalColliderInRange(_hunt));
    if (!box)
        return Failure;
    SceneObject& target = *_hunt.Goal().Transform();
    const Vector3 feet = _hunt.Position();
    const Vector3 eye = feet + kUp * kEyeHeight;
    const auto isInSight = [&](Vector3 corner) {
        return !Raycast(eye, corner - feet, Distance(eye, target.Position()), _hunt.sight.ObstacleMask());
    };
    // One clear ray among those for the corners is enough.
    return SuccessIf(std::ranges::any_of(ColliderExtensions::GetColliderVertexPositions(*box, target), isInSight));
}

ETaskStatus FindNearestHunterGoalHunterBehaviourTask::Update() {
    // Works on a copy, so that filtering out the assigned goals leaves the shared list intact.
    std::vector<HunterGoal> free = _hunt.goals.HunterGoalModels();
    std::erase_if(free, [](const HunterGoal& goal) { return goal->IsAssigned(); });
    if (free.empty())
        return Failure;
    // Distances are taken from the goal he has just searched, not from where he stands.
    const Vector3 here = _hunt.Goal().Position();
    _hunt.Pursue(
        std::ranges::min(free, {}, [here](const HunterGoal& goal) { return Distance(goal->Position(), here); }));
    return Success;
}

ETaskStatus FindGoalHunterBehaviourTask::Update() {
    HunterGoal goal = _hunt.goals.TryGetHunterGoalModel(_hunt.hunter);
    if (!goal)
        return Failure;
    _hunt.Pursue(std::move(goal));
    // Also ends the running that a noise may have started. The choice of the nearest goal after a
    // search leaves the speed as it is.
    _hunt.View().SetSpeed(_hunt.IsAtFullPace() ? _hunt.settings.Speed() : _hunt.settings.ReducedSpeed());
    return Success;
}

// The callbacks of the three tasks below run on the hunter's own tweens, after the tree may be gone.

ETaskStatus SetGameOverHunterBehaviourTask::Update() {
    IHunterView& hunter = _hunt.View();
    const std::shared_ptr<IPlayerModel> player = _hunt.Goal().GetPlayerModel();
    // Captures the view, the player and the screenshot holder but not the task, which may be gone
    // when the photo is taken.
    const auto photograph = [&hunter, player, &screenshot = _hunt.screenshot] {
        PhotographPlayer(hunter.GetDetectionCameraView(), *player, screenshot);
    };

    if (player->IsDisguised().Value()) {
        SceneObject* item = player->View()->UnparentAndGetDisguisedItemTransform();
        if (!item)
            return Failure;
        const auto startle = [&hunter, player] {
            Reveal(*player->View(), hunter);
            player->View()->TryPlaySpecialIdleAnimation(kStartledIdle);
        };
        hunter.ThrowItemAway(*item, startle, [&hunter, photograph] {
            hunter.GetDetectionCameraView().PlayFlashVFXAndSFX();
            photograph();
        });
    } else {
        SceneObject& body = hunter.Transform();
        const float heading = EulerAngles(LookRotation(player->View()->Transform().Position() - body.Position())).y;
        const float seconds = std::abs(EulerAngles(body.Rotation()).y - heading) / kTurnRate;
        tween::Rotate(body, {0, heading, 0}, seconds).OnComplete([&hunter, photograph] {
            hunter.HunterSoundController().PlayCatch();
            photograph();
        });
    }

    LogInfo("SetGameOverHunterBehaviourTask ");
    // From now on GoAfterPlayerAt fails, so the player cannot be made a goal again after the
    // catch.
    _hunt.goals.SetHunterGoalPlayerModel(nullptr);
    // Comes last, since the change of state may drop the tree that this task belongs to.
    RequestState<AppStateGameOver>(_hunt.appStates, _hunt.stateDisposables);
    return Success;
}

ETaskStatus StunBotHunterBehaviourTask::Update() {
    // Holds its own pointer, so that the goal can still be used after RemoveHunterGoal.
    const HunterGoal goal = _hunt.hunter->CurrentGoal();
    const Ref<IHidingBotView> bot = goal->GetHidingBotModel()->View();
    goal->GetHidingBotModel()->ChangeStep(EHidingBotBehaviourStep::Captured);
    _hunt.goals.RemoveHunterGoal(goal);
    SceneObject* item = bot->UnparentAndGetDisguisedItemTransform();
    if (!item)
        return Failure;

    IHunterView& hunter = _hunt.View();
    hunter.ThrowItemAway(
        *item, [&hunter, bot] { Reveal(*bot, hunter); },
        [&hunter, bot] {
            bot->PlayOnFoundByHunterVFX();
            bot->ActivateCage(true);
            hunter.GetDetectionCameraView().PlayFlashVFXAndSFX();
        });
    return Success;
}

ETaskStatus DestroyItemHunterBehaviourTask::Update() {
    _hunt.goals.RemoveHunterGoal(_hunt.hunter->CurrentGoal());
    IHunterView& hunter = _hunt.View();
    // The goal has left the list, but the hunter still has it as his current one, and its view is
    // read from there.
    hunter.ThrowItemAway(*_hunt.Goal().View(), [&hunter] { hunter.HunterSoundController().PlaySeek(); });
    return Success;
}

} // namespace play
