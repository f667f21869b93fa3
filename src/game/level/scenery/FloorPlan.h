#pragma once

#include "game/level/scenery/Theme.h"

// A plan is drawn on the floor: a Vector2 is (x, z) in metres.
namespace game {

inline Vector3 OnFloor(Vector2 place, float height = 0) {
    return {place.x, height, place.y};
}

inline Vector2 OnPlan(Vector3 point) {
    return {point.x, point.z};
}

/// A place and a heading. In data, [x, z] or [x, z, yaw].
struct Spot {
    Vector2 place{};
    float yaw = 0;

    static constexpr bool kHoldsNumbers = false; // Bounds its own: the place as a place, the yaw as an angle.
    static Spot FromData(const DataNode& node);
};

/// A piece of a kit, set down. In data, [name, x, z] or [name, x, z, yaw].
struct Placement {
    std::string piece;
    Spot spot;

    static constexpr bool kHoldsNumbers = false; // Its spot bounds its own.
    static Placement FromData(const DataNode& node);
};

/// A room. In data, [floor, west, south, east, north].
struct Room {
    std::string floor;
    Rect area;

    static constexpr bool kHoldsNumbers = true;
    static Room FromData(const DataNode& node);
};

/// A wall through corners, with a post at each.
struct WallRun {
    std::string piece;
    std::vector<Vector2> path;

    void Describe(Fields& fields);
};

/// A worn path; with one point, a bare patch.
struct Trail {
    std::vector<Vector2> path;
    float width = 1.5f;

    void Describe(Fields& fields);
};

/// Roughly an ellipse. In data, [x, z, radius along x, radius along z]. Rooms cover whatever of it is under them.
struct Pond {
    Vector2 center{};
    Vector2 radii{1};

    static constexpr bool kHoldsNumbers = false; // Bounds its own: the middle as a place, the radii above 0.
    static Pond FromData(const DataNode& node);

    Vector2 Shore(float yaw) const;
    /// Metres from the shore towards the middle; negative on land.
    float Inset(Vector2 place) const;
};

/// The ground that something takes up.
struct Footprint {
    Spot spot;
    Vector2 size{};

    /// 0 inside it.
    float DistanceTo(Vector2 place) const;
};

/// Everything of a segment that stands still.
struct FloorPlan {
    std::shared_ptr<const Theme> theme;
    std::vector<Room> rooms;
    std::vector<WallRun> walls;
    std::vector<Vector2> doorways; ///< Each opens the wall that passes through it.
    std::vector<Placement> furniture;
    std::vector<Placement> surroundings; ///< Out of reach, so without colliders.
    std::vector<Trail> trails;
    std::vector<Pond> ponds;

    void Describe(Fields& fields);
    void Validate() const;

    /// The rectangle around all rooms.
    Rect Extent() const;
    /// Null outside.
    const Room* RoomAt(Vector2 place) const;
    float DistanceToRooms(Vector2 place) const;
};

float DistanceToSegment(Vector2 place, Vector2 from, Vector2 to);
/// Points along a path, evenly spaced on each of its legs and about `spacing` apart, corners included.
std::vector<Vector2> PointsAlong(std::span<const Vector2> path, float spacing);

} // namespace game
