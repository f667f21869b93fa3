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
    _navMeshPathFinderView->GetNavMeshAgent()->Owner().SetActive(false); // It only plans, which it can do asleep.
}

bool NavMeshPathFinder::IsPathAvailable(Vector3 point) {
    return _navMeshPathFinderView && _navMeshPathFinderView->GetNavMeshAgent()->CalculatePath(point, _path) &&
           _path.status == ENavMeshPathStatus::Complete;
}

} // namespace game
