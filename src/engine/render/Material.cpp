/*
 * Ties the settings of a Material to their field names, with both colours limited to kFraction;
 * `name` is not among them.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {

void Material::Describe(Fields& fields) {
    fields("color", color, limits::kFraction);
    fields("emission", emission, limits::kFraction);
    fields("texture", texture);
    fields("surface", surface);
    fields("lit", lit);
    fields("twoSided", twoSided);
    fields("vertexColors", vertexColors);
}

} // namespace engine
