/*
 * Both buttons close every open popup, and the OK button also opens the store address, which is a
 * field of the popup itself. The subscriptions last until the popup is hidden.
 */
#include "ui/hud/RateMyAppController.h"

#include "engine/assets/Fields.h"
#include "framework/navigation/PopupService.h"
#include "platform/store/PageOpener.h"

namespace ui {

namespace {
const DataTypes<RateMyAppPopup> kDataTypes;
} // namespace

void RateMyAppPopup::Describe(Fields& fields) {
    fields.Required("okButton", _okButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("storeURL", _storeURL);
}

void RateMyAppController::OnShow() {
    const Bag& untilHidden = BeginShow();
    // OK is subscribed twice, here for the store page and in the loop below for closing.
    View()->OkButton().OnClick().Subscribe([this] { OpenStoreURL(); }).AddTo(untilHidden);
    for (const Button* button : {&View()->OkButton(), &View()->CloseButton()})
        button->OnClick().Subscribe([this] { _popupService.HideAllPopups().Forget(); }).AddTo(untilHidden);
}

void RateMyAppController::OpenStoreURL() {
    _pageOpener.OpenURL(View()->StoreURL());
}

} // namespace ui
