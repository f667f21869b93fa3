/*
 * Switches the view by priority: the camera configured last holds 1 and every other pooled camera
 * 0. A null camera leaves pool and priorities as they were.
 */
#include "framework/utilities/GameCamera.h"

#include "engine/assets/Fields.h"

namespace framework {
namespace {

const DataTypes<GameCamera> kDataTypes;

} // namespace

void GameCamera::Describe(Fields& fields) {
    fields.Required("cameraBrain", _cameraBrain);
    fields.Required("screenCamera", screenCamera);
}

void GameCamera::Configure(SceneObject& followTarget, const Ref<VirtualCamera>& camera) {
    if (camera)
        camera->SetFollow(followTarget);
    Configure(camera);
}

void GameCamera::Configure(const Ref<VirtualCamera>& camera) {
    if (camera)
        SwitchCamera(camera);
}

void GameCamera::SwitchCamera(const Ref<VirtualCamera>& camera) {
    // Dead references go first, because the loop below dereferences each one. A reused camera
    // moves to the end: [A, B] given A becomes [B, A].
    std::erase_if(_camerasPool, [&](const Ref<VirtualCamera>& pooled) { return !pooled || pooled == camera; });
    for (const Ref<VirtualCamera>& other : _camerasPool)
        other->SetPriority(0);
    _camerasPool.emplace_back(camera)->SetPriority(1);
}

} // namespace framework
