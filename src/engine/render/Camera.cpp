/*
 * Builds the camera's matrix from its owner's position and rotation, and places world points on
 * the picture with it. The picture is the target texture if there is one, otherwise the screen,
 * and its shape sets the aspect ratio.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/window/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
const DataTypes<Camera> kDataTypes;
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Use<Graphics>().Running<Camera>();
    const auto main = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->_target; });
    return main == cameras.end() ? nullptr : *main;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _fieldOfView, limits::kFieldOfView);
    fields("near", _near, limits::kLength);
    fields("far", _far, limits::kLength);
    fields("mask", _mask);
    fields("background", _background, limits::kFraction);
    fields("light", _light);
    fields("target", _target);
}

void Camera::Validate() const {
    Require(_fieldOfView > 0 && _fieldOfView < 180, "fieldOfView", "between 0 and 180");
    // Equal distances would divide by zero in the projection, and a near distance of 0 would give
    // all points the same depth.
    Require(_near > 0 && _near < _far, "near", "between 0 and far");
}

void Camera::Render() const {
    if (_target)
        Use<Graphics>().Draw(*this, *_target);
}

Vector3 ScreenProjection::operator()(Vector3 point) const {
    const Vector4 clip = viewProjection * Vector4(point, 1);
    // A point level with the camera has a w near 0 and is put at the centre instead of being
    // divided. On an 800 by 600 picture, (0.5, 0) from the centre becomes (600, 300). Behind the
    // camera w is negative and mirrors x and y, so callers must look at z.
    const Vector2 fromCenter = std::abs(clip.w) > kShortestVector ? Vector2(clip) / clip.w : Vector2(0);
    return {(fromCenter + 1.0f) / 2.0f * pictureSize, clip.w};
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 size = PictureSize();
    // This undoes the owner's placement: it moves the world by the negative position first, then
    // turns it by the conjugate, which is the inverse of a unit rotation. The owner's scale plays
    // no part.
    const Matrix4 worldToView = glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), size.x / size.y, _near, _far) * worldToView;
}

Vector2 Camera::PictureSize() const {
    return _target ? Vector2(_target->Width(), _target->Height()) : Use<Screen>().Size();
}

} // namespace engine
