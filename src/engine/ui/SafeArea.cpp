/*
 * Gives the widget the screen's safe rectangle as fractions of the screen, on waking and after
 * each screen change.
 */
#include "engine/ui/SafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Screen.h"

namespace engine {

const DataTypes<SafeArea> kDataTypes;

void SafeArea::Describe(Fields& fields) {
    fields("ignoresInset", _ignoresInset);
}

void SafeArea::Awake() {
    WidgetPart::Awake();
    Fit();
    Use<Widgets>().OnScreenChanged().Subscribe([this] { Fit(); }).AddTo(*this);
}

void SafeArea::Fit() {
    // At least 1, so that the divisions below hold for a screen without size.
    const Vector2 pixels = glm::max(Use<Screen>().Size(), 1.0f);
    Rect safe = Use<Screen>().SafeArea();
    // The inset is in canvas units: 50 at a scale of 2 raises the bottom by 100 pixels.
    if (!_ignoresInset)
        safe.min.y += Use<Widgets>().BottomInset() * Canvas::ScreenScale();
    GetWidget().SetArea({safe.min / pixels, safe.max / pixels});
}

} // namespace engine
