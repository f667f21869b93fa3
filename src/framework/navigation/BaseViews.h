#pragma once

#include "engine/di/LifetimeScope.h"
#include "framework/navigation/Controllers.h"
#include "framework/panels/AnimatedUIPanel.h"

namespace framework {

/// What every screen's view does, whatever its controller. It drives the AnimatedUIPanel on its own object.
class ScreenView : public Component, public IScreen, public IInjectable {
public:
    Observable<> OnHide() const override { return _onHide; }
    Observable<> OnShow() const override { return _onShow; }
    Task<> Initialize() override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

protected:
    IUIScreenController* controller = nullptr;

private:
    AnimatedUIPanel& InitializedPanel() const;

    Subject<> _onHide, _onShow;
    Ref<AnimatedUIPanel> _animatedUiPanel; // Set by Initialize.
};

/// What every popup's view does. It drives the AnimatedUIPanel and the Canvas on its own object.
class PopupView : public Component, public IPopup, public IInjectable {
public:
    int CanvasOrder() const override;
    void SetCanvasOrder(int order) override;
    Observable<> OnHide() const override { return _onHide; }
    Observable<> OnShow() const override { return _onShow; }
    Observable<> OnClosed() const override { return _onClosed; }
    Task<> Initialize() override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

protected:
    IUIPopupController* controller = nullptr;
    Subject<> _onClosed;

private:
    Subject<> _onHide, _onShow;
};

/// The root component of a screen's scene. Its scene's scope gives it its controller.
template <class TController>
class ABaseScreen : public ScreenView {
public:
    void InjectFrom(Container& container) override { controller = &container.Resolve<TController>(); }
};

/// The root component of a popup's scene. Its scene's scope gives it its controller.
template <class TController>
class ABasePopup : public PopupView {
public:
    void InjectFrom(Container& container) override { controller = &container.Resolve<TController>(); }
};

} // namespace framework
