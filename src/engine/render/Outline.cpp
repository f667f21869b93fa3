/*
 * Registers Outline as a data type and names its fields, with limits on the colour and the width.
 */
#include "engine/render/Outline.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace engine {
namespace {
const DataTypes<Outline> kDataTypes;
}

void Outline::Describe(Fields& fields) {
    fields("target", _target);
    fields("color", _style.color, limits::kFraction);
    fields("width", _style.width, limits::kLength);
}

} // namespace engine
