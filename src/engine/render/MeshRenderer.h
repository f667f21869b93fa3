#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class DataNode;
struct Skin;

/// Draws a mesh where its object is. The mesh may be shared; the materials are its own.
class MeshRenderer : public GraphicsComponent<MeshRenderer> {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh.mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh.mesh = std::move(mesh); }

    /// The first material, to read or change in place: `renderer->GetMaterial().texture = face;`
    Material& GetMaterial() { return _materials.list.front(); }
    /// One for each section of the mesh; the last also serves any beyond.
    const std::vector<Material>& Materials() const { return _materials.list; }
    /// Replaces them all.
    void SetMaterial(const Material& material) { SetMaterials({material}); }
    void SetMaterials(std::vector<Material> materials);

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

    virtual Bounds WorldBounds() const;
    /// Whether it is running and in the main camera's frustum. Walls do not hide it.
    bool IsVisible() const;
    /// Changes of IsVisible, raised once the cameras have moved. The two alternate.
    Observable<> OnBecameVisible() { return Watch().becameVisible; }
    Observable<> OnBecameInvisible() { return Watch().becameInvisible; }

    bool HasTriangles() const { return GetMesh() && !GetMesh()->Indices().empty(); }
    /// What to draw now; good until this renderer changes or is asked again.
    virtual RenderItem ToItem();

private:
    friend class Graphics;

    /// In data, a list of shapes.
    struct MeshField {
        struct Shape;
        using Written = std::vector<Shape>;

        std::shared_ptr<Mesh> mesh;
        static constexpr bool kHoldsNumbers = false; // The shapes declare their own.
        static MeshField FromData(const DataNode& node);
    };
    /// Never empty. Data changes the first.
    struct MaterialsField {
        std::vector<Material> list{Material()};
        void Describe(Fields& fields) { list.front().Describe(fields); }
    };
    struct Visibility {
        bool visible = false;
        Subject<> becameVisible;
        Subject<> becameInvisible;
    };

    Visibility& Watch();
    void ReportVisibility();

    MeshField _mesh;
    MaterialsField _materials;
    bool _castsShadows = true;
    std::unique_ptr<Visibility> _visibility; // Only once somebody asks.
};

/// Draws a mesh that bends with a skeleton of scene objects. The bones alone decide where it is. The mesh is bent here,
/// each time it is drawn, into a copy of its own: a handful of characters costs the CPU little, and drawing them takes
/// the same few programs as everything else, which a driver that builds code for each program is quicker to start.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    void SetSkin(std::shared_ptr<const Skin> skin, SceneObject& skeleton);
    /// Hangs the mesh on the bones of the same names below another object. Throws if one is missing.
    void BindTo(SceneObject& skeleton) { SetSkin(_skin, skeleton); }
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    /// Takes another renderer's bones, which must come in the same order.
    void SetBones(std::vector<Ref<SceneObject>> bones);

    Bounds WorldBounds() const override;
    RenderItem ToItem() override;

private:
    Matrix4 MeshToWorld(std::size_t bone) const;

    std::shared_ptr<const Skin> _skin;
    std::vector<Ref<SceneObject>> _bones;
    std::vector<glm::mat4x3> _bends; // Each bone's mesh-to-placement matrix; kept for its memory.
    std::unique_ptr<Mesh> _posed; // The mesh as the bones last bent it.
};

} // namespace engine
