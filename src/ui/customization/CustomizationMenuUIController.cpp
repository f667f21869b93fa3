/*
 * Runs the costume store: the view builds a card for each real costume, and the controller
 * supplies the data and reacts to the presses. Each buy, equip or unequip changes the saved state
 * first and then redraws the cards from a newly built stock. SpawnItems has to run before Refresh,
 * since it makes the list of cards that Refresh walks.
 */
#include "ui/customization/CustomizationMenuUIController.h"

#include "engine/assets/Fields.h"
#include "framework/navigation/UiScreenService.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/settings/CustomizationDatabase.h"

namespace ui {

class MenuView;

namespace {

const DataTypes<CustomozationMenuUIView> kDataTypes;

// Marks the list entry that gets no card, and is also what unequipping puts on.
constexpr std::int16_t kNoCostume = 0;

void FadeArrow(Image& arrow, bool shown) {
    constexpr float kFadeSeconds = 0.3f;
    arrow.SetAlpha(Clamp01(arrow.Alpha() + (shown ? 1 : -1) * DeltaTime() / kFadeSeconds));
}

} // namespace

void CustomozationMenuUIView::Describe(Fields& fields) {
    fields.Required("itemTemplate", _itemTemplate);
    fields.Required("contentTransform", _contentTransform);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("closeButton", _closeButton);
    fields.Required("backToMenuPanelButton", _backToMenuPanelButton);
    fields.Required("leftArrow", _leftArrow);
    fields.Required("rightArrow", _rightArrow);
}

void CustomozationMenuUIView::SpawnItems(const CostumeStock& stock) {
    auto& cards = _itemViews[stock.curentCostume.playerType] = {};
    // An empty entry stands in for "no costume", so that a card's index stays equal to its
    // costume's index.
    for (const CostumeData& costume : stock.costumeDatas)
        cards.push_back(costume.id != kNoCostume ? Instantiate(_itemTemplate, _contentTransform.Get()) : nullptr);
    Refresh(stock);
}

// Throws if no cards were spawned for this player type, or if the costume list has become shorter
// than the card list.
void CustomozationMenuUIView::Refresh(const CostumeStock& stock) const {
    const auto& cards = _itemViews.at(stock.curentCostume.playerType);
    for (std::size_t index = 0; index < cards.size(); ++index)
        if (cards[index])
            RefreshDataView(*cards[index], stock.costumeDatas.at(index), stock);
}

void CustomozationMenuUIView::RefreshDataView(CustomizationMenuItemView& card, const CostumeData& data,
                                              const CostumeStock& stock) {
    // A costume that the catalogue lacks is still drawn, without an icon and at price 0, which any
    // balance covers.
    const CustomizationItem* item = stock.catalogue.FindItem(data.id);
    const std::uint32_t price = item ? item->price : 0;
    card.SetIcon(item ? item->icon : nullptr);
    // A balance equal to the price is enough: 300 coins buy a costume for 300.
    card.SetData(data, data == stock.curentCostume, stock.actions, price, stock.balance >= price);
}

void CustomozationMenuUIView::Update() {
    constexpr float kNearEnd = 0.1f;
    const float position = _scrollRect->NormalizedPosition();
    FadeArrow(*_leftArrow, position > kNearEnd);
    FadeArrow(*_rightArrow, position < 1 - kNearEnd);
}

void CustomizationMenuUIController::OnShow() {
    CustomozationMenuUIView& view = *View();
    view.SpawnItems(Stock());
    // Both buttons leave the store in the same way, so they share one handler.
    for (const Button* close : {&view.CloseButton(), &view.BackToMenuPanelButton()})
        close->OnClick().Subscribe([this] { OnCloseButtonClick(); }).AddTo(view);
}

void CustomizationMenuUIController::OnCloseButtonClick() {
    _uiScreenService.ShowScreen<MenuView>().Forget();
}

// Redraws after a refused purchase too, so the cards match the state whatever the result.
void CustomizationMenuUIController::OnBuy(const CostumeData& costume) {
    const bool bought = _customizationState.TryBuyCostume(costume.playerType, costume.id);
    LogInfo("OnTryBuyForMoney {}", bought ? "True" : "False");
    RefreshItems();
}

void CustomizationMenuUIController::OnEquip(const CostumeData& costume) {
    LogInfo("OnEquip");
    _customizationState.ChangeCurrentCostume(costume.playerType, costume.id);
    RefreshItems();
}

// There is no separate call for taking off: the current costume is changed to the empty one, and
// the pressed costume only supplies the player type.
void CustomizationMenuUIController::OnUnequip(const CostumeData& costume) {
    LogInfo("OnUnequip");
    _customizationState.ChangeCurrentCostume(costume.playerType, kNoCostume);
    RefreshItems();
}

// Holds references into the saved state and a balance read at this moment, so it is built afresh
// for each draw and not kept. Only the main player's costumes are sold here.
CostumeStock CustomizationMenuUIController::Stock() {
    return {.costumeDatas = _customizationState.CostumesDogDatas().at(EPlayerType::Main),
            .curentCostume = _customizationState.CurrentCostumeDatas().at(EPlayerType::Main).Value(),
            .catalogue = _customizationDatabase,
            .actions = {.onTryEquip = std::bind_front(&CustomizationMenuUIController::OnEquip, this),
                        .onTryBuy = std::bind_front(&CustomizationMenuUIController::OnBuy, this),
                        .onTryUnequip = std::bind_front(&CustomizationMenuUIController::OnUnequip, this)},
            .balance = _moneyState.Money().Value()};
}

} // namespace ui
