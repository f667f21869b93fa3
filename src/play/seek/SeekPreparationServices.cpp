/*
 * Prepares the search: opens the blinking screen, swaps the player's character for a bot, thins
 * out the ordinary items and, after a delay, gives each bot a place and an item. The swapped-in
 * bot joins the same list that the delayed step walks, so the swap has to come first for it to be
 * hidden too.
 */
#include "play/seek/SeekPreparationServices.h"

#include "game/level/ActorServices.h"
#include "game/models/PlayerModel.h"
#include "game/views/OrdinaryItemView.h"
#include "play/waiting/Disguises.h"
#include "ui/hud/BlinkingController.h"

namespace play {

namespace {
constexpr int kTriesForPlace = 15;
}

Task<> BlinkingViewOpenWindowService::OnStateEnter() {
    _screens.ShowScreen<BlinkingView>().Forget();
    return {};
}

Task<> ReplacePlayerWithBotService::OnStateEnter() {
    SceneObject& player = _player.PlayerModel()->View()->Transform();
    const auto character = static_cast<ECharacterType>(_characters.CurrentCharacterID().Value());

    const Ref<HidingBotView> bot =
        SpawnBot(_settings, character, player.Position(), player.Rotation(), _level.LevelRoot());
    // Bound to the bot and not to the state, so costume changes still reach it after this state
    // ends.
    _costumes.CurrentCostumeDatas()
        .at(EPlayerType::Main)
        .Subscribe([bot](const CostumeData& costume) { bot->OnChangedCostume(costume); })
        .AddTo(bot);
    _bots.AddModel(std::make_shared<HidingBotModel>(bot));

    // Only now, as the bot was spawned from this object's position and rotation.
    player.Destroy();
    _player.SetPlayerModel(nullptr);
    return {};
}

Task<> RemovingOrdinaryItemService::OnStateEnter() {
    const std::vector<Ref<IOrdinaryItemView>>& items = _goals.OrdinaryItemViews();
    // The first items are kept. With a setting of 10 and 14 items, 10 to 13 are destroyed; with 8
    // items, none are.
    for (int index = _settings.CountOrdinaryItemsOnLevelSeekMode(); index < std::ssize(items); ++index)
        items[index]->Transform().Destroy();
    return {};
}

void SettingHidingBotsForSeekModeService::ExecuteAfterDelay() {
    std::vector<std::int16_t> worn;
    for (const auto& bot : _bots.HidingBotModels()) {
        IHidingBotView& view = *bot->View();
        view.NameText().Owner().SetActive(false);
        const Vector3 place = _places.GetPoint(kTriesForPlace, kTriesForPlace).position;
        PutOnDisguise(*bot, view, DrawDisguise(worn), /*withOutline=*/false);
        // The agent is turned off before the bot is moved, and the desired position follows, so
        // that nothing draws the bot back to its old place.
        view.ActivateNavMeshAgent(false);
        view.Transform().SetPosition(place);
        bot->DesiredPosition().SetValue(place);
    }
}

// The items shown off during the wait come last: there are too few to avoid them all.
DisguiseItem SettingHidingBotsForSeekModeService::DrawDisguise(std::vector<std::int16_t>& worn) const {
    DisguiseItem item = DrawUnusedDisguise(_disguises, _level.Type(), _bots.DisguisingItemsOccupied());
    // When every item is occupied, the first draw falls back on a random one. With items 1, 2 and
    // 3 occupied and 2 worn, drawing 2 again leads to a second draw between 1 and 3, which adds
    // its id to worn itself.
    if (std::ranges::count(worn, item.id) > 0)
        return DrawUnusedDisguise(_disguises, _level.Type(), worn);
    worn.push_back(item.id);
    return item;
}

} // namespace play
