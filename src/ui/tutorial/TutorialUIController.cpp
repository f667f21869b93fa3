#include "ui/tutorial/TutorialUIController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "framework/navigation/PopupService.h"

namespace ui {

namespace {

constexpr int kAboveOtherPopups = 1000;
constexpr float kSecondsBeforeClosable = 1;
const DataTypes<TutorialUIPopup> kDataTypes;

} // namespace

void TutorialUIPopup::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("messageText", _messageText);
    fields.Required("closePanel", _closePanel);
    fields.Required("delayImage", _delayImage);
}

Task<> TutorialUIController::ShowTutorialStep(std::string key, std::function<void()> onClosed) {
    _buttonDispoable.Dispose(); // The last bubble may have been swept away with the other popups, still armed.
    co_await _popupService.ShowPopup<TutorialUIPopup>(/*showInstantly=*/true);
    View()->SetCanvasOrder(kAboveOtherPopups);
    View()->MessageText().SetTerm(key);

    SceneObject& delay = View()->DelayImage().Owner();
    delay.SetLocalScale(0);
    tween::Kill(delay);
    // Evenly, so that the prompt looks whole only once a tap will close the bubble.
    tween::Scale(delay, 1, kSecondsBeforeClosable)
        .SetClock(EClock::Unscaled)
        .SetEase(EEase::Linear)
        .OnComplete([this, onClosed] { Arm(onClosed); });
}

void TutorialUIController::Arm(const std::function<void()>& onClosed) {
    const auto close = [this, onClosed] {
        _popupService.HidePopup<TutorialUIPopup>().Forget();
        _buttonDispoable.Dispose();
        View()->SetCanvasOrder(0);
        if (onClosed)
            onClosed();
    };
    _buttonDispoable.Replace(View()->ClosePanel().OnClick().Subscribe(close));
}

void TutorialUIController::Dispose() {
    AUIPopupController::Dispose();
    _buttonDispoable.Dispose();
}

} // namespace ui
