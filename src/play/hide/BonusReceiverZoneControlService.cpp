/*
 * Handles what happens when the player walks into the delivery zone with a key, a friend or both.
 * A key is counted and taken away at once. A friend goes through timed stages, from ReceiveFriend
 * to WaveGoodbye to SendHome, and the model's Saved step keeps a second visit from starting them
 * again. The timers belong to the state, so leaving it early cancels the stages still to come.
 */
#include "play/hide/BonusReceiverZoneControlService.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/models/LevelModel.h"

namespace play {

namespace {
constexpr float kRunInSeconds = 1;
constexpr float kWaveSeconds = 1.6f;
} // namespace

Task<> BonusReceiverZoneControlService::OnStateEnter() {
    _bonusReceiverZoneView = _level.LevelModel()->GetBonusReceiverZoneView();
    // Only a collider whose own object carries a PlayerView counts, so friends and items that
    // touch the zone set nothing off.
    _bonusReceiverZoneView->TriggerEvents()
        .OnTriggerEnter()
        .Where([](const Ref<Collider>& visitor) { return visitor->Owner().GetComponent<PlayerView>() != nullptr; })
        .Subscribe([this] { OnPlayerEntered(*_player.PlayerModel()); })
        .AddTo(StateDisposables());
    return {};
}

void BonusReceiverZoneControlService::OnPlayerEntered(IPlayerModel& player) {
    if (player.TryGetAlphabetBonus()) {
        ReceiveKey(player);
        RingOut(player);
    }
    // A friend who is still waving stays the player's follower, so that no other can be freed meanwhile.
    const std::shared_ptr<IHidingBotModel> bot = player.FollowingHidingBotModel();
    if (bot && bot->Step().Value() != EHidingBotBehaviourStep::Saved) {
        ReceiveFriend(bot);
        RingOut(player);
    }
}

void BonusReceiverZoneControlService::ReceiveKey(IPlayerModel& player) {
    _profile.IncreaseKeysOnCurrentLevel();
    _keysBar.PopupWithAnimation(player.View()->Transform().Position());
    player.RemoveAlphabetBonus();
}

void BonusReceiverZoneControlService::ReceiveFriend(const std::shared_ptr<IHidingBotModel>& bot) {
    IHidingBotView& view = *bot->View();
    bot->IsDisguised().SetValue(false);
    view.EnableNonDisguizedObject();
    _characters.TemporaryIncreaceCharacterOpeningStep(bot->Type());
    // Set before the timers start, because the friend remains the follower for another 1 + 1.6
    // seconds and OnPlayerEntered would otherwise take him in again.
    bot->ChangeStep(EHidingBotBehaviourStep::Saved);
    Timer(kRunInSeconds).Subscribe([this, bot] { WaveGoodbye(bot); }).AddTo(StateDisposables());

    // Its legs run until it is there, but the tween does the moving.
    const Vector3 middle = _bonusReceiverZoneView->Transform().Position();
    bot->DesiredPosition().SetValue(middle);
    // The agent is switched off before the tween, or both would be moving the same body.
    view.ActivateNavMeshAgent(false);
    // The reverse of the camera's forward direction, so that he ends up facing the viewer.
    const float towardsCamera = Yaw(-_camera.MainCamera().Owner().Forward());
    tween::Sequence(view.Transform())
        .Append(tween::Move(view.Transform(), middle, kRunInSeconds))
        .Join(tween::Rotate(view.Transform(), {0, towardsCamera, 0}, kRunInSeconds));
}

void BonusReceiverZoneControlService::WaveGoodbye(const std::shared_ptr<IHidingBotModel>& bot) {
    _arrow.HidePointer();
    bot->View()->PlayWaving();
    Timer(kWaveSeconds).Subscribe([this, bot] { SendHome(*bot); }).AddTo(StateDisposables());
}

void BonusReceiverZoneControlService::SendHome(const IHidingBotModel& bot) {
    _onCharacterSaving.Execute(bot.Type());
    _player.PlayerModel()->SetFollowingHidingBotModel(nullptr);
    // The puff is detached first, so that switching the body off does not take it along.
    bot.View()->UnparentVFXAndPlayPuff();
    bot.View()->Transform().SetActive(false);

    const Vector3 middle = _bonusReceiverZoneView->Transform().Position();
    _collectables.CreateCoin(middle, _level.LevelRoot())->PlayFadeAnimationAndSFX();
    _money.AddToReward(1);
}

void BonusReceiverZoneControlService::RingOut(const IPlayerModel& player) const {
    // A noise that is not fatal leaves the discovery of a disguised player to a roll; a fatal one
    // skips the roll.
    player.MakeNoise().Execute({.isFatalNoise = false, .position = player.View()->Transform().Position()});
    _bonusReceiverZoneView->PlayDecoySFXandVFX();
}

} // namespace play
