#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/HunterDataHolder.h"
#include "game/holders/LevelDataHolder.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "play/Prelude.h"
#include "play/detection/FieldOfView.h"

#include <unordered_map>

namespace play {

class IDetectionHuntersCameraInitializationService {};
class IDetectionStaticCameraInitializationService {};
class ICameraZoneDrawService {};

/// Registers the camera that the hunter carries.
class DetectionHuntersCamerasInitializtionService final : public AStateExecuteService,
                                                          public IDetectionHuntersCameraInitializationService {
public:
    DetectionHuntersCamerasInitializtionService(IDetectionCamerasDataHolder& cameras,
                                                IDetectingCameraSettingsDatabase& settings, IHunterDataHolder& hunter)
        : _cameras(cameras), _settings(settings), _hunter(hunter) {}
    Task<> OnStateEnter() override;

private:
    IDetectionCamerasDataHolder& _cameras;
    IDetectingCameraSettingsDatabase& _settings;
    IHunterDataHolder& _hunter;
};

/// Puts up the level's static cameras and sets them sweeping.
class DetectionStaticCamerasInitializationService final : public AStateExecuteService,
                                                          public IDetectionStaticCameraInitializationService {
public:
    DetectionStaticCamerasInitializationService(ILevelDataHolder& level, IDetectionCamerasDataHolder& cameras,
                                                IDetectingCameraSettingsDatabase& settings)
        : _level(level), _cameras(cameras), _settings(settings) {}
    Task<> OnStateEnter() override;

private:
    ILevelDataHolder& _level;
    IDetectionCamerasDataHolder& _cameras;
    IDetectingCameraSettingsDatabase& _settings;
};

/// Keeps the fans up to date. When the head start is over they take their warning colour, and the hunter's appears.
class CameraZoneDrawService final : public AExecuteWithDelayStateService, public ICameraZoneDrawService {
public:
    CameraZoneDrawService(IDetectionCamerasDataHolder& cameras, ICooldownService& cooldowns,
                          IDetectingCameraSettingsDatabase& settings, IHunterSettingsDatabase& hunterSettings)
        : AExecuteWithDelayStateService(cooldowns), _cameras(cameras), _settings(settings),
          _hunterSettings(hunterSettings) {}
    Task<> OnStateEnter() override;
    void OnStateExit() override;

private:
    float Delay() const override { return _hunterSettings.HideModeActivationDelay(); }
    void ExecuteAfterDelay() override;
    /// Those that only turn where they stand keep a ring of what they meet.
    void KeepDrawing(const DetectionCameraModels& cameras, bool turnInPlace);

    IDetectionCamerasDataHolder& _cameras;
    IDetectingCameraSettingsDatabase& _settings;
    IHunterSettingsDatabase& _hunterSettings;
    std::unordered_map<const IDetectionCameraModel*, ViewRing> _rings; // For this match's static cameras.
};

} // namespace play
