/*
 * Answers whether a point can be walked to, by letting an agent plan a path from a fixed origin.
 * CreateFinderView has to run for each level, as the agent's view is a child of the level root.
 */
#include "game/level/NavMeshPathFinder.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/holders/LevelDataHolder.h"
#include "game/views/LevelMarkers.h"

namespace game {

NavMeshPathFinder::NavMeshPathFinder(INavMeshPathFinderView& navMeshPathFinderViewPrefab,
                                     const ILevelDataHolder& levelDataHolder)
    : _navMeshPathFinderViewPrefab(navMeshPathFinderViewPrefab), _levelDataHolder(levelDataHolder) {}

void NavMeshPathFinder::CreateFinderView(Vector3 pos) {
    _origin = pos;
    _navMeshPathFinderView = Instantiate(_navMeshPathFinderViewPrefab, pos, kNoRotation, &_levelDataHolder.LevelRoot());
    if (const Ref<NavMeshAgent>& agent = _navMeshPathFinderView->GetNavMeshAgent())
        agent->Owner().SetActive(false); // It only plans, which it can do asleep.
}

// A view without an agent can walk nowhere.
bool NavMeshPathFinder::IsPathAvailable(Vector3 point) {
    if (!_navMeshPathFinderView)
        return false;
    const Ref<NavMeshAgent>& agent = _navMeshPathFinderView->GetNavMeshAgent();
    // A path that stops short of the point has another status and counts as none. The path object
    // is reused between calls.
    return agent && agent->CalculatePath(point, _path) && _path.status == ENavMeshPathStatus::Complete;
}

} // namespace game
