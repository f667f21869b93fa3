/*
 * Lists the data fields of the canvas sorting types. The shared params and settings hold plain
 * orders bounded by engine::limits::kOrder, while both components mark their asset and their
 * canvas as required, because Start, SetForeground and SetBackground use the two with no null
 * check.
 */
#include "framework/panels/CanvasOrder.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

namespace framework {
namespace {

const DataTypes<CanvasSortOrderSetup, CanvasForegroundBackgroundController> kDataTypes;

} // namespace

void CanvasSortOrderParams::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder, engine::limits::kOrder);
}

void CanvasSortOrderSetup::Describe(Fields& fields) {
    fields.Required("params", _params);
    fields.Required("canvas", _canvas);
}

void CanvasForegroundBackgroundSettings::Describe(Fields& fields) {
    fields("backgroundSortingOrder", _backgroundSortingOrder, engine::limits::kOrder);
    fields("foregroundSortingOrder", _foregroundSortingOrder, engine::limits::kOrder);
}

void CanvasForegroundBackgroundController::Describe(Fields& fields) {
    fields.Required("settings", _settings);
    fields.Required("canvas", _canvas);
}

} // namespace framework
