/*
 * Gathers what the running game shows into one JSON report. The overloads of ReportOf each turn
 * one kind of thing into JSON, and the larger ones are built from the smaller. Observe first fills
 * in what can be told without a match, then puts down empty values for the game's own fields, and
 * lets AddWorld overwrite them if the session has a game state. The same keys therefore come out,
 * in the same order, in either case.
 */
#include "playtest/Observe.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/models/GameProcessModel.h"
#include "playtest/Ads.h"
#include "playtest/World.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Report = nlohmann::ordered_json;

// A default-built Report is null, so a reader can tell "none" from a name without comparing with
// "".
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
        // The rectangle is written as its minimum corner and its size, not as two corners: from
        // (10, 20) to (110, 60) gives [10, 20, 100, 40].
        const Vector2 corner = widget.rect.min, size = widget.rect.Size();
        widgets.push_back({{"name", widget.name},
                           {"text", widget.GetText()},
                           {"enabled", widget.enabled},
                           {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
    return widgets;
}

Report ReportOf(Vector3 place) {
    return {place.x, place.y, place.z};
}

// An empty list gives [] rather than null, like the lists that Observe puts down beforehand.
Report ReportOf(const Places& places) {
    Report list = Report::array();
    for (const Vector3& place : places)
        list.push_back(ReportOf(place));
    return list;
}

Report ReportOf(IPlayerModel& player) {
    return {{"position", ReportOf(player.View()->Transform().Position())},
            {"disguised", player.IsDisguised().Value()},
            {"movingState", EnumName(player.View()->MovingState())},
            {"carriesKey", static_cast<bool>(player.TryGetAlphabetBonus())}};
}

// Of the rotation only the turn about the vertical axis is told.
Report ReportOf(const IHunterModel& hunter) {
    const SceneObject& body = hunter.View()->Transform();
    return {{"position", ReportOf(body.Position())}, {"yaw", EulerAngles(body.Rotation()).y}};
}

Report ReportOf(IHidingBotModel& bot) {
    return {{"type", EnumName(bot.Type())},
            {"step", EnumName(bot.Step().Value())},
            {"position", ReportOf(bot.View()->Transform().Position())},
            {"disguised", bot.IsDisguised().Value()},
            {"found", bot.View()->IsFounded()}};
}

// Assigning to a key that exists keeps its place in the report. Whatever the world lacks at the
// moment, such as a player or a zone, becomes null.
void AddWorld(const World& world, Report& report) {
    report["state"] = EnumName(world.State());
    report["segment"] = OrNull(world.Segment());
    report["player"] = world.Player() ? ReportOf(*world.Player()) : Report();
    report["hunter"] = world.Hunter() ? ReportOf(*world.Hunter()) : Report();
    // Appends to the array that Observe has put there, so without bots it stays []. The other
    // lists are replaced as a whole.
    for (IHidingBotModel* bot : world.Bots())
        report["bots"].push_back(ReportOf(*bot));
    report["items"] = ReportOf(world.Items());
    report["keys"] = ReportOf(world.Keys());
    report["coins"] = ReportOf(world.Coins());
    report["decoys"] = ReportOf(world.Decoys());
    report["zone"] = world.Zone() ? ReportOf(*world.Zone()) : Report();
}

} // namespace

LiveCounts LiveCounts::Now() {
    // The values go in by position and must keep the order in which LiveCounts declares its
    // members.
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
    // No ad gives an empty string here and so null in the report.
    report["ad"] = OrNull(FullScreenAd(session).value_or(""));
    report["banner"] = IsBannerUp(session);

    // A scene that was started alone has no world, but the same fields.
    for (const char* single : {"state", "segment", "player", "hunter", "zone"})
        report[single] = nullptr;
    // Together with the loop above this also settles the order of the keys. A new field of
    // AddWorld belongs in one of the two, or it will be absent when there is no world.
    for (const char* list : {"bots", "items", "keys", "coins", "decoys"})
        report[list] = Report::array();
    if (session.TryResolve<IGameStateModel>())
        AddWorld(World(session), report);
    // Taken last, when the temporary World above has already been destroyed.
    report["live"] = ReportOf(LiveCounts::Now());
    return report;
}

} // namespace playtest
