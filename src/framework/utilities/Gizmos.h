#pragma once

#include "framework/Prelude.h"

namespace framework {

/// A ball to be drawn, in the world.
struct GizmosSphereData {
    Vector3 Position;
    float Radius = 0;
};

/// Draws a developer's markers, all in the colour that was given last.
class IGizmosRenderer {
public:
    virtual ~IGizmosRenderer() = default;
    virtual void ChangeColor(Color color) = 0;
    virtual void DrawSphere(Vector3 position, float radius) = 0;
};

/// Draws each sphere as three rings, in development builds only.
class GizmosRenderer final : public Component, public IGizmosRenderer {
public:
    void ChangeColor(Color color) override;
    void DrawSphere(Vector3 position, float radius) override;

private:
    void Redraw();

    std::vector<GizmosSphereData> _spheres;
    Color _color;
};

/// What services are given to draw markers with.
class IGizmosController {
public:
    virtual ~IGizmosController() = default;
    virtual void ChangeColor(Color color) = 0;
    virtual void DrawSphere(Vector3 position, float radius) = 0;
};

class GizmosController final : public IGizmosController {
public:
    explicit GizmosController(Ref<IGizmosRenderer> gizmosRenderer) : _gizmosRenderer(std::move(gizmosRenderer)) {}
    void ChangeColor(Color color) override { _gizmosRenderer->ChangeColor(color); }
    void DrawSphere(Vector3 position, float radius) override { _gizmosRenderer->DrawSphere(position, radius); }

private:
    Ref<IGizmosRenderer> _gizmosRenderer;
};

} // namespace framework
