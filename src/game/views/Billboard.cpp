/*
 * Turns an object each frame by the main camera's rotation, not its position, so billboards with
 * the same settings stay parallel. With nesting on, a container inserted above the object is
 * turned in its stead.
 */
#include "game/views/Billboard.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/settings/Limits.h"

namespace game {

namespace {
const DataTypes<Billboard> kDataTypes;
}

void Billboard::Start() {
    if (_grabMainCameraOnStart)
        GrabMainCamera();
    if (_nestObject)
        NestThisObject();
}

void Billboard::NestThisObject() {
    SceneObject& parent = Owner().Parent() ? *Owner().Parent() : Owner().GetScene().Root();
    _parentContainer = parent.AddChild("Parent" + Owner().Name());
    // Placed before the object moves in, so that the container turns about the object's own
    // position.
    _parentContainer->SetPosition(Owner().Position());
    Owner().SetParent(*_parentContainer);
}

void Billboard::Update() {
    // Covers a camera that was absent at Start or not grabbed there. While there is none, the
    // object keeps its last rotation.
    if (!_mainCamera)
        GrabMainCamera();
    if (!_mainCamera)
        return;
    // With the default offset of -kForward, the object's forward axis points opposite to the
    // camera's view.
    const Quaternion eye = _mainCamera->Owner().Rotation();
    (_parentContainer ? *_parentContainer : Owner()).SetRotation(LookRotation(eye * _offsetDirection, eye * _up));
}

void Billboard::Describe(Fields& fields) {
    fields("MainCamera", _mainCamera);
    fields("GrabMainCameraOnStart", _grabMainCameraOnStart);
    fields("NestObject", _nestObject);
    fields("OffsetDirection", _offsetDirection, limits::kPlace);
    fields("Up", _up, limits::kPlace);
}

} // namespace game
