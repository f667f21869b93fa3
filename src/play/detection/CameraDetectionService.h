/*
 * Declares the state service that runs the camera search and passes sightings on through the
 * views' own events. Entering the state starts the repeating search, and its private methods form
 * one chain from a camera to the target that is told.
 */
#pragma once

#include "game/flow/StateExecuteService.h"
#include "game/holders/DetectionCamerasDataHolder.h"
#include "game/holders/HidingBotDataHolder.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/DetectionCameraModel.h"
#include "game/settings/DetectingCamerasSettingDatabase.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/views/ViewFacets.h"
#include "play/Prelude.h"

namespace play {

class ICameraDetectionService {};

/// Works out whom each camera sees, and tells them. What a sighting means is decided by those who listen.
class CameraDetectionService final : public AStateExecuteService, public ICameraDetectionService {
public:
    CameraDetectionService(IHidingBotDataHolder& bots, IDetectionCamerasDataHolder& cameras,
                           ICooldownService& cooldowns, IDetectingCameraSettingsDatabase& settings,
                           IHunterSettingsDatabase& hunterSettings, IPlayerDataHolder& player)
        : _bots(bots), _cameras(cameras), _cooldowns(cooldowns), _settings(settings), _hunterSettings(hunterSettings),
          _player(player) {}
    Task<> OnStateEnter() override;
    void OnStateExit() override;

private:
    void FindVisibleTargets(const IDetectionCameraModel& camera);
    // True when the target was seen, even if its cooldown kept the event from being raised.
    bool TryToDetectTarget(const IDetectionCameraModel& camera, Collider& collider);
    // Null when nobody detectable belongs to the object.
    IDetectableView* WearerOf(const SceneObject& object) const;
    // Does not test the view distance: the collider must already come from the sphere overlap.
    bool Sees(const DetectionCameraInfo& info, Collider& collider) const;
    void OnDetectedByCamera(const IDetectionCameraModel& camera, IDetectableView& target);

    // Asked only for the box of an item on a hiding layer.
    IHidingBotDataHolder& _bots;
    IDetectionCamerasDataHolder& _cameras;
    // Runs both the repeating search and the delayed clearing of a target's cooldown flag.
    ICooldownService& _cooldowns;
    IDetectingCameraSettingsDatabase& _settings;
    IHunterSettingsDatabase& _hunterSettings;
    IPlayerDataHolder& _player;
};

} // namespace play
