/*
 * Decides what follows when a camera sees somebody. On entry each service subscribes to the
 * detection events of the player and the bots, and filters them by whether the target is giving
 * itself away at that moment. The hunter's camera acts once for each character, caging a bot or
 * ending the game for the player, while static cameras answer every sighting that passes the
 * filter.
 */
#include "play/detection/SightingServices.h"

#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "play/StateRequest.h"
#include "play/detection/Photo.h"

namespace play {

namespace {

using CameraRef = Ref<IDetectionCameraView>;

// How the flash blows a friend's disguise off, in metres and seconds.
constexpr float kBlownLength = 1.5f;
constexpr float kBlownHeight = 3;
constexpr float kBlownDepth = 2;
constexpr float kBlownSeconds = 1;

bool IsExposed(IPlayerModel& player) {
    // Without a disguise the player is exposed even when standing still; with one, only while
    // moving.
    return !player.IsDisguised().Value() || player.View()->MovingState() == EPlayerViewState::Moving;
}

// Switches off the bots and spare items around the player, which could otherwise stand in the
// picture. The item being worn is spared, and nothing here switches the others on again.
void ClearTheShot(const IPlayerView& player) {
    for (const Collider* collider :
         OverlapSphere(player.Transform().Position(), IDetectionCameraView::kClearingRoundSubject)) {
        SceneObject& object = collider->Owner();
        const bool isOtherItem =
            object.GetComponent<DisguisingItemView>() && &object != player.DisguisedComponentTransform();
        if (isOtherItem || object.GetComponent<HidingBotView>())
            object.SetActive(false);
    }
}

} // namespace

Task<> HuntersCameraDetectingSubscriptionService::OnStateEnter() {
    const auto player = _player.PlayerModel();
    // The filter has to come before First. The other way round, a glimpse of a disguised player
    // standing still would use up the only event, and the player could not be caught afterwards.
    player->View()
        ->OnDetectedByHunterCamera()
        .Where([player] { return IsExposed(*player); })
        .First()
        .Subscribe([this, player](const CameraRef& camera) { OnPlayerDetectedByCamera(*player, *camera); })
        .AddTo(StateDisposables());
    // Covers the bots present on entry. As First ends each subscription, a bot that was caged and
    // then freed is not caught again through it.
    for (const auto& bot : _bots.HidingBotModels())
        bot->View()
            ->OnDetectedByHunterCamera()
            .Where([bot] { return bot->Step().Value() == EHidingBotBehaviourStep::Moving; })
            .First()
            .Subscribe([bot](const CameraRef& camera) { OnBotDetectedByCamera(*bot, *camera); })
            .AddTo(StateDisposables());
    return {};
}

void HuntersCameraDetectingSubscriptionService::OnPlayerDetectedByCamera(IPlayerModel& player,
                                                                         IDetectionCameraView& camera) {
    // Clearing comes before the photograph, or the picture could still show what was in the way.
    ClearTheShot(*player.View());
    PhotographPlayer(camera, player, _screenshot);
    camera.PlayFlashVFXAndSFX();
    RequestState<AppStateGameOver>(_appStates, StateDisposables());
}

void HuntersCameraDetectingSubscriptionService::OnBotDetectedByCamera(IHidingBotModel& bot,
                                                                      IDetectionCameraView& camera) {
    bot.View()->PlayOnFoundByHunterVFX();
    camera.PlayFlashVFXAndSFX();
    // The cage is up before the step changes, so whatever reacts to the capture finds it in place.
    bot.View()->ActivateCage(true);
    bot.ChangeStep(EHidingBotBehaviourStep::Captured);

    if (SceneObject* item = bot.View()->UnparentAndGetDisguisedItemTransform()) {
        // With the camera facing along z, an item at (4, 1, 6) is sent to (4, -1, 7.5): 1.5 metres
        // onward and 2 down. It is hidden when the jump ends.
        const Vector3 landing = item->Position() + camera.Transform().Forward() * kBlownLength - kUp * kBlownDepth;
        tween::Jump(*item, landing, kBlownHeight, 1, kBlownSeconds).OnComplete([item] { item->SetActive(false); });
    }
}

Task<> StaticCameraDetectingSubscriptionService::OnStateEnter() {
    const auto player = _player.PlayerModel();
    const auto raiseAlarm = [player](const CameraRef& camera) {
        // The noise is placed where the player is at that moment, not at the camera.
        player->MakeNoise().Execute({.isFatalNoise = false, .position = player->View()->Transform().Position()});
        camera->PlayBlinkingVFXAndSFX();
    };
    player->View()
        ->OnDetectedByStaticCamera()
        .Where([player] { return IsExposed(*player); })
        .Subscribe(raiseAlarm)
        .AddTo(StateDisposables());
    // For bots only the disguise counts: unlike the player, a disguised bot may move without
    // setting off the camera. No noise is made for them either.
    for (const auto& bot : _bots.HidingBotModels())
        bot->View()
            ->OnDetectedByStaticCamera()
            .Where([bot] { return !bot->IsDisguised().Value(); })
            .Subscribe([](const CameraRef& camera) { camera->PlayBlinkingVFXAndSFX(); })
            .AddTo(StateDisposables());
    return {};
}

} // namespace play
