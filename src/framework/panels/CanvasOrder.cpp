#include "framework/panels/CanvasOrder.h"

#include "engine/assets/Fields.h"

namespace framework {
namespace {

const DataTypes<CanvasSortOrderSetup, CanvasForegroundBackgroundController> kDataTypes;

} // namespace

void CanvasSortOrderParams::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
}

void CanvasSortOrderSetup::Describe(Fields& fields) {
    fields.Required("params", _params);
    fields.Required("canvas", _canvas);
}

void CanvasForegroundBackgroundSettings::Describe(Fields& fields) {
    fields("backgroundSortingOrder", _backgroundSortingOrder);
    fields("foregroundSortingOrder", _foregroundSortingOrder);
}

void CanvasForegroundBackgroundController::Describe(Fields& fields) {
    fields.Required("settings", _settings);
    fields.Required("canvas", _canvas);
}

} // namespace framework
