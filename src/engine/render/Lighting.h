#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// Sets the light of the whole world while it runs; the one enabled last wins.
class Lighting final : public GraphicsComponent<Lighting> {
public:
    /// Daylight when none is running.
    static Light Current();

    void Describe(Fields& fields) override { _light.Describe(fields); }

private:
    Light _light;
};

} // namespace engine
