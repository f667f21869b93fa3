/*
 * Places the player among the others, counts down to hide mode, and puts disguises on the player
 * and the hiding bots shortly before the count ends. The countdown and the disguising don't call
 * each other: both take their time from TimeForHunterModeChoosing(), and the countdown adds
 * kSecondsInDisguise on top. Leaving the state clears the disguised flags again.
 */
#include "play/waiting/WaitingServices.h"

#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"
#include "play/StateRequest.h"
#include "play/waiting/Disguises.h"

namespace play {

namespace {
constexpr float kSecondsInDisguise = 1; // How long the wait outlasts the time to choose.
}

Task<> MovingDogsToHunterService::OnStateEnter() {
    const ILevelModel& level = *_level.LevelModel();
    IPlayerModel& player = *_player.PlayerModel();
    level.PlayerSpawnPoints().front()->SetActive(false);
    player.DesiredPosition().SetValue(level.PlayerWaitingPoints().front()->Position());
    player.View()->SubscribeOnChangeDesiredPosition(player);
    return {};
}

Task<> WaitingForChooseModeOpenTimerWindowService::OnStateEnter() {
    _screens.HideCurrentScreen().Forget();
    const float timeToChoose = _settings.TimeForHunterModeChoosing();
    // With a choosing time of 10, the disguises go on at 10 and the hide state is requested at 11.
    // Until the hide tutorial is complete, the mode button gets 0 seconds.
    _timer
        .StartTimer({.Delay = timeToChoose + kSecondsInDisguise,
                     .TimeHunterModeButtonActive = _profile.IsHideTutorialComplete() ? timeToChoose : 0,
                     .OnDelayComplete = [this] { ChangeStateAfterDelay(); },
                     .Disposables = StateDisposables()})
        .Forget();
    return {};
}

void WaitingForChooseModeOpenTimerWindowService::ChangeStateAfterDelay() {
    RequestState<AppStatePreparingForHideMode>(_appStates, StateDisposables());
}

void CharacterDisguisingService::ExecuteAfterDelay() {
    DisguiseCharacter(*_player.PlayerModel(), *_player.PlayerModel()->View());
    for (const auto& bot : _bots.HidingBotModels())
        DisguiseCharacter(*bot, *bot->View());
}

void CharacterDisguisingService::DisguiseCharacter(IDisguisingModel& model, IDisguisingView& view) {
    PutOnDisguise(model, view, DrawUnusedDisguise(_disguises, _level.Type(), _bots.DisguisingItemsOccupied()), true);
    // The player's collider goes into the same list as the bots', ahead of them, because
    // ExecuteAfterDelay() disguises the player first.
    _bots.BoxColliders().push_back(view.DisguisedComponentCollider());
}

// Clears the flags whether or not the delay ran out, so leaving early is covered too.
void CharacterDisguisingService::OnStateExit() {
    AExecuteWithDelayStateService::OnStateExit();
    _player.PlayerModel()->IsDisguised().SetValue(false);
    for (const auto& bot : _bots.HidingBotModels())
        bot->IsDisguised().SetValue(false);
}

} // namespace play
