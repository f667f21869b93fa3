#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "framework/loading/LoadingScreenService.h"

namespace framework {

/// The loading screen's timing, in seconds.
class LoadingScreenSettings {
public:
    float ShowTime() const { return _showTime; }
    float HideTime() const { return _hideTime; }
    /// Of half a pulse.
    float PulseTime() const { return _pulseTime; }
    float PulseScale() const { return _pulseScale; }
    void Describe(Fields& fields);

private:
    float _showTime = 0.3f, _hideTime = 0.3f, _pulseTime = 0.5f, _pulseScale = 1.2f;
};

/// A panel that scales in and out, with a pulsing indicator and a bar that fills in one second.
class LoadingScreenView final : public Component, public ILoadingScreenView {
public:
    Task<> Show(const ReadOnlyProperty<int>& loadingObjectsCount) override;
    Task<> Hide() override;
    void ShowInstantly(const ReadOnlyProperty<int>& loadingObjectsCount) override;
    void HideInstantly() override;

    void Describe(Fields& fields) override;

private:
    void Update() override;
    void Appear(float panelScale);
    void Disappear();
    void StartPulse();
    /// Returns the number of the request that stopped them.
    int StopAnimations();

    std::shared_ptr<const LoadingScreenSettings> _settings;
    Ref<SceneObject> _loadingScreenContainer, _loadingScreenPanel, _loadingIndicator;
    Ref<Slider> slider;
    Tween _panelAnimation, _loadingAnimation;
    Subscription _drawingAheadHeld; // While the container is active.
    float _fillTarget = 1;
    int _latestRequest = 0;
};

} // namespace framework
