/*
 * At start, turns on the depth texture of a camera that has none.
 */
#include "framework/utilities/EnableDepthBuffer.h"

#include "engine/assets/Fields.h"

namespace framework {
namespace {

const DataTypes<EnableDepthBuffer> kDataTypes;

} // namespace

void EnableDepthBuffer::Describe(Fields& fields) {
    fields("camera", m_camera);
}

void EnableDepthBuffer::Start() {
    if (!m_camera)
        m_camera = Owner().RequireComponent<Camera>();
    // Any mode already chosen stays, so it is never narrowed to plain Depth.
    if (m_camera->DepthTextureMode() == EDepthTextureMode::None)
        m_camera->SetDepthTextureMode(EDepthTextureMode::Depth);
}

} // namespace framework
