#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// What a Motion does; `amount` is in the unit given.
enum class EMotion {
    Pulse, ///< Swells by a share of its size.
    Spin, ///< Turns clockwise once a period, times the amount.
    Rock, ///< Tilts to and fro by degrees.
    Bob, ///< Up and down by canvas units.
    Sway, ///< Left and right by canvas units.
    Blink, ///< Fades by a share and back.
    PopIn, ///< Once: grows from nothing and overshoots.
    SlideIn, ///< Once: fades in while coming from that many units above.
};

/// Gives a widget life from the moment it is enabled, in real time. It only changes how the widget is drawn, so it
/// never fights a tween or moves a button from under a finger.
class Motion final : public WidgetPart {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void Affect(WidgetState& state) const override;

    EMotion _kind = EMotion::Pulse;
    std::optional<float> _amount; // These two default to what suits the kind.
    std::optional<float> _seconds;
    float _delay = 0;
    double _startTime = 0;
};

} // namespace engine
