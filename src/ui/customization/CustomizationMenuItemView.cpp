/*
 * Draws one costume card as locked, for sale, owned or worn. SetIcon puts the picture on two
 * images, and the fill amount of one of them shows how far the costume is opened. SetData picks
 * the state and binds the button to the one matching action, while ShowOnlyIcon and the fill
 * animation serve cards without a button.
 */
#include "ui/customization/CustomizationMenuItemView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

namespace ui {

namespace {

const DataTypes<CustomizationMenuItemView> kDataTypes;

constexpr float kInterpolatingAnimationSpeed = 0.4f; // Of the whole picture, a second.

float OpenedShare(const CostumeData& costume) {
    return static_cast<float>(costume.currentOpeningNonRewardedStep) / static_cast<float>(costume.maxOpeningSteps);
}

/// In whole numbers, since as a float three fifths is a little over 60%.
std::int64_t OpenedPercentRoundedUp(const CostumeData& costume) {
    // At least 1, so that a costume without steps does not divide by zero.
    const std::int64_t steps = std::max(costume.maxOpeningSteps, 1);
    // Adding steps - 1 before the division rounds up: 1 of 3 gives 102 / 3 = 34, and 3 of 5 gives
    // 304 / 5 = 60.
    return (std::int64_t{100} * costume.currentOpeningNonRewardedStep + steps - 1) / steps;
}

} // namespace

void CustomizationMenuItemView::Describe(Fields& fields) {
    fields.Required("filledImage", _filledImage);
    fields.Required("bgImage", _bgImage);
    fields.Required("progressText", _progressText);
    fields("button", _button);
    fields("buttonText", _buttonText);
    fields("buttonSpriteBuy", _buttonSpriteBuy);
    fields("buttonSpriteEquip", _buttonSpriteEquip);
    fields("closedMark", _closedMark);
    fields("priceMark", _priceMark);
    fields("wornMark", _wornMark);
}

// Turns the progress text back on, which ShowOnlyIcon may have switched off.
void CustomizationMenuItemView::SetIcon(const std::shared_ptr<const Sprite>& sprite) {
    _filledImage->SetSprite(sprite);
    _bgImage->SetSprite(sprite);
    _progressText->Owner().SetActive(true);
}

// Needs the store card's fields. The old subscription goes first, or a card that is refreshed
// would run one action more for each refresh.
void CustomizationMenuItemView::SetData(const CostumeData& costumeData, bool isCurrentCostume,
                                        const CostumeActions& actions, std::uint32_t price, bool canAfford) {
    _buttonDisposable.Dispose();
    const bool opened = costumeData.IsOpened();
    _closedMark->SetActive(!opened);
    _wornMark->SetActive(isCurrentCostume);
    _button->Owner().SetActive(opened);
    if (!opened) {
        ShowProgress(OpenedShare(costumeData));
        return;
    }
    _filledImage->SetFillAmount(1);
    _progressText->SetText("");

    const bool forSale = !costumeData.isBought;
    _priceMark->SetActive(forSale);
    // Money matters only for a sale; an owned costume can be pressed at any balance.
    _button->SetInteractable(!forSale || canAfford);
    _button->Owner().RequireComponent<Image>().SetSprite(forSale ? _buttonSpriteBuy : _buttonSpriteEquip);
    if (forSale)
        _buttonText->SetText(price);
    else
        _buttonText->SetTerm(isCurrentCostume ? "hat_equipped" : "hat_equip");

    // The sale is tested first, so being worn counts only for a bought costume: bought and worn
    // leads to onTryUnequip, bought and not worn to onTryEquip.
    const auto& action = forSale ? actions.onTryBuy : isCurrentCostume ? actions.onTryUnequip : actions.onTryEquip;
    // The handler holds its own copies of the action and the data, because the arguments need not
    // outlive this call.
    _buttonDisposable = _button->OnClick().Subscribe([action, costumeData] { action(costumeData); }).AddTo(*this);
}

void CustomizationMenuItemView::ShowOnlyIcon() {
    _filledImage->SetFillAmount(1);
    _progressText->Owner().SetActive(false);
}

void CustomizationMenuItemView::EInterpolateFilledImageAnimation(const CostumeData& from, const CostumeData& to) {
    const float start = OpenedShare(from), end = OpenedShare(to);
    ShowProgress(start);
    // Dividing the distance by the speed keeps the pace equal for all cards: from 1 of 5 to 3 of 5
    // is 0.4 of the picture and takes 1 second.
    tween::Value(start, end, (end - start) / kInterpolatingAnimationSpeed, [this](float share) { ShowProgress(share); })
        .SetEase(EEase::Linear)
        .SetTarget(*this)
        .OnComplete([this, to] { _progressText->SetText(fmt::format("{}%", OpenedPercentRoundedUp(to))); });
}

// Rounds to the nearest percent, so 1 of 3 reads 33% while the animation runs and 34% once it has
// completed.
void CustomizationMenuItemView::ShowProgress(float share) {
    _filledImage->SetFillAmount(share);
    _progressText->SetText(fmt::format("{}%", std::lround(share * 100)));
}

} // namespace ui
