/*
 * Shows tutorial bubbles while game time stands still. Explain shows one bubble and leaves the
 * rest to its closing, and the pause is let go after the last. One service explains hiding at the
 * start; the other waits until the player nears a captured friend, and explains again when one is
 * saved.
 */
#include "play/tutorial/TutorialServices.h"

#include "engine/async/Wait.h"
#include "engine/reactive/FrameStreams.h"

namespace play {

using enum ETutorialStepType;

namespace {
constexpr float kSecondsBeforeFirstBubble = 0.8f;
constexpr float kNearACage = 3; // Metres.
} // namespace

// Needs at least one step. With three, the first two closings each show the next bubble and the
// third lets time run.
Task<> ATutorialService::Explain(std::vector<ETutorialStepType> steps) {
    const std::string term = _texts.GetStepByType(steps.front()).MessageLocalizationKey;
    steps.erase(steps.begin());
    return _bubble.ShowTutorialStep(term,
                                    [this, steps] { steps.empty() ? _pause.Dispose() : Explain(steps).Forget(); });
}

void ATutorialService::Pause() {
    _pause.Replace(Subscription::OnDispose([] { SetTimeScale(1); }).AddTo(StateDisposables()));
    // Comes after the replacement, because letting go of an earlier pause sets the scale back to
    // 1.
    SetTimeScale(0);
}

Task<> TutorialHideService::OnStateEnter() {
    if (_profile.IsHideTutorialComplete())
        co_return;
    co_await Delay(kSecondsBeforeFirstBubble);
    co_await Explain({GettingReadyToHide, WaitToHide, CollectCoinsAndKeys});
    Pause();
}

Task<> TutorialRescueService::OnStateEnter() {
    if (_profile.IsCatchTutorialComplete())
        return {};
    // Checked every frame until the first hit, which ends the watch.
    EveryUpdate()
        .Where([this] { return IsNearCaughtFriend(); })
        .First()
        .Subscribe([this] { StartFirstTutorialStep(); })
        .AddTo(StateDisposables());
    _zone.OnCharacterSaving().Subscribe([this] { OnCharacterSaving(); }).AddTo(StateDisposables());
    return {};
}

bool TutorialRescueService::IsNearCaughtFriend() const {
    const Vector3 player = _player.PlayerModel()->View()->Transform().Position();
    return std::ranges::any_of(_bots.HidingBotModels(), [player](const auto& bot) {
        return bot->Step().Value() == EHidingBotBehaviourStep::Captured &&
               Distance(bot->View()->Transform().Position(), player) < kNearACage;
    });
}

void TutorialRescueService::StartFirstTutorialStep() {
    Explain({RescueCharacterAndFollow}).Forget();
    Pause();
}

void TutorialRescueService::OnCharacterSaving() {
    _profile.CompleteCatchTutorial();
    // Ends the watch for cages and any pause still held. It must come before the new pause, which
    // is tied to the same disposables.
    StateDisposables().Clear();
    Explain({YouCanPlayByWhoYouSave}).Forget();
    Pause();
}

} // namespace play
