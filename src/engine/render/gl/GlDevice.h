#pragma once

#include "engine/render/RenderView.h"

#include <memory>

namespace engine::gl {

/// A device on the current OpenGL ES 3.0 context, which must outlive it.
std::unique_ptr<IRenderDevice> CreateDevice();

} // namespace engine::gl
