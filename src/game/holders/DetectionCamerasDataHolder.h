/*
 * Keeps two separate lists of camera models, and hands both out by reference, so callers fill and
 * change them directly.
 */
#pragma once

#include "framework/utilities/Resettable.h"
#include "game/Prelude.h"

namespace game {

class IDetectionCameraModel;

using DetectionCameraModels = std::vector<std::shared_ptr<IDetectionCameraModel>>;

/// The cameras that watch a match.
class IDetectionCamerasDataHolder {
public:
    virtual ~IDetectionCamerasDataHolder() = default;
    virtual DetectionCameraModels& DetectionHuntersCamerasModels() = 0;
    virtual DetectionCameraModels& DetectionStaticCamerasModels() = 0;
};

class DetectionCamerasDataHolder final : public IDetectionCamerasDataHolder, public IResettable {
public:
    DetectionCameraModels& DetectionHuntersCamerasModels() override { return _detectionHuntersCameraModels; }
    DetectionCameraModels& DetectionStaticCamerasModels() override { return _detectionStaticCameraModels; }
    // Assigning a fresh holder empties both lists, and would cover a field added later. The lists
    // stay the same objects, so a reference to one still holds afterwards.
    void Reset() override { *this = {}; }

private:
    DetectionCameraModels _detectionHuntersCameraModels, _detectionStaticCameraModels;
};

} // namespace game
