#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

class IDisguisingSettingDatabase;
class ILevelParameterCalculator;
class INavMeshPathFinder;

struct PointData;

/// Hands out places to hide something: reachable, clear of walls and doorways, and apart from each other.
class IDisguisingObjectPositionFindingUtils {
public:
    virtual ~IDisguisingObjectPositionFindingUtils() = default;
    /// The points in use.
    virtual const std::vector<Vector3>& AllPoints() const = 0;
    /// Takes a point in the next room, settling for less room around it the longer the search takes. After
    /// `criticalTries` passes any free spot will do. `roomTryCount` has no effect.
    virtual PointData GetPoint(int roomTryCount, int criticalTries) = 0;
    virtual void RemovePoint(Vector3 point) = 0;
};

class DisguisingObjectPositionFindingUtils final : public IDisguisingObjectPositionFindingUtils, public IResettable {
public:
    DisguisingObjectPositionFindingUtils(const IDisguisingSettingDatabase& disguisingSettingDatabase,
                                         ILevelParameterCalculator& levelParameterCalculator,
                                         INavMeshPathFinder& navMeshPathFinder)
        : _disguisingSettingDatabase(disguisingSettingDatabase), _levelParameterCalculator(levelParameterCalculator),
          _navMeshPathFinder(navMeshPathFinder) {}

    const std::vector<Vector3>& AllPoints() const override { return _allPoints; }
    PointData GetPoint(int roomTryCount, int criticalTries) override;
    void RemovePoint(Vector3 point) override;
    void Reset() override { _allPoints.clear(); }

private:
    bool IsCorrectPointForDisguising(Vector3 point, float minDistance) const;
    PointData Take(PointData point);

    const IDisguisingSettingDatabase& _disguisingSettingDatabase;
    ILevelParameterCalculator& _levelParameterCalculator;
    INavMeshPathFinder& _navMeshPathFinder;
    std::vector<Vector3> _allPoints;
};

} // namespace game
