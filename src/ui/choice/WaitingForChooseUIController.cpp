/*
 * Offers the hunter button during one window of the countdown and turns a watched video into seek
 * mode. ShowScreen keeps the caller's bag, and the press handler and both timed switches of the
 * button are tied to it. A press hides any earlier failure message and starts the video, whose two
 * callbacks either leave for seek mode or show that message.
 */
#include "ui/choice/WaitingForChooseUIController.h"

#include "engine/assets/Fields.h"
#include "game/flow/AppStates.h"

namespace ui {
namespace {

const DataTypes<WaitingForChooseUIView> kDataTypes;

} // namespace

void WaitingForChooseUIView::Describe(Fields& fields) {
    fields.Required("adNotLoadedPanel", _adNotLoadedPanel);
    fields.Required("playAsAHunterButton", _playAsAHunterButton);
}

Task<> WaitingForChooseUIController::ShowScreen(Bag disposables) {
    _timerDisposables = disposables;
    co_await _screenService.ShowScreen<WaitingForChooseUIView>([this](WaitingForChooseUIView& view) {
        view.PlayAsAHunterButton()
            .OnClick()
            .Subscribe([this] { OnPlayAsAHunterClick(); })
            .AddTo(view)
            .AddTo(_timerDisposables);
        view.AdNotLoadedPanel().SetActive(false);
    });
    DisableHunterModeButtonAfterDelay(disposables);
}

void WaitingForChooseUIController::Dispose() {
    AUIScreenController::Dispose();
    _timerDisposables.Dispose();
}

// Both delays count from this call, not one from the other. With a period of (2, 6) the button
// starts hidden, appears at 2 and goes at 6, so it is up for 4.
void WaitingForChooseUIController::DisableHunterModeButtonAfterDelay(const Bag& disposables) {
    const Vector2 period = _hunterSettings.PeriodShowHunterButton();
    ActivateHunterButton(false);
    _cooldownService.InvokeWithDelay(period.x, [this] { ActivateHunterButton(true); }, disposables);
    _cooldownService.InvokeWithDelay(period.y, [this] { ActivateHunterButton(false); }, disposables);
}

// The timed calls and the video's callback can come when there is no view, hence the check.
void WaitingForChooseUIController::ActivateHunterButton(bool state) const {
    if (View())
        View()->PlayAsAHunterButton().Owner().SetActive(state);
}

void WaitingForChooseUIController::OnPlayAsAHunterClick() {
    // The bag is captured by value, so the check concerns the countdown of the press, even if a
    // later ShowScreen has replaced the member.
    const auto onSuccess = [this, countdown = _timerDisposables] {
        if (countdown.IsDisposed()) // The waiting phase is over, and a hide match has begun.
            return;
        ActivateHunterButton(false);
        countdown.Dispose();
        _appStateService.GoToStateAsync<AppStatePreparingForSeekMode>().Forget();
    };
    // The view is captured at the press and tested again, since it may be gone when the video
    // fails.
    const auto onFailed = [view = View()] {
        if (view)
            view->AdNotLoadedPanel().SetActive(true);
    };
    View()->AdNotLoadedPanel().SetActive(false);
    _rewardedVideo.ShowRewardedVideo(onSuccess, onFailed);
}

} // namespace ui
