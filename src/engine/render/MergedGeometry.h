#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Says that the meshes at and below its object never move or change. When it starts, after all of them have woken,
/// it replaces their renderers with a few large ones, a patch of ground each. Animated, outlined and see-through
/// things are left as they are, and so is everything when there is no display.
class MergedGeometry final : public Component {
private:
    void Start() override;
};

} // namespace engine
