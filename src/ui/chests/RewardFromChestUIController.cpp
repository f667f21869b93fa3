/*
 * Settles what a chest gives and later puts it on screen, as two separate calls. Grant rolls the
 * chest, changes the money or the costume's progress, and returns a record of the result.
 * ShowReward takes that record and rolls nothing, so what the player sees is what was given,
 * however long the opening animation lies between them. The layout is chosen from the record
 * alone.
 */
#include "ui/chests/RewardFromChestUIController.h"

#include "engine/assets/Fields.h"
#include "framework/navigation/UiScreenService.h"
#include "framework/utilities/RandomProvider.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/settings/ChestsSettings.h"
#include "game/settings/CustomizationDatabase.h"
#include "ui/chests/ChestRandomizeService.h"
#include "ui/customization/CustomizationMenuItemView.h"

namespace ui {

namespace {
const DataTypes<RewardFromChestUIView> kDataTypes;
} // namespace

CustomizationMenuItemView& RewardFromChestUIView::ItemView() const {
    return *_itemView;
}

void RewardFromChestUIView::Describe(Fields& fields) {
    fields.Required("itemViewPanel", _itemViewPanel);
    fields.Required("itemView", _itemView);
    fields.Required("itemIconContainer", _itemIconContainer);
    fields.Required("coinIconContainer", _coinIconContainer);
    fields.Required("moneyRewardText", _moneyRewardText);
    fields.Required("shineParticleObject", _shineParticleObject);
    fields.Required("unfinishedHint", _unfinishedHint);
    fields.Required("getRewardButton", _getRewardButton);
}

ChestReward RewardFromChestUIController::Grant(bool forceDropCostume) {
    // The costume comes back as it was before its step, and is kept that way for the animation.
    ChestReward reward{.costume = _chestRandomizeService.OpenChest(forceDropCostume)};
    if (reward.IsCoins()) {
        const Vector2Int range = _chestsDatabase.MinMaxMoneyReward();
        // The range must not go below zero, since the result is made unsigned: -1 would turn into
        // 4294967295 coins.
        reward.coins = static_cast<std::uint32_t>(_randomProvider.Range(range.x, range.y));
        _moneyState.Add(reward.coins);
    } else {
        // The state returns the costume with the step counted. Together with the copy from before,
        // it gives the two ends that the fill animation runs between.
        reward.updated = _customizationState.IncreaseOpeningSteps(reward.costume.playerType, reward.costume.id);
        // May find nothing; ShowRewardPanel then passes a null icon.
        reward.item = _customizationDatabase.FindItem(reward.costume.id);
    }
    return reward;
}

void RewardFromChestUIController::ShowReward(const ChestReward& reward, std::function<void()> onClosing) {
    // Captures copies, so the setup does not depend on the caller's reward or callback still being
    // there when the screen is ready.
    const auto setup = [this, reward, onClosing](RewardFromChestUIView& view) {
        Present(view, reward);
        // Drops the listener of an earlier reward before adding a new one, or one tap could run
        // both callbacks. It is dropped even if there is no new callback, and First() lets the new
        // one run for a single tap only.
        _getRewardButtonDisposable.Dispose();
        if (onClosing)
            _getRewardButtonDisposable = view.GetRewardButton().OnClick().First().Subscribe(onClosing).AddTo(view);
    };
    // Both screens stand on the same page, so a cut shows the prize take the chest's place without a blank frame.
    _uiScreenService.ShowScreen<RewardFromChestUIView>(setup, /*showInstantly=*/true, /*hideIsntantly=*/true).Forget();
}

void RewardFromChestUIController::Present(const RewardFromChestUIView& view, const ChestReward& reward) const {
    // The costume's id decides, not the amount, so a roll of 0 coins still gets the coin layout.
    if (reward.IsCoins())
        ShowRewardMoneyPanel(view, reward.coins);
    else
        ShowRewardPanel(view, reward);
}

void RewardFromChestUIController::ShowRewardPanel(const RewardFromChestUIView& view, const ChestReward& reward) const {
    view.ItemViewPanel().SetActive(true);
    // Both layouts set both icon containers, so neither relies on what the previous reward left
    // visible.
    view.CoinIconContainer().SetActive(false);
    view.ItemIconContainer().SetActive(true);
    // Exactly one of these two is on: the shine if this step opened the costume, or the hint if it
    // needs more.
    view.ShineParticleObject().SetActive(reward.updated.IsOpened());
    view.UnfinishedHint().SetActive(!reward.updated.IsOpened());
    view.ItemView().SetIcon(reward.item ? reward.item->icon : nullptr);
    view.ItemView().EInterpolateFilledImageAnimation(reward.costume, reward.updated);
}

void RewardFromChestUIController::ShowRewardMoneyPanel(const RewardFromChestUIView& view, std::uint32_t amount) const {
    view.ItemViewPanel().SetActive(true);
    view.ShineParticleObject().SetActive(false);
    view.CoinIconContainer().SetActive(true);
    view.ItemIconContainer().SetActive(false);
    // Coins borrow the costume's item view, so its icon is replaced and ShowOnlyIcon is called in
    // place of the fill animation, as there is no progress to show.
    view.ItemView().SetIcon(_chestsDatabase.MoneyRewardIcon());
    view.ItemView().ShowOnlyIcon();
    view.MoneyRewardText().SetText(amount);
}

} // namespace ui
