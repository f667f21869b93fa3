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

void RewardFromChestUIController::OpenChestAndShowRewardPanel(bool forceDropCostume, std::function<void()> onClosing) {
    Reward(forceDropCostume, std::move(onClosing)).Forget();
}

void RewardFromChestUIController::OnShow() {
    View()->ItemViewPanel().SetActive(false);
}

Task<> RewardFromChestUIController::Reward(bool forceDropCostume, std::function<void()> onClosing) {
    co_await _uiScreenService.ShowScreen<RewardFromChestUIView>();

    if (const CostumeData costume = _chestRandomizeService.OpenChest(forceDropCostume); costume.id != 0) {
        ShowRewardPanel(costume);
    } else {
        const Vector2Int range = _chestsDatabase.MinMaxMoneyReward();
        const auto amount = static_cast<std::uint32_t>(_randomProvider.Range(range.x, range.y));
        _moneyState.Add(amount);
        ShowRewardMoneyPanel(amount);
    }

    _getRewardButtonDisposable.Dispose();
    if (onClosing)
        _getRewardButtonDisposable = View()->GetRewardButton().OnClick().First().Subscribe(onClosing).AddTo(View());
}

void RewardFromChestUIController::ShowRewardPanel(const CostumeData& costume) {
    const CostumeData updated = _customizationState.IncreaseOpeningSteps(costume.playerType, costume.id);
    const CustomizationItem* item = _customizationDatabase.FindItem(costume.id);

    const RewardFromChestUIView& view = *View();
    view.ItemViewPanel().SetActive(true);
    view.CoinIconContainer().SetActive(false);
    view.ItemIconContainer().SetActive(true);
    view.ShineParticleObject().SetActive(updated.IsOpened());
    view.UnfinishedHint().SetActive(!updated.IsOpened());
    view.ItemView().SetIcon(item ? item->icon : nullptr);
    view.ItemView().EInterpolateFilledImageAnimation(costume, updated);
}

void RewardFromChestUIController::ShowRewardMoneyPanel(std::uint32_t amount) {
    const RewardFromChestUIView& view = *View();
    view.ItemViewPanel().SetActive(true);
    view.ShineParticleObject().SetActive(false);
    view.CoinIconContainer().SetActive(true);
    view.ItemIconContainer().SetActive(false);
    view.ItemView().SetIcon(_chestsDatabase.MoneyRewardIcon());
    view.ItemView().ShowOnlyIcon();
    view.MoneyRewardText().SetText(amount);
}

} // namespace ui
