#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades or switches off a whole tree of widgets.
class CanvasGroup final : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { NoteAlphaChange(std::exchange(_alpha, Clamp01(alpha)), Clamp01(alpha)); }
    /// While false, its controls keep their look and still stop touches, but do nothing.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// While false, touches pass through all of it.
    bool Touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

private:
    void Affect(WidgetState& state) const override;

    float _alpha = 1;
    bool _interactable = true;
    bool _touchable = true;
};

} // namespace engine
