#pragma once

#include "game/views/DetectionCameraView.h"

namespace game {

enum class EDetectionCameraType : std::uint16_t { Hunter, Static };

/// What one camera can see, and how finely its fan is drawn.
struct DetectionCameraInfo {
    EDetectionCameraType type = EDetectionCameraType::Hunter;
    Ref<SceneObject> transform{}; ///< It looks from here, along the forward axis.
    float viewDistance = 0; ///< Metres.
    float viewAngle = 0; ///< Degrees from one edge of the fan to the other.
    LayerMask targetMask{};
    LayerMask obstacleMask{};
    float meshResolution = 0; ///< Rays a degree.
    int edgeResolveIterations = 0;
    std::vector<Ref<SceneObject>> visibleTargets{};
    Ref<MeshRenderer> viewMeshFilter{}; ///< Shows the fan, in a mesh of its own.
    float edgeDistanceThreshold = 0; ///< Metres by which neighbouring rays must differ to have a corner between them.
};

/// The hunter's camera or a static one.
class IDetectionCameraModel {
public:
    virtual ~IDetectionCameraModel() = default;
    virtual const Ref<DetectionCameraView>& View() const = 0;
    virtual const DetectionCameraInfo& Info() const = 0;
    virtual void SetInfo(DetectionCameraInfo info) = 0;
};

class DetectionCameraModel final : public IDetectionCameraModel {
public:
    DetectionCameraModel(Ref<DetectionCameraView> view, DetectionCameraInfo info)
        : _view(std::move(view)), _info(std::move(info)) {}

    const Ref<DetectionCameraView>& View() const override { return _view; }
    const DetectionCameraInfo& Info() const override { return _info; }
    void SetInfo(DetectionCameraInfo info) override { _info = std::move(info); }

private:
    Ref<DetectionCameraView> _view;
    DetectionCameraInfo _info;
};

} // namespace game
