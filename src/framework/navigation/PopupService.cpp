#include "framework/navigation/PopupService.h"

namespace framework {

Task<Ref<IPopup>> PopupService::Show(TypeId type, PopupSetup popupSetup, bool showInstantly) {
    const Ref<IPopup> popup = co_await _popupLoader.GetPopup(type);
    _popups.push_back({type, popup, ++_showCount});
    popupSetup(*popup);
    co_await popup->Show(showInstantly);
    co_return popup;
}

Task<> PopupService::HideLastPopup(bool instantly) {
    if (_popups.empty())
        co_return;
    const Listing last = _popups.back();
    co_await last.popup->Hide(instantly);
    std::erase_if(_popups, [&](const Listing& listing) { return listing.number == last.number; });
}

Task<> PopupService::HideAllPopups(bool instantly) {
    Task<> lastHide;
    for (const Listing& listing : std::exchange(_popups, {}))
        lastHide = listing.popup->Hide(instantly);
    co_await lastHide;
}

Task<> PopupService::Hide(TypeId type, bool hideInstantly) {
    const auto isHidden = [type, shows = _showCount](const Listing& listing) {
        return listing.type == type && listing.number <= shows;
    };
    const auto listing = std::ranges::find_if(_popups, isHidden);
    if (listing == _popups.end())
        co_return;
    co_await listing->popup->Hide(hideInstantly);
    std::erase_if(_popups, isHidden);
}

std::vector<Ref<IPopup>> PopupService::OpenPopups() const {
    std::vector<Ref<IPopup>> popups;
    std::ranges::transform(_popups, std::back_inserter(popups), &Listing::popup);
    return popups;
}

} // namespace framework
