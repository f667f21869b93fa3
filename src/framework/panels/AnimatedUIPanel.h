#pragma once

#include "framework/panels/UIAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

/// Brings a view's panel in and out, and keeps fingers off it while it moves. A new request ends the running one.
class AnimatedUIPanel final : public Component {
public:
    /// Hides the panel. Throws a second time.
    void Initialize();
    Task<> Show(bool skipAnimation);
    Task<> Hide(bool skipAnimation);

    Observable<> OnShowStart() const { return _onShowStart; }
    Observable<> OnShowEnd() const { return _onShowEnd; }
    Observable<> OnHideStart() const { return _onHideStart; }
    Observable<> OnHideEnd() const { return _onHideEnd; }

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;
    /// Ends whatever was under way, and returns the number of this request.
    int BeginRequest();

    Ref<CanvasGroup> _targetCanvasGroup;
    Ref<SceneObject> _panel;
    std::shared_ptr<const ScriptableUIAnimation> _animation;
    Tween _currentAnimation;
    int _latestRequest = 0;
    bool _initialized = false;
    Subject<> _onShowStart, _onShowEnd, _onHideStart, _onHideEnd;
};

} // namespace framework
