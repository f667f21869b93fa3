/*
 * Runs the search in which the player is the hunter. Touching an item starts a hold, and a
 * completed hold has the item thrown away; a bot found under it is caged and counted, and the win
 * state is requested once the count reaches the total. Meanwhile bots move to new places while
 * their item is off screen. The founded flag ties the two together: it is set at pick-up, keeps
 * the item from being picked up again and silences that bot's visibility handlers. The
 * subscriptions made here belong to the state and end with it.
 */
#include "play/seek/SeekModeServices.h"

#include "game/models/HunterModel.h"
#include "game/models/LevelModel.h"
#include "play/StateRequest.h"

namespace play {

namespace {
constexpr float kSneakingPace = 0.5f; // Of a disguised player's.
constexpr float kFirstMoveSeconds = 3;
constexpr int kTriesForPlace = 15;
} // namespace

Task<> CheckVictorySeekModeService::OnStateEnter() {
    // The total is fixed here, so every bot must be in the holder before this state is entered. It
    // is set before the subscription because the handler compares against it.
    _progress.SetTotalProgress(static_cast<int>(_bots.HidingBotModels().size()));
    _progress.CurrentProgress().Subscribe([this](int caught) { OnProgressChanged(caught); }).AddTo(StateDisposables());
    return {};
}

void CheckVictorySeekModeService::OnProgressChanged(int caught) {
    // With five bots, the fifth catch gives 5 >= 5 and wins.
    if (caught >= _progress.TotalProgress())
        RequestState<AppStateWin>(_appStates, StateDisposables());
}

Task<> OpeningHudSeekModeService::OnStateEnter() {
    _gameState.SetIsHunterMode(true);
    return {};
}

Task<> GameplayCameraSeekModeService::OnStateEnter() {
    _camera.Configure(_hunter.HunterModel()->View()->Transform(),
                      _level.LevelModel()->GetCameraForGameProcessState(EGameState::PlayingHideMode));
    return {};
}

IVelocityControllableModel& HunterMovingService::GetModel() const {
    return *_hunter.HunterModel();
}

Task<> HunterCollisionHandlingService::OnStateEnter() {
    Collider& reach = _hunter.HunterModel()->View()->TriggerEvents();
    // Stay is needed as well as enter: a touch that begins during another hold or a throw is
    // dropped by OnTouch, and gets a new chance for as long as the contact lasts.
    for (const auto& contacts : {reach.OnTriggerStay(), reach.OnTriggerEnter()})
        contacts.Subscribe([this](const Ref<Collider>& collider) { OnTouch(collider); }).AddTo(StateDisposables());
    return {};
}

void HunterCollisionHandlingService::OnStateExit() {
    AHoldService::OnStateExit();
    // A throw still under way at the end of the state does not reach OnThrown, so the flag and the
    // input are put back here. Otherwise the next search could start with touches ignored.
    _processing = false;
    _input.Enable(true);
}

void HunterCollisionHandlingService::OnTouch(const Ref<Collider>& collider) {
    if (IsHolding() || _processing)
        return;
    const Ref suspect(collider->Owner().GetComponent<IHunterInteractableView>());
    // Colliders without an interactable view are passed over, and so are finds already made, which
    // would otherwise count twice.
    if (!suspect || suspect->IsFounded())
        return;
    const IHunterView& hunter = *_hunter.HunterModel()->View();
    StartHold(hunter.TriggerEvents(), collider, hunter.GetCircleTimerView(), [this, suspect] { PickUp(suspect); });
}

void HunterCollisionHandlingService::PickUp(const Ref<IHunterInteractableView>& found) {
    // Must come before the throw: without an item, finish runs at once and clears the flag, and
    // setting it afterwards would block all further touches.
    _processing = true;
    found->SetIsFounded(true);
    const auto reveal = [found, hunter = _hunter.HunterModel()->View()] {
        found->EnableNonDisguizedObject();
        if (SceneObject& body = found->Transform(); found->IsBot())
            body.SetRotation(LookRotation(Flat(hunter->Transform().Position() - body.Position())));
    };
    // The throw can outlast the state. The captured disposables tell whether it has ended, and
    // then nothing is caged or counted.
    const auto finish = [this, found, stay = StateDisposables()] {
        if (!stay.IsDisposed())
            OnThrown(found);
    };
    // A bot has no item only if the hunter's countdown is set too short for it to get one.
    if (SceneObject* item = found->UnparentAndGetDisguisedItemTransform()) {
        _hunter.HunterModel()->View()->ThrowItemAway(*item, reveal, finish);
        _input.Enable(false);
    } else {
        finish();
    }
}

void HunterCollisionHandlingService::OnThrown(const Ref<IHunterInteractableView>& found) {
    _processing = false;
    _input.Enable(true);
    found->PlayOnFoundByHunterVFX();
    // Ordinary items stop here, so only bots add to the progress.
    if (!found->IsBot())
        return;
    found.As<IHidingBotView>()->ActivateCage(true);
    _hunter.HunterModel()->View()->GetDetectionCameraView().PlayFlashVFXAndSFX();
    // Comes last because the final catch sets off the request for the win state, by which time the
    // cage and the flash are done.
    _progress.IncreaseProgress();
}

// What the handlers of one bot remember between calls. Ownership is shared, because the callbacks
// outlive the loop that creates it.
struct HidingBotMovingWhenNotVisibleService::Sneaker {
    std::shared_ptr<IHidingBotModel> model;
    bool canMove = false; // It has once stayed out of sight for the whole countdown.
    Subscription timerDisposable{};
    // Zero stands for no place, both before the first move and when the search for one comes back
    // empty.
    Vector3 pointPos = kZero;
};

Task<> HidingBotMovingWhenNotVisibleService::OnStateEnter() {
    for (const auto& model : _bots.HidingBotModels()) {
        const Ref<IHidingBotView> view = model->View();
        // A bot without an item is left out, as the item's renderer is what tells whether the bot
        // is on screen.
        if (!view->DisguisedComponentTransform())
            continue;
        // A disguising speed of 3 makes a bot sneak at 1.5.
        view->SetNavMeshSpeed(_settings.DisguisingSpeed() * kSneakingPace);
        view->SubscribeOnChangeDesiredPosition(*model);
        view->ActivateNavMeshAgent(false);

        // Ties a handler to both the state and the bot's object, so it ends with whichever goes
        // first. The filter is checked at each event, so a bot stops reacting as soon as it is
        // found.
        const auto whileFree = [&](const Observable<>& changes, auto handler) {
            changes.Where([view] { return !view->IsFounded(); })
                .Subscribe(handler)
                .AddTo(StateDisposables())
                .AddTo(view->Transform());
        };
        const auto bot = std::make_shared<Sneaker>(Sneaker{model});
        MeshRenderer& item = view->GetDisguisedItemMeshRenderer();
        whileFree(item.OnBecameInvisible(), [this, bot] { OnOutOfSight(bot); });
        whileFree(item.OnBecameVisible(), [bot] { OnInSight(*bot); });
    }
    return {};
}

void HidingBotMovingWhenNotVisibleService::OnOutOfSight(const std::shared_ptr<Sneaker>& bot) {
    if (!bot->canMove) {
        const auto done = [bot] {
            LogInfo("timer done");
            bot->canMove = true;
        };
        bot->timerDisposable.Replace(Timer(kFirstMoveSeconds).Subscribe(done).AddTo(StateDisposables()));
    }
    bot->model->View()->ActivateNavMeshAgent(true);
    // The old place is removed before the next is drawn, since pointPos is overwritten below and
    // the old value would be lost.
    _places.RemovePoint(bot->pointPos);
    bot->pointPos = _places.GetPoint(0, kTriesForPlace).position;
    // Without a new place the desired position keeps its last value, rather than sending the bot
    // to the origin.
    if (bot->pointPos != kZero)
        bot->model->DesiredPosition().SetValue(bot->pointPos);
    LogInfo("move");
}

void HidingBotMovingWhenNotVisibleService::OnInSight(const Sneaker& bot) {
    IHidingBotView& view = *bot.model->View();
    // Making the present spot the destination drops the rest of the walk, so the bot has no old
    // target left when its agent is turned on again.
    bot.model->DesiredPosition().SetValue(view.Transform().Position());
    view.ActivateNavMeshAgent(false);
    bot.timerDisposable.Dispose();
}

} // namespace play
