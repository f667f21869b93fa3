#pragma once

#include "engine/ui/Button.h"
#include "ui/hud/LivePopupController.h"

namespace platform {
class IPageOpener;
}

namespace framework {
class IPopupService;
}

namespace ui {

class RateMyAppController;

/// Asks the player to rate the game.
class RateMyAppPopup final : public ABasePopup<RateMyAppController> {
public:
    const std::string& StoreURL() const { return _storeURL; }
    Button& OkButton() const { return *_okButton; }
    Button& CloseButton() const { return *_closeButton; }
    void Describe(Fields& fields) override;

private:
    std::string _storeURL;
    Ref<Button> _okButton;
    Ref<Button> _closeButton;
};

/// Leads to the game's store page, or back to the game.
class RateMyAppController final : public ALivePopupController<RateMyAppPopup> {
public:
    RateMyAppController(IPopupService& popupService, platform::IPageOpener& pageOpener)
        : _popupService(popupService), _pageOpener(pageOpener) {}

    void OpenStoreURL();

private:
    void OnShow() override;

    IPopupService& _popupService;
    platform::IPageOpener& _pageOpener;
};

} // namespace ui
