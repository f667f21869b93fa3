/*
 * Reads a segment's floor plan from data, checks it against its theme and measures places against
 * its rooms, ponds and footprints. Types written as short rows are read by position in FromData;
 * the larger ones name their fields in Describe. Colliders, plants and terrain draw on the same
 * geometry here, so a change to a shape or a distance can move all three.
 */
#include "game/level/scenery/FloorPlan.h"

#include "game/settings/Limits.h"

namespace game {
namespace {

// Holds the number of items between `least` and `most`, which lets the readers below index them
// without looking again.
std::vector<DataNode> Row(const DataNode& node, std::size_t least, std::size_t most, std::string_view form) {
    std::vector<DataNode> items = node.Items();
    if (items.size() < least || items.size() > most)
        node.Fail(fmt::format("expected {}", form));
    return items;
}

/// Metres out from a pond's middle to its shore: a pond of no size has no shore to measure from.
constexpr NumberRange kPondRadius = NumberRange::Above(0).UpTo(500);

Vector2 ReadPair(std::span<const DataNode> items, std::size_t first, const NumberRange& range = limits::kPlace) {
    return {ReadAs<float>(items[first], range), ReadAs<float>(items[first + 1], range)};
}

// Takes a span so that a Placement can pass its row without the leading name.
Spot ReadSpot(std::span<const DataNode> items) {
    return {{ReadAs<float>(items[0], limits::kPlace), ReadAs<float>(items[1], limits::kPlace)},
            items.size() > 2 ? ReadAs<float>(items[2], limits::kAngle) : 0};
}

} // namespace

Spot Spot::FromData(const DataNode& node) {
    return ReadSpot(Row(node, 2, 3, "[x, z] or [x, z, yaw]"));
}

Placement Placement::FromData(const DataNode& node) {
    const std::vector<DataNode> items = Row(node, 3, 4, "[piece, x, z] or [piece, x, z, yaw]");
    return {items[0].AsString(), ReadSpot(std::span(items).subspan(1))};
}

Room Room::FromData(const DataNode& node) {
    const std::vector<DataNode> items = Row(node, 5, 5, "[floor, west, south, east, north]");
    const Rect area{ReadPair(items, 1), ReadPair(items, 3)};
    if (area.IsEmpty())
        node.Fail("expected east above west and north above south");
    return {items[0].AsString(), area};
}

void WallRun::Describe(Fields& fields) {
    fields.Required("piece", piece);
    fields.Required("path", path, limits::kPlace);
}

void Trail::Describe(Fields& fields) {
    fields.Required("path", path, limits::kPlace);
    fields("width", width, limits::kLength);
}

Pond Pond::FromData(const DataNode& node) {
    const std::vector<DataNode> items = Row(node, 4, 4, "[x, z, radius along x, radius along z]");
    return {ReadPair(items, 0), ReadPair(items, 2, kPondRadius)};
}

// Yaw 0 points along z and 90 along x. The wobble stays within 11% either way, and `center` shifts
// it so that ponds in different places differ in outline. The angle is multiplied by whole
// numbers, or the shore would not meet itself at 360. With the center at 0 and radii of 4 and 2,
// yaw 90 gives 1 - 0.07 + 0.04 = 0.97, so a shore at x = 3.88.
Vector2 Pond::Shore(float yaw) const {
    const float angle = glm::radians(yaw);
    const float wobble = 1 + 0.07f * std::sin(3 * angle + center.x) + 0.04f * std::sin(5 * angle + center.y);
    return center + radii * wobble * Vector2(std::sin(angle), std::cos(angle));
}

// Measured along the ray from the middle through the place, not to the nearest bit of shore.
// Dividing by the radii undoes the stretch of the ellipse, so that Shore gets the angle whose
// point lies on that ray; this needs radii above 0.
float Pond::Inset(Vector2 place) const {
    return Distance(Shore(Yaw(OnFloor((place - center) / radii))), center) - Distance(place, center);
}

// Turns the place into the footprint's own axes, then keeps what sticks out past half the size on
// each. For a size of 2 by 1 without yaw, a place 4 and 4.5 m off sticks out by 3 and 4, which
// makes 5.
float Footprint::DistanceTo(Vector2 place) const {
    const Vector2 local = OnPlan(Euler(0, -spot.yaw, 0) * OnFloor(place - spot.place));
    return Length(glm::max(glm::abs(local) - size / 2.0f, 0.0f));
}

void FloorPlan::Describe(Fields& fields) {
    fields("theme", theme);
    fields("rooms", rooms, limits::kPlace);
    fields("walls", walls);
    fields("doorways", doorways, limits::kPlace);
    fields("furniture", furniture);
    fields("surroundings", surroundings);
    fields("trails", trails);
    fields("ponds", ponds);
}

// A plan without rooms passes with nothing else checked, not even its theme. Otherwise the theme
// has to be checked first, as the steps after it read from it.
void FloorPlan::Validate() const {
    if (rooms.empty())
        return; // A template for segments to start from.
    Require(theme != nullptr, "theme", "the path of a theme");
    for (const Room& room : rooms)
        Require(theme->floors.contains(room.floor), "rooms", fmt::format("a floor of the theme, not {}", room.floor));
    for (const WallRun& wall : walls) {
        Require(wall.path.size() >= 2, "walls", "paths of two points or more");
        Use<Assets>().Vouch(theme->PathOf(wall.piece));
    }
    // PlantGrowth spaces points by the width, and PointsAlong divides by that spacing.
    for (const Trail& trail : trails)
        Require(trail.width > 0, "trails", "widths above 0");
    for (const auto* list : {&furniture, &surroundings})
        for (const Placement& placement : *list)
            Use<Assets>().Vouch(theme->PathOf(placement.piece));
}

// Starts from the first room, so there has to be one.
Rect FloorPlan::Extent() const {
    Rect extent = rooms.front().area;
    for (const Room& room : rooms)
        extent = {glm::min(extent.min, room.area.min), glm::max(extent.max, room.area.max)};
    return extent;
}

// Where rooms overlap, the first in the list wins. The pointer leads into `rooms` and lasts only
// while that list is unchanged.
const Room* FloorPlan::RoomAt(Vector2 place) const {
    const auto room = std::ranges::find_if(rooms, [&](const Room& each) { return each.area.Contains(place); });
    return room == rooms.end() ? nullptr : &*room;
}

// Clamping gives the nearest point of a room, which is the place itself when inside, hence 0
// there. Without rooms it is the largest float.
float FloorPlan::DistanceToRooms(Vector2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Room& room : rooms)
        nearest = std::min(nearest, Distance(place, glm::clamp(place, room.area.min, room.area.max)));
    return nearest;
}

float DistanceToSegment(Vector2 place, Vector2 from, Vector2 to) {
    const Vector2 direction = Normalized(to - from);
    return Distance(place, from + direction * std::clamp(glm::dot(place - from, direction), 0.0f, Distance(from, to)));
}

std::vector<Vector2> PointsAlong(std::span<const Vector2> path, float spacing) {
    std::vector<Vector2> points;
    for (const Vector2& to : path) {
        const Vector2 from = points.empty() ? to : points.back();
        const int steps = std::max(1, static_cast<int>(std::lround(Distance(from, to) / spacing)));
        for (int step = 1; step <= steps; ++step)
            points.push_back(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    return points;
}

} // namespace game
