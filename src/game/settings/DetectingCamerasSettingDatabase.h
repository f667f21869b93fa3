#pragma once

#include "engine/scene/Layers.h"
#include "game/Prelude.h"

namespace game {

class DetectionCameraView;

/// What the hunter's camera and the static ones see, and how their fans are drawn. Metres, degrees and seconds.
class IDetectingCameraSettingsDatabase {
public:
    virtual ~IDetectingCameraSettingsDatabase() = default;
    /// The static camera of default levels.
    virtual const Ref<DetectionCameraView>& CameraView() const = 0;
    virtual float ViewDistance() const = 0;
    virtual float ViewAngle() const = 0;
    virtual LayerMask TargetMask() const = 0;
    /// What blocks anybody's line of sight.
    virtual LayerMask ObstacleMask() const = 0;
    /// Rays a degree.
    virtual float MeshResolution() const = 0;
    /// How many times the angle between two rays is halved to find a wall's edge.
    virtual int EdgeResolveIterations() const = 0;
    /// Two rays whose lengths differ by more have an edge between them.
    virtual float EdgeDistanceThreshold() const = 0;
    virtual float RotatingAngle() const = 0;
    /// Of a sweep there and back.
    virtual float RotatingDuration() const = 0;
    virtual Color ActiveColor() const = 0;
    virtual Color UnactiveColor() const = 0;
    virtual LayerMask HidingObjectsMask() const = 0;
    virtual const Ref<DetectionCameraView>& CameraViewCamping() const = 0;
};

class DetectingCamerasSettingDatabase final : public IDetectingCameraSettingsDatabase {
public:
    const Ref<DetectionCameraView>& CameraView() const override { return _cameraView; }
    float ViewDistance() const override { return _viewDistance; }
    float ViewAngle() const override { return _viewAngle; }
    LayerMask TargetMask() const override { return _targetMask; }
    LayerMask ObstacleMask() const override { return _obstacleMask; }
    float MeshResolution() const override { return _meshResolution; }
    int EdgeResolveIterations() const override { return _edgeResolveIterations; }
    float EdgeDistanceThreshold() const override { return _edgeDistanceThreshold; }
    float RotatingAngle() const override { return _rotatingAngle; }
    float RotatingDuration() const override { return _rotatingDuration; }
    Color ActiveColor() const override { return _activeColor; }
    Color UnactiveColor() const override { return _unactiveColor; }
    LayerMask HidingObjectsMask() const override { return _hidingObjectsMask; }
    const Ref<DetectionCameraView>& CameraViewCamping() const override { return _cameraViewCamping; }

    void Describe(Fields& fields);
    void Validate() const;

private:
    Ref<DetectionCameraView> _cameraView;
    float _viewDistance = 0;
    float _viewAngle = 0;
    LayerMask _targetMask;
    LayerMask _obstacleMask;
    float _meshResolution = 0;
    int _edgeResolveIterations = 0;
    float _edgeDistanceThreshold = 0;
    float _rotatingAngle = 0;
    float _rotatingDuration = 0;
    Color _activeColor;
    Color _unactiveColor;
    LayerMask _hidingObjectsMask;
    Ref<DetectionCameraView> _cameraViewCamping;
};

} // namespace game
