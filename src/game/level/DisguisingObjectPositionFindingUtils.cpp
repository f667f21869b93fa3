/*
 * Searches for a hiding place by drawing random points in the current room and testing each for a
 * walkable path, distance from the points taken and distance from walls. Every pass without
 * success eases the demands or moves on to the next room, so the search ends after a bounded
 * number of passes. Accepted points are remembered and hold later calls at a distance until they
 * are removed or reset.
 */
#include "game/level/DisguisingObjectPositionFindingUtils.h"

#include "engine/physics/Physics.h"
#include "game/level/LevelParameterCalculator.h"
#include "game/level/NavMeshPathFinder.h"
#include "game/models/PointData.h"
#include "game/settings/DisguisingSettingDatabase.h"

namespace game {

namespace {

constexpr int kBudgetAfterCriticalTry = 9;
constexpr int kSparePasses = 200;

// Shrinks in steps of a fifth and drops to zero below 1: from 2 it goes 1.6, 1.28, 1.024, then 0.
float Relaxed(float distance) {
    const float relaxed = distance * 0.8f;
    return relaxed < 1 ? 0 : relaxed;
}

} // namespace

PointData DisguisingObjectPositionFindingUtils::GetPoint(int /*roomTryCount*/, int criticalTries) {
    const int rooms = _levelParameterCalculator.RoomsCount();
    if (rooms == 0)
        throw Error("No level has been cached");

    PointData lastReachable{_navMeshPathFinder.Origin(), 0};
    float distance = _disguisingSettingDatabase.MinObjectsDistance();
    int budget = criticalTries;
    int triesInRoom = 0;
    // Enough to try every room in full, and then some.
    for (int passesLeft = criticalTries + rooms * (rooms + 1) + kSparePasses; passesLeft > 0; --passesLeft) {
        // With 15 critical tries, passes 1 to 14 run on the eased distance and pass 15 sets it to
        // 0. The budget of 9 then brings the next critical try at pass 24.
        if (--budget < 1) {
            LogWarning("[DisguisingObjectPositionFindingUtils] Critical try");
            ++triesInRoom;
            distance = 0;
            budget = kBudgetAfterCriticalTry;
        }

        // A larger budget means more draws: 14 left over 4 rooms gives 3, so 4 draws in this pass.
        for (int draw = 0; draw <= budget / rooms; ++draw) {
            const Vector3 point = _levelParameterCalculator.GetRandomPointInsideLevel();
            if (!_navMeshPathFinder.IsPathAvailable(point))
                continue;
            // The room's id is read after the draw, which has brought it into range. Moving the
            // turn on sends the next call to another room.
            if (IsCorrectPointForDisguising(point, distance))
                return Take({point, _levelParameterCalculator.GetRoomIDAndSetNext()});
            lastReachable = {point, _levelParameterCalculator.CurrentRoomID()};
        }

        // The distance is not restored when the room changes, so later rooms start from the eased
        // value.
        if (triesInRoom < rooms) {
            ++triesInRoom;
            distance = Relaxed(distance);
        } else {
            _levelParameterCalculator.GetRoomIDAndSetNext();
            triesInRoom = 0;
        }
    }
    LogWarning("[DisguisingObjectPositionFindingUtils] The level has no free point; taking one that can be reached");
    return Take(lastReachable);
}

bool DisguisingObjectPositionFindingUtils::IsCorrectPointForDisguising(Vector3 point, float minDistance) const {
    // The comparison is strict, so a distance of 0 turns no point away, while the check against
    // walls below still holds.
    const auto tooNear = [&](Vector3 taken) { return Distance(taken, point) < minDistance; };
    return std::ranges::none_of(_allPoints, tooNear) &&
           OverlapSphere(point, _disguisingSettingDatabase.MinObjectDistanceFromWalls(),
                         _disguisingSettingDatabase.NonDisguisedZoneLayer())
               .empty();
}

PointData DisguisingObjectPositionFindingUtils::Take(PointData point) {
    _allPoints.push_back(point.position);
    return point;
}

// Matches by equality, so pass the very position that was handed out. An unknown point is ignored,
// and of equal ones a single entry goes.
void DisguisingObjectPositionFindingUtils::RemovePoint(Vector3 point) {
    if (const auto found = std::ranges::find(_allPoints, point); found != _allPoints.end())
        _allPoints.erase(found);
}

} // namespace game
