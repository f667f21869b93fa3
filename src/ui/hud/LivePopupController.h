#pragma once

#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "framework/panels/AnimatedUIPanel.h"
#include "ui/Prelude.h"

namespace ui {

/// The controller of a popup that follows something only while it is on show.
/// Its OnShow also runs as the popup starts to fade in, so that it never appears with the last show's values.
template <class T>
class ALivePopupController : public AUIPopupController<T> {
public:
    void LinkView(IPopup& view) override {
        AUIPopupController<T>::LinkView(view);
        const auto& panel = this->View()->Owner().template RequireComponent<AnimatedUIPanel>();
        panel.OnShowStart().Subscribe([this] { this->OnShow(); }).AddTo(_link);
    }

    void Dispose() override {
        AUIPopupController<T>::Dispose();
        _untilHidden.Dispose();
    }

protected:
    /// Ends what an earlier OnShow began, and gives the bag for this one.
    const Bag& BeginShow() {
        _untilHidden.Clear();
        return _untilHidden;
    }

    void OnHide() override { _untilHidden.Clear(); }

private:
    Bag _link, _untilHidden;
};

} // namespace ui
