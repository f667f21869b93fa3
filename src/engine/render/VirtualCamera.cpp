/*
 * Steers a real camera by virtual ones. Each frame the brain picks the running virtual camera with
 * the highest priority, lets it track its targets, and blends its own pose and field of view
 * towards it. With no candidate, the camera stays as it is.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
const DataTypes<VirtualCamera, CameraBrain> kDataTypes;
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", _priority, limits::kOrder);
    fields("fieldOfView", _fieldOfView, limits::kFieldOfView);
    fields("follow", _follow);
    fields("lookAt", _lookAt);
    fields("offset", _offset, limits::kPlace);
    fields("distance", _distance, limits::kLength);
    fields("damping", _damping, limits::kFactor);
    fields("blendTime", _blendTime, limits::kSeconds);
}

void VirtualCamera::Validate() const {
    Require(_fieldOfView > 0 && _fieldOfView < 180, "fieldOfView", "between 0 and 180");
}

void VirtualCamera::Track(float seconds) {
    SceneObject& self = Owner();
    if (_follow) {
        const Vector3 wanted = _follow->Position() + _offset - self.Forward() * _distance;
        // The share of the old position that is kept, 37% after `_damping` seconds, comes out the
        // same however the time is cut into frames. Zero damping must skip the division.
        self.SetPosition(Lerp(wanted, self.Position(), _damping > 0 ? std::exp(-seconds / _damping) : 0));
    }
    if (_lookAt)
        self.LookAt(_lookAt->Position() + _offset);
}

void CameraBrain::Describe(Fields& fields) {
    fields("blendTime", _blendTime, limits::kSeconds);
}

void CameraBrain::Steer(float seconds) {
    const std::vector<VirtualCamera*>& candidates = Use<Graphics>().Running<VirtualCamera>();
    if (candidates.empty())
        return;
    // Among equal priorities the first in the list wins.
    VirtualCamera& live = **std::ranges::max_element(candidates, {}, &VirtualCamera::Priority);
    if (&live != _live.Get())
        SwitchTo(live);
    live.Track(seconds);

    _blendLeft = std::max(_blendLeft - seconds, 0.0f);
    // Falls from 1 to 0 with soft ends: with 0.75 s left of 1 s it is 0.84.
    const float ofStart = IsBlending() ? glm::smoothstep(0.0f, _blendLength, _blendLeft) : 0;
    Owner().SetPosition(Lerp(live.Owner().Position(), _blendStart.position, ofStart));
    Owner().SetRotation(Lerp(live.Owner().Rotation(), _blendStart.rotation, ofStart));
    OutputCamera().SetFieldOfView(Lerp(live._fieldOfView, _blendStart.fieldOfView, ofStart));
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // Starts from where the camera really is, so a switch in the middle of a blend does not jump.
    _blendStart = {Owner().Position(), Owner().Rotation(), OutputCamera().FieldOfView()};
    // Must read `_live` before it is replaced: with no camera before, the length is 0 and the view
    // cuts.
    _blendLeft = _blendLength = _live ? next._blendTime.value_or(_blendTime) : 0;
    _live = next;
    // Infinite time leaves nothing of the old position, so the new camera starts in place.
    next.Track(std::numeric_limits<float>::infinity());
}

} // namespace engine
