#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {

/// Whether the depth of a picture is kept once it is drawn. A phone's GPU saves the cost of storing it if not.
enum class EDepthTextureMode { None, Depth };

/// Turns points of the world into places on a camera's picture, as the camera stood when it was made.
struct ScreenProjection {
    Matrix4 viewProjection;
    Vector2 pictureSize;

    /// x and y in pixels from the bottom left of the picture; z is metres in front of the camera, negative behind.
    Vector3 operator()(Vector3 point) const;
};

/// Looks along its object's forward axis. While it runs it draws every frame: into its texture, or else to the screen.
class Camera final : public GraphicsComponent<Camera> {
public:
    /// The first running camera without a texture, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Degrees from the bottom of the picture to its top.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// The layers that it sees.
    LayerMask Mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }
    /// Picks, by an object and the box in the world round what it draws, what the camera's pictures leave out.
    using Exclusion = std::function<bool(const SceneObject& object, const Bounds& bounds)>;
    /// Until it is changed, which may be just before each picture. None at first.
    void SetLeftOut(Exclusion leftOut) { _leftOut = std::move(leftOut); }
    bool LeavesOut(const SceneObject& object, const Bounds& bounds) const {
        return _leftOut && _leftOut(object, bounds);
    }
    /// Replaces the light's background; it may be transparent.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    /// Replaces the scene's Lighting for this camera.
    const std::optional<Light>& OwnLight() const { return _light; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }
    EDepthTextureMode DepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(EDepthTextureMode mode) { _depthTextureMode = mode; }

    /// Draws into its texture at once, whether or not it is running. Does nothing without a texture or a display.
    void Render() const;

    /// x and y in pixels from the bottom left of its picture; z is metres in front of the camera, negative behind.
    Vector3 WorldToScreen(Vector3 point) const { return Projection()(point); }
    /// WorldToScreen for many points, with the camera's matrix worked out once.
    ScreenProjection Projection() const { return {ViewProjection(), PictureSize()}; }
    Frustum GetFrustum() const { return Frustum(ViewProjection()); }
    Matrix4 ViewProjection() const;

private:
    Vector2 PictureSize() const;

    float _fieldOfView = 45;
    float _near = 0.3f; // Metres. Much less, and thin things on the floor flicker.
    float _far = 150;
    LayerMask _mask = LayerMask::All();
    Exclusion _leftOut;
    EDepthTextureMode _depthTextureMode = EDepthTextureMode::None;
    std::optional<Color> _background;
    std::optional<Light> _light;
    std::shared_ptr<RenderTexture> _target;
};

} // namespace engine
