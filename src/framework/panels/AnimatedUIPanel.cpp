/*
 * Shows and hides a panel through the configured animation, or at once when it is skipped. Both
 * paths emit a start and an end signal. Every request goes through BeginRequest, which blocks
 * input and ends the previous tween; only a show that completes as the latest request gives input
 * back.
 */
#include "framework/panels/AnimatedUIPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace framework {
namespace {

const DataTypes<AnimatedUIPanel> kDataTypes;

} // namespace

void AnimatedUIPanel::Describe(Fields& fields) {
    fields.Required("targetCanvasGroup", _targetCanvasGroup);
    fields.Required("panel", _panel);
    fields.Required("animation", _animation);
}

void AnimatedUIPanel::Initialize() {
    if (std::exchange(_initialized, true))
        throw Error("Already initialized");
    _panel->SetActive(false);
}

Task<> AnimatedUIPanel::Show(bool skipAnimation) {
    // Comes before the activation: the end of a running hide switches the panel off, which must
    // not happen after this show has switched it on.
    const int request = BeginRequest();
    _panel->SetActive(true);
    if (skipAnimation) {
        _targetCanvasGroup->SetInteractable(true);
        _animation->Show(*_panel);
        _onShowStart.Emit();
        _onShowEnd.Emit();
        co_return;
    }

    const Ref self(this);
    _onShowStart.Emit();
    _currentAnimation = _animation->ShowAnimation(*_panel).OnComplete([this] { _onShowEnd.Emit(); });
    co_await _currentAnimation;
    // If this show is request 1 and a hide became 2 during the wait, input stays off.
    if (self && request == _latestRequest)
        _targetCanvasGroup->SetInteractable(true);
}

Task<> AnimatedUIPanel::Hide(bool skipAnimation) {
    BeginRequest();
    if (skipAnimation) {
        _animation->Hide(*_panel);
        _panel->SetActive(false);
        _onHideStart.Emit();
        _onHideEnd.Emit();
        co_return;
    }

    _onHideStart.Emit();
    _currentAnimation = _animation->HideAnimation(*_panel).OnComplete([this] {
        // Switched off on completion, so the panel stays visible while it animates out.
        _panel->SetActive(false);
        _onHideEnd.Emit();
    });
    co_await _currentAnimation;
}

int AnimatedUIPanel::BeginRequest() {
    if (!_initialized)
        throw Error("UI panel not initialized");
    const int request = ++_latestRequest;
    _targetCanvasGroup->SetInteractable(false);
    _currentAnimation.Kill(true);
    return request;
}

void AnimatedUIPanel::OnDestroy() {
    // The completion callbacks hold a bare this, so the tween must not outlive the component.
    _currentAnimation.Kill();
}

} // namespace framework
