#include "game/settings/DetectingCamerasSettingDatabase.h"

#include "engine/assets/Fields.h"
#include "game/views/DetectionCameraView.h"

namespace game {

void DetectingCamerasSettingDatabase::Describe(Fields& fields) {
    fields.Required("cameraView", _cameraView);
    fields.Required("viewDistance", _viewDistance);
    fields.Required("viewAngle", _viewAngle);
    fields.Required("targetMask", _targetMask);
    fields.Required("obstacleMask", _obstacleMask);
    fields.Required("meshResolution", _meshResolution);
    fields.Required("edgeResolveIterations", _edgeResolveIterations);
    fields.Required("edgeDistanceThreshold", _edgeDistanceThreshold);
    fields.Required("rotatingAngle", _rotatingAngle);
    fields.Required("rotatingDuration", _rotatingDuration);
    fields.Required("activeColor", _activeColor);
    fields.Required("unactiveColor", _unactiveColor);
    fields.Required("hidingObjectsMask", _hidingObjectsMask);
    fields.Required("cameraViewCamping", _cameraViewCamping);
}

void DetectingCamerasSettingDatabase::Validate() const {
    Require(_viewDistance > 0, "viewDistance", "more than 0");
    Require(_viewAngle > 0, "viewAngle", "more than 0");
    Require(_rotatingDuration > 0, "rotatingDuration", "more than 0");
    Require(_viewAngle * _meshResolution >= 2, "meshResolution", "enough for at least two rays across viewAngle");
}

} // namespace game
