#pragma once

#include "engine/ui/Button.h"
#include "framework/navigation/Views.h"
#include "framework/panels/AnimatedUIPanel.h"
#include "testmode/Prelude.h"

namespace testmode {

/// A screen with no controller: whoever holds it drives it. `Interface` is the screen's own IScreen.
/// It drives the AnimatedUIPanel on its own object, and signals a show or a hide before the animation.
template <class Interface>
class ABaseScreen : public Component, public Interface {
public:
    Observable<> OnHide() const final { return _onHide; }
    Observable<> OnShow() const final { return _onShow; }

    Task<> Initialize() override {
        if (_animatedUiPanel)
            throw Error("Already initialized");
        AnimatedUIPanel& panel = Owner().template RequireComponent<AnimatedUIPanel>();
        panel.Initialize();
        _animatedUiPanel = panel;
        co_return;
    }

    Task<> Show(bool instantly) override {
        RequireInitialized();
        _onShow.Emit();
        co_await _animatedUiPanel->Show(instantly);
    }

    Task<> Hide(bool instantly) override {
        RequireInitialized();
        _onHide.Emit();
        co_await _animatedUiPanel->Hide(instantly);
    }

protected:
    Observable<> ClicksOf(const Ref<Button>& button) const {
        RequireInitialized();
        return button->OnClick();
    }

private:
    void RequireInitialized() const {
        if (!_animatedUiPanel)
            throw Error("Not initialized");
    }

    Subject<> _onHide, _onShow;
    Ref<AnimatedUIPanel> _animatedUiPanel; // Set by Initialize.
};

} // namespace testmode
