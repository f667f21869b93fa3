/*
 * Puts a chest offer on screen and turns the first press on its buttons into the one answer.
 * ShowOffer opens the screen and collects the button subscriptions in a bag; either answer starts
 * with EndAnswers, which disposes of that bag and switches the buttons off. Accepting then hands
 * the chest to the caller with the screen still up, while refusing hides the screen before the
 * caller hears of it.
 */
#include "ui/win/OfferControllers.h"

#include "engine/assets/Fields.h"

namespace ui {
namespace {

const DataTypes<OfferUIView, FreeOfferUIView> kDataTypes;

} // namespace

void OfferWidgets::DescribeWidgets(Fields& fields) {
    fields.Required("chestsUIView", _chestsUIView);
    fields.Required("panel", _panel);
    fields.Required("backToMenuPanelButton", _backToMenuPanelButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("acceptButton", _acceptButton);
    fields.Required("offerMessage", _offerMessage);
    fields.Required("acceptButtonText", _acceptButtonText);
    fields.Required("titleText", _titleText);
}

template <class TView>
Task<> AOfferController<TView>::ShowOffer(Accept onAccept, std::function<void()> onClose) {
    co_await _screenService.template ShowScreen<TView>();
    const TView& view = *this->View();
    view.Panel().SetActive(true);

    const auto accept = [this, &view, onAccept] {
        EndAnswers();
        OnAccepted();
        if (onAccept)
            onAccept(view.GetChestsUIView());
    };
    const auto refuse = [this, &view, onClose] {
        EndAnswers();
        view.GetChestsUIView().DOChestScale(0);
        Close(onClose).Forget();
    };
    // The last answer disposed of the bag, so it is renewed before it collects again.
    _buttonDiosposables.Renew();
    view.AcceptButton().OnClick().Subscribe(accept).AddTo(_buttonDiosposables);
    view.CloseButton().OnClick().Subscribe(refuse).AddTo(_buttonDiosposables);
    view.BackToMenuPanelButton().OnClick().Subscribe(refuse).AddTo(_buttonDiosposables);
}

template <class TView>
void AOfferController<TView>::EndAnswers() {
    const TView& view = *this->View();
    _buttonDiosposables.Dispose();
    for (Button* button : {&view.AcceptButton(), &view.CloseButton(), &view.BackToMenuPanelButton()})
        button->SetInteractable(false);
}

template <class TView>
Task<> AOfferController<TView>::Close(std::function<void()> onClosed) {
    co_await _screenService.HideCurrentScreen();
    if (onClosed)
        onClosed();
}

// The member templates are defined in this file, so both views are instantiated here for the
// linker to find.
template class AOfferController<OfferUIView>;
template class AOfferController<FreeOfferUIView>;

bool FreeOfferUIController::NeedShow() const {
    // The win at hand is not counted yet: with 3 segments, the last one is being won when 2
    // victories are on record.
    return _customizationDatabase.FreeChestAfterWinLastSegment() &&
           _profileState.GetCurrentLevelMaxSegmentsCount() - 1 == _profileState.CountVictoriesOnLevel().Value();
}

} // namespace ui
