#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Says that the meshes at and below its object never move or change. When it starts, after all of them have woken,
/// it replaces their renderers with a few large ones, a patch of ground each. Animated, outlined and see-through
/// things are left as they are, and so is everything when there is no display.
class MergedGeometry final : public Component {
public:
    /// The boxes in the world round each mesh that it merged, which no longer draws on its own. None before it starts.
    const std::vector<Bounds>& Pieces() const { return _pieces; }

private:
    void Start() override;

    std::vector<Bounds> _pieces;
};

} // namespace engine
