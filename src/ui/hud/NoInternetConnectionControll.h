#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/hud/LivePopupController.h"

namespace framework {
class IPopupService;
}

namespace ui {

class NoInternetConnectionControll;

/// Says that there is no connection.
class NoInternetConnectionPopup final : public ABasePopup<NoInternetConnectionControll> {
public:
    Button& CloseButton() const { return *_closeButton; }
    Button& ClosePanelButton() const { return *_closePanelButton; }
    void Describe(Fields& fields) override;

private:
    Ref<Text> _noInternetConnectionMessage;
    Ref<Button> _closeButton;
    Ref<Button> _closePanelButton;
};

/// Closes the notice at a tap on its button or beside it.
class NoInternetConnectionControll final : public ALivePopupController<NoInternetConnectionPopup> {
public:
    explicit NoInternetConnectionControll(IPopupService& popupService) : _popupService(popupService) {}

private:
    void OnShow() override;

    IPopupService& _popupService;
};

} // namespace ui
