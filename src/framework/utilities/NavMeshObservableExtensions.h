#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "engine/reactive/FrameStreams.h"
#include "framework/Prelude.h"

namespace framework {

/// Streams about navigation agents.
struct NavMeshObservableExtensions {
    /// Emits in every frame in which the agent is no further than that from the point, in a straight line.
    static Observable<> OnMovingComplete(Ref<NavMeshAgent> agent, Vector3 endPos, float distanceOffset) {
        return EveryUpdate().Where(
            [=] { return agent && Distance(agent->Owner().Position(), endPos) <= distanceOffset; });
    }
};

} // namespace framework
