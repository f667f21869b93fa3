/*
 * Keeps the spheres it is given and rebuilds one mesh from the whole list at each change, so a new
 * colour also repaints the older spheres.
 */
#include "framework/utilities/Gizmos.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace framework {
namespace {

// At radius 2, each ring runs from 1.86 to 2.
constexpr float kRingInside = 0.93f; // Of its radius.
const DataTypes<GizmosRenderer> kDataTypes;

} // namespace

void GizmosRenderer::ChangeColor(Color color) {
    _color = color;
    Redraw();
}

void GizmosRenderer::DrawSphere(Vector3 position, float radius) {
    _spheres.push_back({position, radius});
    Redraw();
}

void GizmosRenderer::Redraw() {
    // Other builds still store the spheres and the colour, but get no mesh here.
    if (!Engine::Current().Options().developmentBuild)
        return;
    MeshBuilder rings;
    // Positions are in the world while the mesh is local to its owner, so the owner's matrix is
    // undone first.
    const Matrix4 toLocal = glm::inverse(Owner().WorldMatrix());
    for (const auto& [position, radius] : _spheres) {
        for (const Quaternion& tilt : {kNoRotation, Euler(90, 0, 0), Euler(0, 0, 90)})
            rings.SetTransform(toLocal * ComposeMatrix(position, tilt, Vector3(radius)))
                .AddRing(kZero, kRingInside, 1, _color, _color);
    }
    MeshRenderer& renderer = Owner().GetOrAddComponent<MeshRenderer>();
    renderer.SetMesh(rings.Build("Gizmos"));
    renderer.SetMaterial({.lit = false, .twoSided = true});
    renderer.SetCastsShadows(false);
}

} // namespace framework
