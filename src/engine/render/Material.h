#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Fields;

enum class ESurface {
    Opaque,
    Cutout, ///< Shows where its texture does, with smooth edges; casts no shadow and takes no outline.
    Transparent, ///< Blended far to near; casts no shadow and takes no outline.
};

/// How a surface looks. A plain value: every renderer has its own, so changing one changes no other.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1}; ///< Multiplies the vertex colours and the texture.
    Color emission{0, 0, 0, 1}; ///< Added to the light, so that a lantern glows at dusk.
    std::shared_ptr<const Texture> texture;
    ESurface surface = ESurface::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool vertexColors = true; ///< Off paints the whole mesh in `color`, as for a silhouette.

    void Describe(Fields& fields);
    bool operator==(const Material&) const = default;
};

} // namespace engine
