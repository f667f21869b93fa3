/*
 * Opens the countdown popup and keeps its number current until the time is up. StartTimer shows
 * the popup, awaits the mode-choice screen if one was asked for, and hands over to Count, which
 * ties a cooldown to the popup's text and to the caller's callback. The subscriptions go into the
 * controller's own bag and into the caller's, if there is one, so that disposing of either ends
 * them.
 */
#include "ui/timers/TimerController.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/async/Wait.h"
#include "framework/navigation/PopupService.h"
#include "framework/utilities/Cooldown.h"
#include "ui/choice/WaitingForChooseUIController.h"

namespace ui {

namespace {
const DataTypes<TimerView> kDataTypes;
} // namespace

void TimerView::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("redColor", _redColor, engine::limits::kFraction);
}

Task<> TimerController::StartTimer(TimerData timerData) {
    co_await _popupService.ShowPopup<TimerView>([delay = timerData.Delay, color = timerData.Color](TimerView& view) {
        view.GetText().SetText(fmt::format("{}", delay));
        // Pure red, give or take rounding, stands for the screen's own red.
        const Vector4 offRed = Vector4(color.r, color.g, color.b, color.a) - Vector4(1, 0, 0, 1);
        // The squared distance of (1, 0.001, 0, 1) is 1e-6, which is above the limit, so that
        // colour is kept.
        view.GetText().SetColor(glm::dot(offRed, offRed) < 1e-10f ? view.RedColor() : color);
    });
    const Bag bag = timerData.Disposables.value_or(_timerDisposables);
    if (timerData.TimeHunterModeButtonActive > 0)
        co_await _waitingForChooseUIController.ShowScreen(bag);
    Count(timerData, bag);
    co_await NextFrame();
}

void TimerController::Count(const TimerData& timerData, const Bag& bag) {
    const auto cooldown = std::make_shared<BaseCooldown>(timerData.Delay);
    // The callback is copied, since timerData goes with the coroutine, long before the cooldown
    // completes.
    const auto complete = [this, action = timerData.OnDelayComplete] {
        _popupService.HidePopup<TimerView>().Forget();
        if (action)
            action();
    };
    const auto show = [this](int seconds) { View()->GetText().SetText(seconds); };
    cooldown->TimeLeftInt().Subscribe(show).AddTo(bag).AddTo(_timerDisposables).AddTo(View());
    cooldown->OnComplete().Subscribe(complete).AddTo(bag).AddTo(_timerDisposables);
    _cooldownService.AddCooldown(cooldown);
}

void TimerController::Dispose() {
    AUIPopupController::Dispose();
    _timerDisposables.Dispose();
}

} // namespace ui
