#pragma once

#include "game/models/DetectionCameraModel.h"
#include "play/Prelude.h"

namespace play {

/// One level ray of a fan.
struct ViewCastInfo {
    bool hit;
    Vector3 point;
    float dist;
    float angle; ///< Its yaw in the world.
};

/// The last point found before a corner, and the first after it.
struct EdgeInfo {
    std::optional<Vector3> pointA, pointB;
};

ViewCastInfo ViewCast(float globalAngle, const DetectionCameraInfo& info);
/// Closes in on the corner between two neighbouring rays that disagree.
EdgeInfo FindEdge(const ViewCastInfo& minCast, const ViewCastInfo& maxCast, const DetectionCameraInfo& info);

/// What a camera that turns where it stands meets all round, cast a tenth of a degree at a time as each is first
/// needed, and kept: walls and furniture never move either, so a sweeping camera's fan soon costs no casts at all.
class ViewRing {
public:
    /// As ViewCast, from the kept ray nearest that yaw. Starts again if the camera has moved.
    ViewCastInfo Cast(float globalAngle, const DetectionCameraInfo& info);

private:
    Vector3 _origin{0};
    std::vector<std::optional<ViewCastInfo>> _rays; // From yaw 0, clockwise.
};

/// Rebuilds the camera's fan: what it watches, cut by walls. It is only a picture, and decides no sighting. A camera
/// that only turns can cast through its ring.
void DrawFieldOfView(const DetectionCameraInfo& info, ViewRing* ring = nullptr);

} // namespace play
