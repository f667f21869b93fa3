/*
 * One delay from the settings drives two things side by side: a cooldown that writes the seconds
 * left into the text, and a fade whose end moves the app to seek mode. The state change waits for
 * the fade, not for the cooldown.
 */
#include "ui/hud/BlinkingController.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/Cooldown.h"
#include "game/flow/AppStates.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "ui/input/InputController.h"

namespace ui {

namespace {
const DataTypes<BlinkingView> kDataTypes;
} // namespace

void BlinkingView::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("textTimer", _textTimer);
}

void BlinkingController::OnShow() {
    BlinkingView& view = *View();
    const float seconds = _hunterSettingsDatabase.SeekModeActivationDelay();
    const auto cooldown = std::make_shared<BaseCooldown>(seconds);
    cooldown->TimeLeftInt().Subscribe([&view](int left) { view.TextTimer().SetText(left); }).AddTo(view);
    _cooldownService.AddCooldown(cooldown);

    // The fade-out comes on top of the delay: for 5 seconds it is 0.3 in, 4.7 held and 0.3 out, so
    // seeking starts at 5.3.
    tween::Sequence(view)
        .Append(tween::Fade(view.GetCanvasGroup(), 1, APPEARANCE_DELAY))
        .AppendInterval(seconds - APPEARANCE_DELAY)
        .Append(tween::Fade(view.GetCanvasGroup(), 0, APPEARANCE_DELAY))
        .OnComplete([this] { StartSeeking(); });
}

void BlinkingController::StartSeeking() {
    const auto withJoystick = [](AppStatePlayingSeekMode& state) { state.SetTargetScreen<InputView>(false); };
    _appStateService.GoToStateAsync<AppStatePlayingSeekMode>(withJoystick).Forget();
}

} // namespace ui
