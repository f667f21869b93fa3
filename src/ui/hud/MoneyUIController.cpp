/*
 * Each show subscribes the coin text to the balance through the bag from BeginShow, so a repeated
 * OnShow replaces the subscription instead of adding another.
 */
#include "ui/hud/MoneyUIController.h"

#include "engine/assets/Fields.h"
#include "game/saves/MoneyState.h"

namespace ui {

namespace {
const DataTypes<MoneyUIView> kDataTypes;
} // namespace

void MoneyUIView::Describe(Fields& fields) {
    fields.Required("moneyText", _moneyText);
}

void MoneyUIController::OnShow() {
    _moneyState.Money()
        .Subscribe([this](std::uint32_t coins) { View()->MoneyText().SetText(coins); })
        .AddTo(BeginShow());
}

} // namespace ui
