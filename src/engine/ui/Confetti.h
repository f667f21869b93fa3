#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Scraps that flutter down through its widget from the moment it is enabled. It draws no random numbers.
class Confetti final : public WidgetPart {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void Paint(Painter& painter) override;

    std::vector<std::shared_ptr<const Sprite>> _sprites;
    std::vector<Color> _colors{kWhite};
    int _count = 60;
    float _speed = 520; // Canvas units a second, on average.
    double _startTime = 0;
};

} // namespace engine
