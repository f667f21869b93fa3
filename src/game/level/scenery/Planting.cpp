/*
 * Strews plants by drawing random places and keeping those that suit the growth's habitat and
 * crowd nothing already there. Each plant kept is added to `taken`, so growths early in the
 * theme's list get first choice of the ground. The seed and the order of the draws decide the
 * outcome: another draw in between, or one more footprint, changes the plants.
 */
#include "game/level/scenery/Planting.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr int kTriesForEach = 60;
constexpr float kShoreWidth = 0.6f; // Metres on either side of the waterline.

bool Suits(const FloorPlan& plan, const Growth& growth, Vector2 place) {
    if (growth.habitat == EHabitat::Lawn) {
        const Room* room = plan.RoomAt(place);
        return room && plan.theme->floors.at(room->floor).pattern == EFloorPattern::Lawn;
    }
    const float distance = plan.DistanceToRooms(place);
    if (distance < growth.distance.x || distance > growth.distance.y)
        return false;

    // The deepest inset in any pond. Without ponds it stays at the lowest float, which rules out
    // shore and water and lets land growth through.
    float inset = std::numeric_limits<float>::lowest();
    for (const Pond& pond : plan.ponds)
        inset = std::max(inset, pond.Inset(place));
    if (growth.habitat == EHabitat::Shore)
        return std::abs(inset) < kShoreWidth;
    return (growth.habitat == EHabitat::Water ? inset : -inset) > kShoreWidth + growth.radius / 2;
}

} // namespace

std::vector<Plant> PlantGrowth(const FloorPlan& plan, std::vector<Footprint> taken) {
    for (const Trail& trail : plan.trails)
        for (const Vector2& point : PointsAlong(trail.path, trail.width))
            taken.push_back({{point}, Vector2(trail.width)});

    const Rect rooms = plan.Extent();
    // Counts the trail squares too, so it has to come after they are added.
    RandomGenerator random(taken.size());
    std::vector<Plant> plants;
    for (const Growth& growth : plan.theme->growth) {
        const Vector2 low = rooms.min - growth.distance.y, high = rooms.max + growth.distance.y;
        int left = growth.count;
        // All plants of a growth share these tries: 10 plants get 600, and if those run out, fewer
        // are planted.
        for (int tries = growth.count * kTriesForEach; tries > 0 && left > 0; --tries) {
            const Vector2 place{random.Range(low.x, high.x), random.Range(low.y, high.y)};
            const auto crowds = [&](const Footprint& other) { return other.DistanceTo(place) < growth.radius; };
            if (!Suits(plan, growth, place) || std::ranges::any_of(taken, crowds))
                continue;
            const Spot spot{place, random.Range(0.0f, 360.0f)};
            plants.push_back({{random.Pick(growth.pieces), spot}, random.Range(0.85f, 1.2f)});
            // With a radius of 1 m this square reaches 0.75 m out, so the next plant of that
            // growth stands at least 1.75 m away.
            taken.push_back({spot, Vector2(growth.radius * 1.5f)});
            --left;
        }
    }
    return plants;
}

} // namespace game
