/*
 * Reads the area's own setting from data after those of its base Control.
 */
#include "engine/ui/PointerArea.h"

#include "engine/assets/Fields.h"

namespace engine {

const DataTypes<PointerArea> kDataTypes;

void PointerArea::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("adoptsTouches", _adoptsTouches);
}

} // namespace engine
