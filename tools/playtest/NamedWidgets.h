#pragma once

#include "app/Prelude.h"
#include "engine/ui/Widgets.h"

namespace playtest {

using namespace app;

/// A visible widget, under the name that its view gives it: "MenuView.playButton", or with "#0", "#1"… if repeated.
struct NamedWidget : VisibleWidget {
    std::string name;
};

std::vector<NamedWidget> NamedWidgets();

/// Without its namespace.
std::string ClassName(const std::type_info& type);

} // namespace playtest
