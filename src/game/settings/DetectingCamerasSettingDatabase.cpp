/*
 * Loads the vision and sweep settings of the detecting cameras, then checks them together.
 * Describe bounds each number by itself. Validate needs those values already read, since it tests
 * a product that no single range can express.
 */
#include "game/settings/DetectingCamerasSettingDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"
#include "game/views/DetectionCameraView.h"

namespace game {

void DetectingCamerasSettingDatabase::Describe(Fields& fields) {
    fields.Required("cameraView", _cameraView);
    fields.Required("viewDistance", _viewDistance, limits::kDistance);
    fields.Required("viewAngle", _viewAngle, NumberRange::Above(0).UpTo(360));
    fields.Required("targetMask", _targetMask);
    fields.Required("obstacleMask", _obstacleMask);
    fields.Required("meshResolution", _meshResolution, NumberRange::Above(0).UpTo(10));
    fields.Required("edgeResolveIterations", _edgeResolveIterations, NumberRange::AtLeast(0).UpTo(32));
    fields.Required("edgeDistanceThreshold", _edgeDistanceThreshold, limits::kDistance);
    fields.Required("rotatingAngle", _rotatingAngle, NumberRange::AtLeast(0).UpTo(360));
    fields.Required("rotatingDuration", _rotatingDuration, limits::kTime);
    fields.Required("activeColor", _activeColor, limits::kFraction);
    fields.Required("unactiveColor", _unactiveColor, limits::kFraction);
    fields.Required("hidingObjectsMask", _hidingObjectsMask);
    fields.Required("cameraViewCamping", _cameraViewCamping);
}

void DetectingCamerasSettingDatabase::Validate() const {
    // Degrees times rays a degree gives the rays of a fan. A 90 degree angle at 0.01 passes both
    // ranges yet gives 0.9 and is rejected, while 0.05 gives 4.5 and passes.
    Require(_viewAngle * _meshResolution >= 2, "meshResolution", "enough for at least two rays across viewAngle");
}

} // namespace game
