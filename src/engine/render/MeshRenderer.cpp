/*
 * Works out what a renderer hands over to be drawn, and the world box that decides whether it is
 * visible. A mesh written in data is a list of shapes that go through one MeshBuilder. The skinned
 * kind needs SetSkin first; from then on each ToItem bends a copy of the resting mesh by the
 * bones, while without bones it behaves like the plain kind. Visibility is tracked only after a
 * first call to Watch.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

const DataTypes<MeshRenderer, SkinnedMeshRenderer> kDataTypes;

/// How far limbs may reach out of the resting shape, as a share of its size.
constexpr float kReachOfLimbs = 0.3f;

/// Turns a normal by the cofactors of `m`, which keep it square to a stretched surface, and the right way out when `m`
/// mirrors.
Vector3 TurnedNormal(const glm::mat3& m, Vector3 normal) {
    // This is the inverse transpose times the determinant. Having no division, it also works for a
    // matrix that flattens the mesh. Scaling x by 2 gives the diagonal (1, 2, 2), so the normal
    // (1, 1, 0) turns to (1, 2, 0). The dot product below is the determinant, negative for a
    // mirror.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return Normalized(cofactors * normal * (glm::dot(m[0], cofactors[0]) < 0 ? -1.0f : 1.0f));
}

} // namespace

/// One piece of a mesh that is written in data.
struct MeshRenderer::MeshField::Shape {
    std::optional<Vector3> box;
    std::optional<Vector2> floor;
    std::optional<Vector2> ring;
    Vector3 center = kZero;
    float bevel = 0;
    Color color;
    std::optional<Color> outerColor;

    void Describe(Fields& fields) {
        fields("box", box, limits::kLength);
        fields("floor", floor, limits::kLength);
        fields("ring", ring, limits::kLength);
        fields("center", center, limits::kPlace);
        fields("bevel", bevel, limits::kLength);
        fields("color", color, limits::kFraction);
        fields("outerColor", outerColor, limits::kFraction);
    }

    void Validate() const {
        Require(box.has_value() + floor.has_value() + ring.has_value() == 1, "box", "one of box, floor and ring");
    }

    void AddTo(MeshBuilder& builder) const {
        // The sizes are whole widths round the centre: a floor of (2, 6) at (3, 0.5, 4) spans x
        // from 2 to 4 and z from 1 to 7, at height 0.5.
        const Vector2 place(center.x, center.z);
        if (box)
            builder.AddBox(Bounds::Around(center, *box), color, bevel);
        else if (floor)
            builder.AddFloor({place - *floor / 2.0f, place + *floor / 2.0f}, center.y, color);
        else if (ring)
            builder.AddRing(center, ring->x, ring->y, color, outerColor.value_or(color));
    }
};

MeshRenderer::MeshField MeshRenderer::MeshField::FromData(const DataNode& node) {
    MeshBuilder builder;
    for (const Shape& shape : ReadAs<Written>(node))
        shape.AddTo(builder);
    return {builder.Build()};
}

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", _mesh);
    fields("material", _materials);
    fields("castsShadows", _castsShadows);
}

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
    _materials.list = std::move(materials);
    // GetMaterial reads the front of the list, so an empty one gives way to the default field,
    // which holds one material.
    if (_materials.list.empty())
        _materials = {};
}

Bounds MeshRenderer::WorldBounds() const {
    return (GetMesh() ? GetMesh()->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsRunning() && camera && camera->Mask().Contains(Owner().Layer()) &&
           camera->GetFrustum().Intersects(WorldBounds());
}

RenderItem MeshRenderer::ToItem() {
    return {GetMesh().get(), Materials(), Owner().WorldMatrix()};
}

MeshRenderer::Visibility& MeshRenderer::Watch() {
    if (!_visibility) {
        _visibility = std::make_unique<Visibility>();
        // Noted before registering, so that the first event tells of a change from this moment on.
        _visibility->visible = IsVisible();
        Use<Graphics>().Watch(*this);
    }
    return *_visibility;
}

// Needs Watch to have run, since _visibility is null until then. Only a difference from the stored
// state raises an event, which is what makes the two alternate.
void MeshRenderer::ReportVisibility() {
    const bool visible = IsVisible();
    if (std::exchange(_visibility->visible, visible) != visible)
        (visible ? _visibility->becameVisible : _visibility->becameInvisible).EmitLogged();
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Internal(_skin);
    fields.Internal(_bones);
}

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const Skin> skin, SceneObject& skeleton) {
    if (!skin)
        throw Error("{} has no skin to bind", Owner().Path());
    // Gathered aside and stored only once all are found, so a throw leaves the old binding in
    // force. The order must follow boneNames, because meshToBone and the vertices' joints use the
    // same numbers.
    std::vector<Ref<SceneObject>> bones;
    for (const std::string& name : skin->boneNames)
        if (!bones.emplace_back(name == skeleton.Name() ? &skeleton : skeleton.Find(name)))
            throw Error("{} has no bone '{}'", skeleton.Path(), name);
    _skin = std::move(skin);
    _bones = std::move(bones);
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> bones) {
    // Only the count is compared, not the names; a shorter list would leave joints without a bone.
    if (bones.size() != _bones.size())
        throw Error("{} needs {} bones, not {}", Owner().Path(), _bones.size(), bones.size());
    _bones = std::move(bones);
}

Matrix4 SkinnedMeshRenderer::MeshToWorld(std::size_t bone) const {
    // A bone that is gone leaves its share of the mesh at the renderer's own object.
    return _bones[bone] ? _bones[bone]->WorldMatrix() * _skin->meshToBone[bone] : Owner().WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (_bones.empty() || !GetMesh())
        return MeshRenderer::WorldBounds();
    const Bounds& resting = GetMesh()->LocalBounds();
    // The box grows by a share of its diagonal on every side, so that it need not bend the mesh to
    // be known: a resting size of (1, 2, 2) has a diagonal of 3 and grows by 0.9 each way.
    const Vector3 reach(Length(resting.Size()) * kReachOfLimbs);
    return Bounds{resting.min - reach, resting.max + reach}.Transformed(MeshToWorld(0));
}

RenderItem SkinnedMeshRenderer::ToItem() {
    const Mesh* resting = GetMesh().get();
    if (_bones.empty() || !resting)
        return MeshRenderer::ToItem();
    // The bent mesh is in world space, but for a mirror, which the placement keeps: that is where a device looks to
    // tell which side of a triangle is its front. The mirror is its own inverse.
    const Matrix4 placement =
        glm::determinant(glm::mat3(MeshToWorld(0))) < 0 ? glm::scale(Matrix4(1), {-1, 1, 1}) : Matrix4(1);
    _bends.clear();
    // A mirroring placement is applied here and again by the item's matrix, which cancels out and
    // leaves the vertices where the bones put them.
    for (std::size_t bone = 0; bone < _bones.size(); ++bone)
        _bends.emplace_back(placement * MeshToWorld(bone));

    std::vector<Vertex> vertices = resting->Vertices();
    for (Vertex& vertex : vertices) {
        // Blends the bones' matrices by weight: 204 and 51 of 255 mix two bones 0.8 to 0.2. A
        // joint beyond the bones adds nothing.
        glm::mat4x3 bend(0.0f);
        for (std::size_t influence = 0; influence < vertex.joints.size(); ++influence)
            if (const std::size_t joint = vertex.joints[influence]; vertex.weights[influence] && joint < _bends.size())
                bend += (vertex.weights[influence] / 255.0f) * _bends[joint];
        vertex.position = bend * Vector4(vertex.position, 1);
        vertex.normal = TurnedNormal(glm::mat3(bend), vertex.normal);
    }
    // One mesh is refilled at each call, so an item from an earlier call points at the newest
    // pose.
    if (!_posed)
        _posed = std::make_unique<Mesh>(resting->Name());
    _posed->Set(std::move(vertices), resting->Indices(), resting->Sections());
    return {_posed.get(), Materials(), placement};
}

} // namespace engine
