/*
 * Follows each wall from corner to corner, cuts gaps for the doorways that fit in it, and collects
 * the stretches in between with posts at their ends. A doorway is used up by the first wall that
 * takes it; one left over at the end is an error.
 */
#include "game/level/scenery/Walls.h"

namespace game {
namespace {

constexpr float kThickness = 0.5f;
constexpr float kSamePlace = 0.05f;

} // namespace

Footprint Walls::Stretch::GetFootprint() const {
    // The added thickness reaches half of itself past both ends, so that stretches meeting at a
    // corner overlap: 4 m of wall gives a footprint of 4.5 by 0.5.
    return {{(from + to) / 2.0f, Yaw(OnFloor(to - from)) - 90}, {Distance(from, to) + kThickness, kThickness}};
}

Walls::Walls(const FloorPlan& plan) {
    std::vector<Vector2> unused = plan.doorways;
    for (const WallRun& run : plan.walls) {
        for (std::size_t corner = 1; corner < run.path.size(); ++corner) {
            Vector2 from = run.path[corner - 1];
            const Vector2 to = run.path[corner];
            const Vector2 halfDoorway = Normalized(to - from) * kDoorwayWidth / 2.0f;

            // Nearest first, because each cut moves `from` past the doorway. On a wall from 0 to
            // 10, a doorway at 5 leaves a stretch from 0 to 3.6 and moves `from` to 6.4; the next
            // one must then lie between 7.8 and 8.6.
            std::ranges::sort(unused, {}, [&](Vector2 doorway) { return Distance(from, doorway); });
            for (auto doorway = unused.begin(); doorway != unused.end();) {
                if (DistanceToSegment(*doorway, from + halfDoorway, to - halfDoorway) > kSamePlace) {
                    ++doorway;
                    continue;
                }
                AddStretch(run.piece, from, *doorway - halfDoorway);
                from = *doorway + halfDoorway;
                doorway = unused.erase(doorway);
            }
            AddStretch(run.piece, from, to);
        }
    }
    if (!unused.empty())
        throw Error("no wall has room for the doorway at [{}, {}]", unused[0].x, unused[0].y);
}

void Walls::AddStretch(const std::string& piece, Vector2 from, Vector2 to) {
    // A doorway close to a corner can leave a sliver of wall; that is dropped, but its ends still
    // count for the posts.
    if (Distance(from, to) > kSamePlace)
        stretches.push_back({piece, from, to});
    for (const Vector2& end : {from, to})
        if (std::ranges::none_of(posts, [&](Vector2 post) { return Distance(post, end) < kThickness; }))
            posts.push_back(end);
}

} // namespace game
