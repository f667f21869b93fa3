/*
 * Loads popups through the loader and keeps a numbered listing for each show. Hides wait for the
 * animation and then remove their listing by number, because the list can change during any wait.
 */
#include "framework/navigation/PopupService.h"

namespace framework {

Task<Ref<IPopup>> PopupService::Show(TypeId type, PopupSetup popupSetup, bool showInstantly) {
    const Ref<IPopup> popup = co_await _popupLoader.GetPopup(type);
    // Listed before it animates, so a popup that is still coming in already counts as open and can
    // be hidden.
    _popups.push_back({type, popup, ++_showCount});
    popupSetup(*popup);
    co_await popup->Show(showInstantly);
    co_return popup;
}

Task<> PopupService::HideLastPopup(bool instantly) {
    if (_popups.empty())
        co_return;
    // A copy, as the list may grow or shrink during the hide. The back may by then be a newer
    // show, which is why the entry is removed by number.
    const Listing last = _popups.back();
    co_await last.popup->Hide(instantly);
    Unlist(last.number);
}

Task<> PopupService::HideAllPopups(bool instantly) {
    Task<> lastHide;
    // The list is emptied before the first hide starts, so a popup shown from then on goes into a
    // fresh list.
    for (const Listing& listing : std::exchange(_popups, {}))
        lastHide = listing.popup->Hide(instantly);
    co_await lastHide;
}

Task<> PopupService::Hide(TypeId type, bool hideInstantly) {
    // Only the shows listed now: a show that comes while these hide stays open.
    std::vector<int> numbers;
    for (const Listing& listing : _popups)
        if (listing.type == type)
            numbers.push_back(listing.number);
    for (const int number : numbers) {
        // Looked up anew each round, since an iterator would not survive the changes made during a
        // wait.
        const auto listing = std::ranges::find(_popups, number, &Listing::number);
        if (listing == _popups.end())
            continue; // Another hide took it meanwhile.
        const Ref<IPopup> popup = listing->popup;
        co_await popup->Hide(hideInstantly);
        Unlist(number);
    }
}

void PopupService::Unlist(int number) {
    std::erase_if(_popups, [number](const Listing& listing) { return listing.number == number; });
}

std::vector<Ref<IPopup>> PopupService::OpenPopups() const {
    std::vector<Ref<IPopup>> popups;
    std::ranges::transform(_popups, std::back_inserter(popups), &Listing::popup);
    return popups;
}

} // namespace framework
