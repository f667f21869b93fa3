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
/// Rebuilds the camera's fan: what it watches, cut by walls. It is only a picture, and decides no sighting.
void DrawFieldOfView(const DetectionCameraInfo& info);

} // namespace play
