/*
 * Builds scene objects from a decoded .glb in two passes: first the whole tree of objects, then
 * the renderers on it, since a skin is bound against the root. Clips go last. The importer
 * registered below pairs this with a cheaper check that builds nothing.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

/// An object for each node, a renderer for each mesh, and an Animator on the root if there are clips.
void ImportModel(std::string_view path, SceneObject& root) {
    const Model model = Model::Decode(AsBytes(Use<Assets>().ReadFile(path)));

    std::vector<SceneObject*> objects;
    for (const Model::Node& node : model.nodes) {
        // Objects keep the indices of their nodes, and a parent comes earlier in the list, so it
        // already exists here.
        SceneObject& parent = node.parent < 0 ? root : *objects[static_cast<std::size_t>(node.parent)];
        objects.push_back(&parent.AddChild(node.name));
        objects.back()->SetLocalPose(node.position, node.rotation, node.scale);
    }

    for (std::size_t index = 0; index < objects.size(); ++index) {
        const Model::Node& node = model.nodes[index];
        if (!node.mesh)
            continue;
        // Comes before the lookup below, which can then find this renderer.
        if (node.skin)
            objects[index]->AddComponent<SkinnedMeshRenderer>().SetSkin(node.skin, root);
        auto& renderer = objects[index]->GetOrAddComponent<MeshRenderer>();
        renderer.SetMesh(node.mesh);
        renderer.SetMaterials(node.materials);
    }

    if (!model.clips.empty())
        root.AddComponent<Animator>().SetClips(model.clips);
}

void InspectModel(std::string_view path) {
    Model::Inspect(AsBytes(Use<Assets>().ReadFile(path)));
}

const Importer kModels(".glb", &ImportModel, &InspectModel);

} // namespace
} // namespace engine
