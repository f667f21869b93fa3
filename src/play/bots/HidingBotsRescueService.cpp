/*
 * Makes each captured bot's cage a place where the player can hold to free it, then sends the
 * freed bot after the player and points an arrow at it. The hunter's distance is tested both
 * before the hold starts and while it runs.
 */
#include "play/bots/HidingBotsRescueService.h"

#include "game/models/HunterModel.h"

namespace play {

void HidingBotsRescueService::AddCapturedBot(const std::shared_ptr<IHidingBotModel>& bot) {
    // The completion callback keeps a shared pointer to the bot, so its model lives as long as the
    // offer does.
    OfferToPlayer(
        {.place = bot->View()->Cage().TriggerCollider(),
         .canStart = [this] { return !IsHunterTooClose() && !_player.PlayerModel()->FollowingHidingBotModel(); },
         .onComplete = [this, bot](IPlayerView& player) { Free(*bot, player); },
         .keepsMoving = [this] { return !IsHunterTooClose(); }});
}

bool HidingBotsRescueService::IsHunterTooClose() const {
    // Strictly less: a hunter at exactly the view distance does not stop a rescue.
    return Distance(_hunter.HunterModel()->View()->Transform().Position(),
                    _player.PlayerModel()->View()->Transform().Position()) < _sight.ViewDistance();
}

void HidingBotsRescueService::Free(IHidingBotModel& bot, const IPlayerView& player) {
    bot.ChangeStep(EHidingBotBehaviourStep::FollowPlayer);
    player.GetPlayerSoundControllerComponent().PlayOnRescueSomeone(_player.PlayerCharacterType());
    _arrow.ShowPointer(*bot.View());
}

} // namespace play
