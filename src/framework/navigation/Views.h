#pragma once

#include "framework/Prelude.h"

namespace framework {

/// What screens and popups have in common: the root component of a scene that can be shown and hidden.
class IView {
public:
    virtual ~IView() = default;
    virtual Observable<> OnHide() const = 0;
    virtual Observable<> OnShow() const = 0;
    /// Once for each view, when its scene has loaded. It is hidden afterwards.
    virtual Task<> Initialize() = 0;
    virtual Task<> Show(bool instantly) = 0;
    virtual Task<> Hide(bool instantly) = 0;
};

/// A view that fills the display, one at a time. It signals a show or a hide before the animation.
class IScreen : public IView {};

/// A view over the screen, any number at a time. It signals a show or a hide after the animation.
class IPopup : public IView {
public:
    virtual int CanvasOrder() const = 0;
    virtual void SetCanvasOrder(int order) = 0;
    virtual Observable<> OnClosed() const = 0;
};

} // namespace framework
