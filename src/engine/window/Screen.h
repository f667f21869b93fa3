#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

/// The area that the game is drawn in, in pixels from its bottom left. The bars beside it in a wide window are no part
/// of it.
class Screen final : public System {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    float Aspect() const { return Size().x / Size().y; }
    /// The part that no notch or rounded corner covers.
    const Rect& SafeArea() const { return _safeArea; }

    /// Also makes the whole screen safe.
    void Resize(int width, int height) {
        _width = width;
        _height = height;
        _safeArea = {{0, 0}, Size()};
    }
    void SetSafeArea(const Rect& safeArea) { _safeArea = safeArea; }

private:
    int _width = 540;
    int _height = 960;
    Rect _safeArea{{0, 0}, Size()};
};

} // namespace engine
