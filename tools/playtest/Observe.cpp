#include "playtest/Observe.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Report = nlohmann::ordered_json;

Report OrNull(const std::string& text) {
    return text.empty() ? Report() : Report(text);
}

Report ReportOf(const LiveCounts& live) {
    return {{"objects", live.objects},
            {"subscriptions", live.subscriptions},
            {"tweens", live.tweens},
            {"tasks", live.tasks}};
}

Report ReportOfWidgets() {
    Report widgets = Report::array();
    for (const NamedWidget& widget : NamedWidgets()) {
        const Vector2 corner = widget.rect.min, size = widget.rect.Size();
        widgets.push_back({{"name", widget.name},
                           {"text", widget.GetText()},
                           {"enabled", widget.enabled},
                           {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
    return widgets;
}

} // namespace

LiveCounts LiveCounts::Now() {
    return {Use<Scenes>().ObjectCount(), LiveSubscriptionCount(), tween::LiveCount(), LiveTaskCount()};
}

std::ostream& operator<<(std::ostream& stream, const LiveCounts& counts) {
    return stream << ReportOf(counts);
}

Report Observe(const Session& session) {
    Report report{{"frame", FrameCount()},
                  {"timeScale", TimeScale()},
                  {"errors", Engine::Current().GetLogger().ErrorCount()},
                  {"screen", OrNull(session.ScreenName())},
                  {"popups", session.PopupNames()},
                  {"widgets", ReportOfWidgets()}};
    report["live"] = ReportOf(LiveCounts::Now());
    return report;
}

} // namespace playtest
