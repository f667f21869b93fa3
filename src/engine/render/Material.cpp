#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace engine {

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("texture", texture);
    fields("surface", surface);
    fields("lit", lit);
    fields("twoSided", twoSided);
    fields("vertexColors", vertexColors);
}

} // namespace engine
