#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "game/Prelude.h"

namespace game {

class ILevelDataHolder;
class INavMeshPathFinderView;

/// Tells whether a place can be walked to.
class INavMeshPathFinder {
public:
    virtual ~INavMeshPathFinder() = default;
    /// Paths are measured from here until the level goes.
    virtual void CreateFinderView(Vector3 pos) = 0;
    virtual bool IsPathAvailable(Vector3 point) = 0;
    /// Where paths are measured from.
    virtual Vector3 Origin() const = 0;
};

class NavMeshPathFinder final : public INavMeshPathFinder {
public:
    NavMeshPathFinder(INavMeshPathFinderView& navMeshPathFinderViewPrefab, const ILevelDataHolder& levelDataHolder);

    void CreateFinderView(Vector3 pos) override;
    bool IsPathAvailable(Vector3 point) override;
    Vector3 Origin() const override { return _origin; }

private:
    Ref<INavMeshPathFinderView> _navMeshPathFinderViewPrefab, _navMeshPathFinderView;
    const ILevelDataHolder& _levelDataHolder;
    NavMeshPath _path;
    Vector3 _origin = kZero;
};

} // namespace game
