#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// One corner of an unlit triangle. The colour (straight alpha) multiplies the texture.
struct DrawVertex {
    Vector3 position{};
    Vector2 uv{};
    Color color{1, 1, 1, 1};
};

/// Unlit, two-sided, blended triangles, drawn in the order they were added and in as few batches as that allows.
class DrawList {
public:
    /// A run of triangles that one draw call covers.
    struct Batch {
        std::shared_ptr<const Texture> texture; ///< Null draws the vertex colours alone.
        std::optional<Rect> clip; ///< In screen pixels; ignored in the world.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Forgets the triangles, the texture and the clip rectangle, and keeps the memory.
    void Clear();

    /// These two hold for everything added after them.
    void SetTexture(std::shared_ptr<const Texture> texture);
    void SetClip(const std::optional<Rect>& clip);

    /// `indices` count from the first of `vertices`.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go round the quad, either way.
    void AddQuad(const std::array<DrawVertex, 4>& corners);

    bool Empty() const { return _indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::shared_ptr<const Texture> _texture;
    std::optional<Rect> _clip;
};

/// Where and how a draw list stands in the world.
struct WorldPlacement {
    Matrix4 localToWorld{1};
    int layer = 0; ///< Only cameras whose mask holds this layer draw it.
    bool onTop = false; ///< Shows through walls.
    bool facesCamera = false; ///< Keeps its position and scale, and takes the rotation of the camera that draws it.
};

/// The lists to draw in one picture. It only points at them: they must stay as they are until it has been drawn.
struct DrawQueue {
    struct WorldList {
        const DrawList* list;
        WorldPlacement placement;
    };

    /// Positions are screen pixels from the bottom left. Drawn over the world, later lists over earlier ones.
    void AddScreen(const DrawList& list) { screen.push_back(&list); }
    /// Drawn among the transparent things of the world, far to near.
    void AddWorld(const DrawList& list, const WorldPlacement& placement) { world.push_back({&list, placement}); }

    std::vector<const DrawList*> screen;
    std::vector<WorldList> world;
};

/// Hands the renderer draw lists; registered with `Graphics::AddSource`. Never called when nothing is drawn.
class IDrawSource {
public:
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    ~IDrawSource() = default;
};

} // namespace engine
