/*
 * Links views to their controllers and passes show and hide on to the AnimatedUIPanel of the same
 * object. Screens keep the panel that Initialize found and refuse to work without it; popups look
 * it up on each call.
 */
#include "framework/navigation/BaseViews.h"

#include "engine/ui/Canvas.h"

namespace framework {
namespace {

template <class Controller, class View>
void LinkTo(Controller* controller, View& view) {
    // The pointer is null until InjectFrom has run, so injection must come before Initialize.
    if (!controller)
        throw Error("{} was not given its controller", view.Owner().Path());
    controller->LinkView(view);
}

} // namespace

Task<> ScreenView::Initialize() {
    LinkTo(controller, *this);
    if (_animatedUiPanel)
        throw Error("Already initialized");
    _animatedUiPanel = Owner().RequireComponent<AnimatedUIPanel>();
    _animatedUiPanel->Initialize();
    return {};
}

Task<> ScreenView::Show(bool instantly) {
    AnimatedUIPanel& panel = InitializedPanel();
    _onShow.Emit();
    co_await panel.Show(instantly);
}

Task<> ScreenView::Hide(bool instantly) {
    // Fetched before the signal, so a screen that is not initialised throws without its controller
    // hearing of a hide.
    AnimatedUIPanel& panel = InitializedPanel();
    _onHide.Emit();
    co_await panel.Hide(instantly);
}

AnimatedUIPanel& ScreenView::InitializedPanel() const {
    if (!_animatedUiPanel)
        throw Error("Not initialized");
    return *_animatedUiPanel;
}

int PopupView::CanvasOrder() const {
    return Owner().RequireComponent<Canvas>().SortingOrder();
}

void PopupView::SetCanvasOrder(int order) {
    Owner().RequireComponent<Canvas>().SetSortingOrder(order);
}

Task<> PopupView::Initialize() {
    LinkTo(controller, *this);
    Owner().RequireComponent<AnimatedUIPanel>().Initialize();
    return {};
}

Task<> PopupView::Show(bool instantly) {
    // The popup may be destroyed while its panel animates; the signal is a member, so it is
    // touched only if the popup is still there.
    const Ref self(this);
    co_await Owner().RequireComponent<AnimatedUIPanel>().Show(instantly);
    if (self)
        _onShow.Emit();
}

Task<> PopupView::Hide(bool instantly) {
    const Ref self(this);
    co_await Owner().RequireComponent<AnimatedUIPanel>().Hide(instantly);
    if (self)
        _onHide.Emit();
}

} // namespace framework
