/*
 * A popup with a single text, and a controller that only reads the money state and writes the
 * balance into that text between show and hide.
 */
#pragma once

#include "engine/ui/Text.h"
#include "ui/hud/LivePopupController.h"

namespace game {
class IMoneyState;
}

namespace ui {

class MoneyUIController;

/// The coin bar.
class MoneyUIView final : public ABasePopup<MoneyUIController> {
public:
    Text& MoneyText() const { return *_moneyText; }
    void Describe(Fields& fields) override;

private:
    Ref<Text> _moneyText;
};

/// Keeps the coin bar showing the balance.
class MoneyUIController final : public ALivePopupController<MoneyUIView> {
public:
    explicit MoneyUIController(const IMoneyState& moneyState) : _moneyState(moneyState) {}

private:
    void OnShow() override;

    // Held by reference, so the state must outlive this controller.
    const IMoneyState& _moneyState;
};

} // namespace ui
