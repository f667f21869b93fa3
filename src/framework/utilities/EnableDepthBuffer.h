#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace framework {

/// Has a camera, by default the one on its own object, keep the depth of its picture.
class EnableDepthBuffer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Camera> m_camera;
};

} // namespace framework
