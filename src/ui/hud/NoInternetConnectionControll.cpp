/*
 * Both buttons of the notice do the same thing, which is to hide it, and they are listened to only
 * until it is hidden.
 */
#include "ui/hud/NoInternetConnectionControll.h"

#include "engine/assets/Fields.h"
#include "framework/navigation/PopupService.h"

namespace ui {

namespace {
const DataTypes<NoInternetConnectionPopup> kDataTypes;
} // namespace

void NoInternetConnectionPopup::Describe(Fields& fields) {
    fields.Required("noInternetConnectionMessage", _noInternetConnectionMessage);
    fields.Required("closeButton", _closeButton);
    fields.Required("closePanelButton", _closePanelButton);
}

void NoInternetConnectionControll::OnShow() {
    // Taken once for both buttons, since every BeginShow empties the bag and a second call would
    // drop the first button's subscription.
    const Bag& untilHidden = BeginShow();
    for (const Button* button : {&View()->CloseButton(), &View()->ClosePanelButton()})
        button->OnClick()
            .Subscribe([this] { _popupService.HidePopup<NoInternetConnectionPopup>().Forget(); })
            .AddTo(untilHidden);
}

} // namespace ui
