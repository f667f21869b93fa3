/*
 * Bakes boxes into a walkable polygon mesh and finds paths over it. The constructor turns each
 * solid into eight corners, from which Recast fills a grid, rules out cells where an agent cannot
 * stand and outlines the rest as polygons. Detour stores these for SamplePosition and
 * CalculatePath, which first move their points onto the mesh through Locate. A failed bake step
 * throws, while solids with nothing to walk on leave _detour null, so that queries find nothing.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Error.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kCellHeight = 0.05f; // Metres. Walkable heights are rounded up to multiples of this.
constexpr float kMaxSlope = 45; // Degrees.
constexpr float kMaxEdgeLength = 6; // Metres. Long thin polygons make paths take detours.
constexpr float kMaxEdgeError = 1; // Cells by which an outline may cut a corner.
constexpr float kMinIslandArea = 1; // Square metres. Smaller patches, such as stool tops, are dropped.
constexpr int kMergedRegionCells = 400;
constexpr float kMaxCells = 16e6f; // A level of 600 by 600 m; more is a stray or mistyped collider.
constexpr float kNearSearch = 0.25f; // Metres around a point that are tried first, since most points are on the mesh.
constexpr float kFarSearch = 3; // Metres from the mesh beyond which a path is invalid.
constexpr float kOnTarget = 0.05f; // Metres, horizontally, by which a complete path may miss its target.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr int kSearchNodes = 4096;

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

void Check(bool succeeded, const char* step) {
    if (!succeeded) {
        throw Error("The navigation bake failed to {}", step);
    }
}

/// The bottom ring, then the top ring.
using Corners = std::array<Vector3, 8>;
// Wound so that each face's normal points out of the box. Recast calls a face walkable by its
// upward normal, so with the order reversed a floor's top could not be walked. The top face, 4 5 6
// and 4 6 7, comes first.
constexpr std::array kBoxTriangles{4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2, 0, 1, 5, 0, 5, 4,
                                   1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

Corners CornersOf(const Shape& solid) {
    Corners corners{
        {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}};
    for (Vector3& corner : corners) {
        corner = solid.center + solid.rotation * (corner * solid.halfExtents);
    }
    return corners;
}

rcConfig Configure(const std::vector<Corners>& boxes, const NavMeshSettings& settings) {
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max = -min;
    for (const Corners& box : boxes) {
        for (const Vector3& corner : box) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    // Cell tops lie a hair above round heights, so that a floor at y = 0 is walked at y = 0 and not a cell higher.
    min.y = (std::floor(min.y / kCellHeight) - 1) * kCellHeight + 1e-3f;
    max.y += settings.agentHeight;
    const float cell = settings.cellSize;
    Check(cell > 0 && (max.x - min.x) * (max.z - min.z) < kMaxCells * cell * cell, "fit the level into its grid");

    rcConfig config{};
    config.cs = cell;
    config.ch = kCellHeight;
    // Recast counts these in cells: a height of 1.5 m becomes 30 and a step of 0.15 m becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / kCellHeight));
    config.walkableClimb = static_cast<int>(std::round(settings.stepHeight / kCellHeight));
    // A radius of 0.3 m over cells of 0.15 m gives 2. The small margin keeps a quotient that comes
    // out just above 2 from being rounded up to 3.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cell - 1e-3f));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cell);
    config.minRegionArea = static_cast<int>(kMinIslandArea / (cell * cell));
    rcVcopy(config.bmin, &min.x);
    rcVcopy(config.bmax, &max.x);
    rcCalcGridSize(config.bmin, config.bmax, cell, &config.width, &config.height);
    return config;
}

Owned<rcCompactHeightfield, rcFreeCompactHeightfield> FindWalkableCells(rcContext& context, const rcConfig& config,
                                                                        const std::vector<Corners>& boxes) {
    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    Check(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                              config.ch),
          "make its grid");
    for (const Corners& box : boxes) {
        constexpr int kCount = kBoxTriangles.size() / 3;
        std::array<unsigned char, kCount> areas{};
        // Only sets the entries of walkable triangles, so the others rely on starting at zero,
        // which means unwalkable. Steep faces are still rasterised and stand as obstacles.
        rcMarkWalkableTriangles(&context, kMaxSlope, &box[0].x, 8, kBoxTriangles.data(), kCount, areas.data());
        Check(rcRasterizeTriangles(&context, &box[0].x, 8, kBoxTriangles.data(), areas.data(), kCount, *solid,
                                   config.walkableClimb),
              "rasterise a collider");
    }
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> cells(rcAllocCompactHeightfield());
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *cells),
          "link its cells");
    // Only faces are rasterised, which would leave a room inside every tall wardrobe.
    for (const Corners& box : boxes) {
        const float bottom = std::ranges::min(box, {}, &Vector3::y).y;
        const float top = std::min({box[4].y, box[5].y, box[6].y, box[7].y});
        // A box lower than an agent has too little room inside to stand in, which the height
        // filter above has already ruled out. With a height of 1.5 m, only boxes over 29 cells, or
        // 1.45 m, go further.
        if (top - bottom > static_cast<float>(config.walkableHeight - 1) * config.ch) {
            rcMarkConvexPolyArea(&context, &box[0].x, 4, bottom, top - 1, RC_NULL_AREA, *cells);
        }
    }
    // Comes after the marking because it measures from cells that are already unwalkable, so the
    // marked insides of boxes get their margin too.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, *cells), "keep clear of obstacles");
    return cells;
}

Owned<rcPolyMesh, rcFreePolyMesh> BuildPolygons(const rcConfig& config, const std::vector<Corners>& boxes) {
    rcContext context(false);
    const auto cells = FindWalkableCells(context, config, boxes);
    Check(rcBuildDistanceField(&context, *cells) &&
              rcBuildRegions(&context, *cells, 0, config.minRegionArea, kMergedRegionCells),
          "divide the floor into regions");
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    Check(rcBuildContours(&context, *cells, kMaxEdgeError, config.maxEdgeLen, *contours) &&
              rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
          "make polygons");
    std::fill_n(polygons->flags, polygons->npolys, 1); // The default query filter passes any polygon with a flag.
    return polygons;
}

} // namespace

// The query keeps a pointer to the mesh, so an object of this type must stay where it was built.
// The mesh is declared first and so outlives the query.
struct NavMesh::Detour {
    struct Location {
        dtPolyRef polygon = 0;
        Vector3 point{0.0f};
    };

    Detour(const rcPolyMesh& polygons, const NavMeshSettings& settings) {
        // Fields left at zero mean that there is no detail mesh, so heights come from the polygons
        // alone. The agent's sizes are in metres here, not in cells as in rcConfig.
        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons.verts;
        parameters.vertCount = polygons.nverts;
        parameters.polys = polygons.polys;
        parameters.polyAreas = polygons.areas;
        parameters.polyFlags = polygons.flags;
        parameters.polyCount = polygons.npolys;
        parameters.nvp = polygons.nvp;
        parameters.walkableHeight = settings.agentHeight;
        parameters.walkableRadius = settings.agentRadius;
        parameters.walkableClimb = settings.stepHeight;
        parameters.cs = polygons.cs;
        parameters.ch = polygons.ch;
        rcVcopy(parameters.bmin, polygons.bmin);
        rcVcopy(parameters.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        // The flag hands the data to the mesh, which frees it. The data is a copy, so the Recast
        // polygons may go once this is done.
        Check(dtCreateNavMeshData(&parameters, &data, &size) &&
                  dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                  dtStatusSucceed(query.init(&mesh, kSearchNodes)),
              "store its polygons");
    }

    std::optional<Location> Locate(Vector3 point, float maxDistance) const {
        // The small box is cheaper to search. The minimum keeps it within the caller's limit, so a
        // limit of 0.1 is never stretched to 0.25.
        for (const float reach : {std::min(kNearSearch, maxDistance), maxDistance}) {
            const Vector3 extents(reach);
            Location nearest;
            query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.point.x);
            // The search covers a box, whose corners lie further off than its reach: about 5.2 m
            // for a reach of 3. The distance check cuts that down to a ball.
            if (nearest.polygon != 0 && glm::distance(point, nearest.point) <= reach) {
                return nearest;
            }
        }
        return std::nullopt;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(std::span<const Shape> solids, const NavMeshSettings& settings) {
    if (solids.empty()) {
        return;
    }
    std::vector<Corners> boxes(solids.size());
    std::ranges::transform(solids, boxes.begin(), CornersOf);
    // Detour refuses a mesh without polygons, but solids on which nobody can stand are no error
    // here, so that case must not reach it.
    if (const auto polygons = BuildPolygons(Configure(boxes, settings), boxes); polygons->npolys > 0) {
        _detour = std::make_unique<Detour>(*polygons, settings);
    }
}

NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) const {
    const auto nearest = _detour ? _detour->Locate(point, maxDistance) : std::nullopt;
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

void NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Reset first, so that each early return leaves an invalid, empty path. Clearing keeps the
    // vector's memory for the next query.
    path.status = ENavMeshPathStatus::Invalid;
    path.corners.clear();
    const auto start = _detour ? _detour->Locate(from, kFarSearch) : std::nullopt;
    auto end = start ? _detour->Locate(to, kFarSearch) : std::nullopt;
    if (!start || !end) {
        return;
    }

    const dtNavMeshQuery& query = _detour->query;
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    // When the target is shut off, or the search nodes or the corridor run out, the corridor ends
    // on some other polygon than the target's.
    query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &_detour->filter, corridor.data(),
                   &length, kMaxPathPolygons);
    if (length == 0) {
        return;
    }
    const dtPolyRef last = corridor[static_cast<std::size_t>(length - 1)];
    if (last != end->polygon) {
        // The straight path has to end inside its corridor, so the end moves to the point of the
        // last polygon that is closest to the target.
        query.closestPointOnPoly(last, &to.x, &end->point.x, nullptr);
    }

    std::array<Vector3, kMaxCorners> corners;
    int count = 0;
    // Pulls the corridor tight into corners, and stops at 128 of them even if the path goes on.
    query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                           &count, kMaxCorners);
    if (count > 0) {
        path.corners.assign(corners.begin(), corners.begin() + count);
        const Vector3 miss = path.corners.back() - to;
        // Height is left out because the mesh lies at rounded heights. A target 0.2 m outside the
        // edge of the mesh still gets a path, but a Partial one.
        const bool arrives = last == end->polygon && std::hypot(miss.x, miss.z) <= kOnTarget;
        path.status = arrives ? ENavMeshPathStatus::Complete : ENavMeshPathStatus::Partial;
    }
}

} // namespace engine
