#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// Beside these, tween::Fade and tween::Tint take a CanvasGroup, Image or Text, and the transform tweens its object.
namespace engine::tween {

inline Tween Fill(Image& image, float amount, float seconds) {
    return To(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

inline Tween Fill(Slider& slider, float value, float seconds) {
    return To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

inline Tween AnchoredMove(Widget& widget, Vector2 anchoredPosition, float seconds) {
    return To(widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, anchoredPosition, seconds);
}

} // namespace engine::tween
