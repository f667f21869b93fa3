#pragma once

#include "engine/window/Screen.h"
#include "framework/Prelude.h"

namespace framework {

/// Facts about the display.
class IScreenUtils {
public:
    virtual ~IScreenUtils() = default;
    /// In whole pixels.
    virtual Vector2 ScreenCenter() const = 0;
};

class ScreenUtils final : public IScreenUtils {
public:
    Vector2 ScreenCenter() const override { return glm::floor(Use<Screen>().Size() / 2.0f); }
};

} // namespace framework
