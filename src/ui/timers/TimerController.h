#pragma once

#include "engine/ui/Text.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
class ICooldownService;
class IPopupService;
} // namespace framework

namespace ui {

class TimerController;
class WaitingForChooseUIController;

/// A request for a countdown.
struct TimerData {
    float Delay = 0; ///< Seconds of game time.
    float TimeHunterModeButtonActive = 0; ///< Above 0, the mode-choice screen is opened first.
    engine::Color Color = kWhite; ///< Pure red stands for the view's own red.
    std::function<void()> OnDelayComplete{};
    std::optional<Bag> Disposables{}; ///< Disposing it calls the countdown off, and leaves the popup as it is.
};

/// The whole seconds that are left, over the game.
class TimerView final : public ABasePopup<TimerController> {
public:
    Text& GetText() const { return *_text; }
    Color RedColor() const { return _redColor; }
    void Describe(Fields& fields) override;

private:
    Ref<Text> _text;
    Color _redColor;
};

/// Runs a countdown in the timer popup.
class TimerController final : public AUIPopupController<TimerView> {
public:
    TimerController(ICooldownService& cooldownService, IPopupService& popupService,
                    WaitingForChooseUIController& waitingForChooseUIController)
        : _cooldownService(cooldownService), _popupService(popupService),
          _waitingForChooseUIController(waitingForChooseUIController) {}

    /// Done once the countdown is running, not when it ends.
    Task<> StartTimer(TimerData timerData);
    void Dispose() override;

private:
    void OnShow() override {}
    void Count(const TimerData& timerData, const Bag& bag);

    ICooldownService& _cooldownService;
    IPopupService& _popupService;
    WaitingForChooseUIController& _waitingForChooseUIController;
    Bag _timerDisposables;
};

} // namespace ui
