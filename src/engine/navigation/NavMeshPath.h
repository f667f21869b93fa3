#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class ENavMeshPathStatus {
    Complete, ///< Ends on the target.
    Partial, ///< Ends as near as one can walk: the target is shut off, or in or against an obstacle.
    Invalid, ///< The start or the target is nowhere near the mesh, or nothing is baked.
};

/// A way over the navigation mesh. Reuse one between queries and they allocate nothing.
struct NavMeshPath {
    ENavMeshPathStatus status = ENavMeshPathStatus::Invalid;
    std::vector<Vector3> corners{}; ///< From the start to the end, both included; empty when invalid.
};

} // namespace engine
