#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Bakes the navigation mesh of a level from the solid colliders on its object and below it. There is one mesh at a
/// time: the one baked last, until its surface is destroyed.
class NavMeshSurface final : public Component {
public:
    /// The layers of everything that the bake collects, the floor as well as the obstacles.
    LayerMask GetLayerMask() const { return _layerMask; }
    void SetLayerMask(LayerMask mask) { _layerMask = mask; }

    /// Takes the running colliders as they stand; the mesh does not follow them afterwards.
    void BuildNavMesh();

    /// The mesh in use. With none baked it is an empty one, on which every query fails.
    static const NavMesh& Current();

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    LayerMask _layerMask = LayerMask::All();
    NavMeshSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace engine
