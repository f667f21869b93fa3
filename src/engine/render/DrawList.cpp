/*
 * Gathers triangles in one vertex and one index array, cut into batches by texture and clip
 * rectangle. The setters only store their value; AddTriangles compares it with the last batch, so
 * a change that is undone before anything is added costs no batch.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _texture.reset();
    _clip.reset();
}

void DrawList::SetTexture(std::shared_ptr<const Texture> texture) {
    _texture = std::move(texture);
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty())
        return;
    // Only the last batch may grow, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().texture != _texture || _batches.back().clip != _clip)
        _batches.push_back({_texture, _clip, static_cast<std::uint32_t>(_indices.size()), 0});

    // Must be read before the vertices are inserted: with 4 already there, index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices)
        _indices.push_back(base + index);
    _batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, kTwoTriangles);
}

} // namespace engine
