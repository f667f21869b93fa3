/*
 * Every change of the caught count rewrites the whole line from a translated pattern, with the
 * total read afresh each time.
 */
#include "ui/hud/SeekModeProgressController.h"

#include "engine/assets/Fields.h"
#include "engine/localization/Localization.h"
#include "game/holders/HunterProgressDataHolder.h"

namespace ui {

namespace {
const DataTypes<SeekModeProgressView> kDataTypes;
} // namespace

void SeekModeProgressView::Describe(Fields& fields) {
    fields.Required("progressText", _progressText);
}

void SeekModeProgressController::OnShow() {
    const auto show = [this](int caught) {
        // The pattern is known only at run time, so a translation with a bad placeholder throws
        // here and not at compile time.
        View()->ProgressText().SetText(
            fmt::format(fmt::runtime(Translate("seek_progress")), caught, _progress.TotalProgress()));
    };
    _progress.CurrentProgress().Subscribe(show).AddTo(BeginShow());
}

} // namespace ui
