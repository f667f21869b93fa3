/*
 * Builds one mesh for all the ground of a plan: floors, trails, ponds and the land around them.
 * There are no textures here; the look comes from colours at the vertices, which AddCell darkens
 * near solids and warms near lamps. Surfaces that overlap are told apart by small steps in height.
 * Random colours and offsets come from one generator with a fixed seed, so the order in which
 * Paint adds things is part of the result.
 */
#include "game/level/scenery/Terrain.h"

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace game {
namespace {

// Heights, far enough apart not to flicker and near enough that nothing seems to float.
constexpr float kPondStep = 0.008f;
constexpr float kMarkingHeight = 0.004f;

constexpr float kLandMargin = 18; // Metres of mottled land around the rooms; plain beyond.
constexpr float kHorizon = 150;
constexpr float kPlankWidth = 0.75f;
constexpr int kPlankCells = 4;
constexpr float kSeamWidth = 0.035f;

constexpr Color kContactShade = Color::Hex(0xC4B4CC);
constexpr float kContactReach = 0.9f;
constexpr Color kLamplight = Color::Hex(0xFFF0A8);
constexpr float kLampReach = 2.6f;
constexpr Color kSeamShade = Color::Hex(0xD8C4BC);

/// Drifts between 0 and 1 over a few metres.
float Mottle(Vector2 place) {
    return Clamp01(0.5f + 0.35f * std::sin(place.x * 0.7f + 2 * std::sin(place.y * 0.43f)) +
                   0.3f * std::sin(place.y * 0.9f + 1.7f * std::sin(place.x * 0.57f)));
}

/// Cuts an area into cells of about that size.
void ForEachCell(const Rect& area, Vector2 size, const std::function<void(const Rect&, Vector2Int)>& visit) {
    const Vector2Int counts(glm::max(glm::round(area.Size() / size), 1.0f));
    const auto corner = [&](Vector2Int index) { return area.min + area.Size() * Vector2(index) / Vector2(counts); };
    for (Vector2Int index(0); index.y < counts.y; ++index.y)
        for (index.x = 0; index.x < counts.x; ++index.x)
            visit({corner(index), corner(index + 1)}, index);
}

class Painter {
public:
    Painter(const FloorPlan& plan, std::span<const Footprint> solids, std::span<const Vector2> lamps)
        : _plan(plan), _solids(solids), _lamps(lamps) {}

    std::shared_ptr<Mesh> Paint() {
        for (const Room& room : _plan.rooms)
            AddFloor(room.area, _plan.theme->floors.at(room.floor));
        for (const Trail& trail : _plan.trails)
            AddTrail(trail);
        for (const Pond& pond : _plan.ponds)
            AddPond(pond);
        AddLand();
        return _mesh.Build("Terrain");
    }

private:
    void AddFloor(const Rect& area, const FloorStyle& style) {
        const Color first = style.colors[0], second = style.colors[1];
        switch (style.pattern) {
        case EFloorPattern::Planks:
            AddPlanks(area, first, second);
            break;
        case EFloorPattern::Tiles:
            ForEachCell(area, Vector2(1), [&](const Rect& cell, Vector2Int index) {
                // Ignores the place, so a tile has one colour before shade and light are added.
                AddCell(cell, 0, [&](Vector2) { return (index.x + index.y) % 2 ? first : second; });
            });
            break;
        case EFloorPattern::Lawn:
            ForEachCell(area, Vector2(1), [&](const Rect& cell, Vector2Int) {
                AddCell(cell, 0, [&](Vector2 place) { return Lerp(first, second, Mottle(place * 1.6f)); });
            });
            break;
        }
    }

    void AddPlanks(const Rect& area, Color first, Color second) {
        // Outlives a single cell: a cell that starts no plank goes on with the colour of the one
        // before it.
        Color wood;
        ForEachCell(area, {1, kPlankWidth}, [&](const Rect& cell, Vector2Int index) {
            const Color seam = first * kSeamShade;
            // Each row starts a plank, and further ones start every 4 cells, shifted from row to
            // row so that the joints do not line up. Row 0 starts planks at cells 0, 4 and 8, row
            // 1 at 0, 3 and 7.
            if (index.x == 0 || (index.x + index.y * index.y + index.y / 2) % kPlankCells == 0) {
                wood = Lerp(first, second, _random.Value());
                _mesh.AddFloor({cell.min, {cell.min.x + kSeamWidth, cell.max.y}}, kMarkingHeight, seam);
            }
            // One strip along the whole row, so it is added with the first cell only.
            if (index.x == 0)
                _mesh.AddFloor({cell.min, {area.max.x, cell.min.y + kSeamWidth}}, kMarkingHeight, seam);
            AddCell(cell, 0, [&](Vector2) { return wood; });
        });
    }

    void AddTrail(const Trail& trail) {
        const Color color = _plan.theme->trail;
        const int sides = 6 + static_cast<int>(4 * trail.width);
        // Discs that overlap into a ragged band. At a width of 1.5 m they are about 0.68 m apart,
        // with radii from 0.69 to 0.84 m and 12 sides.
        for (const Vector2& point : PointsAlong(trail.path, trail.width * 0.45f)) {
            const Vector3 center = OnFloor(point + _random.InsideUnitCircle() * 0.15f, kMarkingHeight);
            _mesh.AddRing(center, 0, trail.width * _random.Range(0.46f, 0.56f), color, color, sides);
        }
    }

    /// Each band lies above the last, so that ponds which overlap run together.
    void AddPond(const Pond& pond) {
        constexpr int kSides = 40;
        // Edges of the bands, in metres from the shore inwards: the first band starts 0.6 m out on
        // land. Three bands are all that these four edges allow. The last edge stands for the
        // middle, which `at` does not let it pass, as long as the shore is within 150 m of it.
        constexpr std::array<float, 4> kInsets{-0.6f, 0, 0.9f, kHorizon};
        const auto at = [&](int side, float inset, float height) {
            const Vector3 shore = OnFloor(pond.Shore(360.0f * static_cast<float>(side) / kSides), height);
            const Vector3 middle = OnFloor(pond.center, height);
            return shore + Normalized(middle - shore) * std::min(inset, Distance(middle, shore));
        };
        float height = kLandHeight;
        for (std::size_t band = 0; band < _plan.theme->pond.size(); ++band) {
            height += kPondStep;
            const float outer = kInsets[band], inner = kInsets[band + 1];
            for (int side = 0; side < kSides; ++side)
                _mesh.AddQuad(at(side, inner, height), at(side, outer, height), at(side + 1, outer, height),
                              at(side + 1, inner, height), _plan.theme->pond[band]);
        }
    }

    void AddLand() {
        const Rect rooms = _plan.Extent();
        const Rect near{rooms.min - kLandMargin, rooms.max + kLandMargin};
        const Color first = _plan.theme->ground[0], second = _plan.theme->ground[1];
        ForEachCell(near, Vector2(2), [&](const Rect& cell, Vector2Int) {
            // A cell is left out only if a single room covers it whole; one that straddles a
            // room's edge stays, so the land runs on under the wall line.
            const auto covers = [&](const Room& room) { return room.area.Intersection(cell) == cell; };
            if (std::ranges::none_of(_plan.rooms, covers))
                AddCell(cell, kLandHeight, [&](Vector2 place) {
                    // Full mottling up to 14 m from the rooms, half at 16 and none from 18, so
                    // that the edge has the plain colour of the strips beyond.
                    const float fade = Clamp01((kLandMargin - _plan.DistanceToRooms(place)) / 4);
                    return Lerp(first, second, Mottle(place) * fade);
                });
        });
        // Four strips that overlap the mottled land a little, from below, so that no crack shows between them.
        const Rect far{near.min - kHorizon, near.max + kHorizon}, hole{near.min + 1.0f, near.max - 1.0f};
        // The strips go round the hole like a pinwheel, each starting where its neighbour ends, so
        // they do not overlap one another.
        for (const Rect& strip :
             {Rect{far.min, {hole.max.x, hole.min.y}}, Rect{{hole.max.x, far.min.y}, {far.max.x, hole.max.y}},
              Rect{{hole.min.x, hole.max.y}, far.max}, Rect{{far.min.x, hole.min.y}, {hole.min.x, far.max.y}}})
            _mesh.AddFloor(strip, kLandHeight - kPondStep, first);
    }

    // Colours are worked out at the four corners and blend in between, so shade and light are no
    // finer than the cells. Corners are not shared between cells, which keeps the edges of tiles
    // and planks sharp. Light is applied after shade and so shows over it.
    void AddCell(const Rect& cell, float height, const std::function<Color(Vector2)>& colorAt) {
        const auto vertex = [&](Vector2 place) {
            const Color color = colorAt(place);
            return Vertex{.position = OnFloor(place, height),
                          .color = PackColor(Lit(height < 0 ? color : Shaded(color, place), place))};
        };
        const std::array corners{vertex(cell.min), vertex({cell.min.x, cell.max.y}), vertex(cell.max),
                                 vertex({cell.max.x, cell.min.y})};
        _mesh.AddTriangles(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
    }

    Color Shaded(Color color, Vector2 place) const {
        // Starting from the reach means that with no solid near, closeness is 0 and the colour is
        // unchanged.
        float nearest = kContactReach;
        for (const Footprint& solid : _solids)
            if (Distance(place, solid.spot.place) < Length(solid.size) / 2 + nearest)
                nearest = std::min(nearest, solid.DistanceTo(place));
        const float closeness = 1 - nearest / kContactReach;
        // At 0.45 m from a solid, closeness is 0.5 and the shade has a weight of 0.7 * 0.25 =
        // 0.175.
        return color * Lerp(kWhite, kContactShade, 0.7f * closeness * closeness);
    }

    Color Lit(Color color, Vector2 place) const {
        float light = 0;
        // The nearest lamp counts alone, so lamps close together do not add up. At 1.3 m the light
        // is 0.5; past the reach it would be negative, and the 0 above holds.
        for (const Vector2& lamp : _lamps)
            light = std::max(light, 1 - Distance(place, lamp) / kLampReach);
        return Lerp(color, kLamplight, 0.85f * light);
    }

    // The plan and both spans are borrowed, so they have to outlive the painter, which
    // BuildTerrain keeps for a single call.
    const FloorPlan& _plan;
    std::span<const Footprint> _solids;
    std::span<const Vector2> _lamps;
    RandomGenerator _random{1};
    MeshBuilder _mesh;
};

} // namespace

std::shared_ptr<Mesh> BuildTerrain(const FloorPlan& plan, std::span<const Footprint> solids,
                                   std::span<const Vector2> lamps) {
    return Painter(plan, solids, lamps).Paint();
}

} // namespace game
