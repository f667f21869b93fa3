#include "engine/render/Outline.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {
const DataTypes<Outline> kDataTypes;
}

void Outline::Describe(Fields& fields) {
    fields("target", _target);
    fields("color", _style.color);
    fields("width", _style.width);
}

} // namespace engine
