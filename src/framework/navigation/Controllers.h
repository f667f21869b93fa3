#pragma once

#include "framework/navigation/Views.h"

#include <typeinfo>

namespace framework {

/// What a screen's view asks of its controller.
class IUIScreenController {
public:
    virtual ~IUIScreenController() = default;
    virtual Observable<> OnShowView() const = 0;
    virtual void LinkView(IScreen& view) = 0;
    virtual void OnHide() = 0;
};

/// What a popup's view asks of its controller.
class IUIPopupController {
public:
    virtual ~IUIPopupController() = default;
    virtual void LinkView(IPopup& view) = 0;
};

/// The link between a controller, which lives for the whole run, and whichever view of type T is loaded.
template <class T>
class ViewLink : public IInitializable, public IDisposable {
public:
    void Initialize() override {}
    void Dispose() override { _onShow.Dispose(); }

protected:
    /// Empty before the first load, and dead while the view's scene is unloaded.
    const Ref<T>& View() const { return _view; }

    virtual void OnShow() = 0;

    void Link(IView& view, std::function<void()> onHide) {
        _view = dynamic_cast<T&>(view);
        _disposables.Renew();
        view.OnHide().Subscribe(std::move(onHide)).AddTo(_disposables);
        view.OnShow().Subscribe([this] { OnShowSubscribe(); }).AddTo(_disposables);
    }
    void Unlink() { _disposables.Dispose(); }
    Observable<> Shows() const { return _onShow; }

private:
    void OnShowSubscribe() {
        _onShow.Emit();
        OnShow();
    }

    Ref<T> _view;
    Bag _disposables;
    Subject<> _onShow;
};

/// The logic of a screen. It hears one show and one hide of each view that is loaded: for a screen that is never
/// unloaded, only the first.
template <class T>
class AUIScreenController : public IUIScreenController, public ViewLink<T> {
public:
    Observable<> OnShowView() const override { return this->Shows(); }
    void OnHide() override {}

    void LinkView(IScreen& view) override {
        this->Link(view, [this] {
            OnHide();
            this->Unlink();
        });
    }
};

/// The logic of a popup. It hears every show and every hide.
template <class T>
class AUIPopupController : public IUIPopupController, public ViewLink<T> {
public:
    Observable<> OnShowView() const { return this->Shows(); }
    void LinkView(IPopup& view) override {
        this->Link(view, [this] { OnHide(); });
    }

protected:
    virtual void OnHide() {}
};

} // namespace framework
