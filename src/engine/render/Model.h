#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

/// How a mesh hangs on a skeleton.
struct Skin {
    std::vector<std::string> boneNames;
    std::vector<Matrix4> meshToBone; ///< In the pose in which the mesh was made.
};

/// What a .glb file holds, in the engine's space and colours.
struct Model {
    /// One object of the file's scene.
    struct Node {
        std::string name;
        int parent = -1; ///< An earlier node, or -1 at the top.
        Vector3 position = kZero;
        Quaternion rotation = kNoRotation;
        Vector3 scale = kOne;
        std::shared_ptr<Mesh> mesh;
        std::vector<Material> materials; ///< One for each section of the mesh.
        std::shared_ptr<const Skin> skin;
    };

    /// Throws if the bytes are cut short or malformed.
    static Model Decode(std::span<const std::uint8_t> bytes);
    /// Throws if the file is cut short or its chunks are malformed; far quicker than Decode, since it reads only their
    /// framing.
    static void Inspect(std::span<const std::uint8_t> bytes);

    std::vector<Node> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

} // namespace engine
