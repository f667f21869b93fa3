/*
 * Animates the loading overlay: the panel scales in, the indicator then pulses until the next
 * request, and the panel scales out before the container is switched off. Each request first stops
 * the running tweens and takes a new number, by which a Show that was waiting can tell that it has
 * been overtaken.
 */
#include "framework/loading/LoadingScreenView.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/render/Graphics.h"
#include "engine/tween/TransformTweens.h"

namespace framework {
namespace {

const DataTypes<LoadingScreenView> kDataTypes;

} // namespace

void LoadingScreenSettings::Describe(Fields& fields) {
    fields("showTime", _showTime, engine::limits::kSeconds);
    fields("hideTime", _hideTime, engine::limits::kSeconds);
    fields("pulseTime", _pulseTime, engine::limits::kSeconds);
    fields("pulseScale", _pulseScale, engine::limits::kScale);
}

void LoadingScreenView::Describe(Fields& fields) {
    fields.Required("settings", _settings);
    fields.Required("loadingScreenContainer", _loadingScreenContainer);
    fields.Required("loadingScreenPanel", _loadingScreenPanel);
    fields.Required("loadingIndicator", _loadingIndicator);
    fields.Required("slider", slider);
}

Task<> LoadingScreenView::Show(const ReadOnlyProperty<int>&) {
    const Ref self(this);
    const int request = StopAnimations();
    Appear(0);
    co_await (_panelAnimation = tween::Scale(*_loadingScreenPanel, 1, _settings->ShowTime()));
    // The wait may outlast the view or be overtaken. If Show took number 4 and a Hide has since
    // taken 5, no pulse may start on the leaving panel.
    if (self && request == _latestRequest)
        StartPulse();
}

Task<> LoadingScreenView::Hide() {
    StopAnimations();
    _panelAnimation = tween::Scale(*_loadingScreenPanel, 0, _settings->HideTime());
    return _panelAnimation.OnComplete([this] { Disappear(); }).Finished();
}

void LoadingScreenView::ShowInstantly(const ReadOnlyProperty<int>&) {
    StopAnimations();
    Appear(1);
    StartPulse();
}

void LoadingScreenView::HideInstantly() {
    StopAnimations();
    Disappear();
    _loadingScreenPanel->SetLocalScale(0);
}

void LoadingScreenView::Update() {
    // The step is the frame's own time, whatever the number of loading objects: at 0.02 seconds a
    // frame, the bar goes from 0 to 1 in 50 frames.
    slider->SetValue(MoveTowards(slider->Value(), _fillTarget, DeltaTime()));
}

// May run again with no Disappear in between, as when a Show interrupts a Hide; the hold on
// drawing ahead is then kept, not taken twice.
void LoadingScreenView::Appear(float panelScale) {
    slider->SetValue(0);
    _loadingScreenPanel->SetLocalScale(panelScale);
    _loadingScreenContainer->SetActive(true);
    // Loading is quicker without drawing ahead, which can then take its time while nobody waits.
    if (!_drawingAheadHeld.IsActive())
        _drawingAheadHeld = Use<Graphics>().HoldWarmup().AddTo(*this);
}

void LoadingScreenView::Disappear() {
    _loadingScreenContainer->SetActive(false);
    _drawingAheadHeld.Dispose();
}

void LoadingScreenView::StartPulse() {
    // A stopped pulse can leave the indicator at any scale, so each one starts from 1. By default
    // it grows to 1.2 in 0.5 seconds and shrinks back in another 0.5.
    _loadingIndicator->SetLocalScale(1);
    _loadingAnimation = tween::Scale(*_loadingIndicator, _settings->PulseScale(), _settings->PulseTime())
                            .SetLoops(kEndlessLoops, ELoop::Yoyo);
}

int LoadingScreenView::StopAnimations() {
    const int request = ++_latestRequest;
    _panelAnimation.Kill();
    _loadingAnimation.Kill();
    return request;
}

} // namespace framework
