#pragma once

#include "engine/render/RenderView.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace engine {

class SceneObject;

/// What decides how a graphics driver samples a texture: it may build other code for sizes that are not powers of two,
/// or for one channel.
struct TextureKind {
    bool present = false;
    bool mipmaps = false;
    bool repeat = false;
    bool powerOfTwoWide = false;
    bool powerOfTwoHigh = false;
    bool oneChannel = false;

    /// None for null.
    static TextureKind Of(const Texture* texture);
    auto operator<=>(const TextureKind&) const = default;
};

/// Draws, out of sight and into a tiny picture, one of each kind of draw that the game's content can ask for. A
/// graphics driver builds the code for each mix of shader, texture sampling, vertex layout and blending the first time
/// that it is drawn, which would stall the frame where that mix is first shown; after this, it has built them. It also
/// uploads the textures that the content shows, which would otherwise be decoded in the frame that first draws them.
class Warmup {
public:
    Warmup();

    /// Notes the kinds of draw that the renderers and effects in this tree can make, and the textures that it shows.
    void Note(const SceneObject& root);
    /// Notes a texture that draw lists show, in the world or on the screen.
    void NoteListTexture(const Texture* texture, bool onScreen);

    bool HasWork() const { return !_views.empty() || !_overlays.empty() || !_uploads.empty(); }
    /// Draws the kinds and uploads the textures that wait for about `budget`, and at least one.
    void Step(IRenderDevice& device, std::chrono::microseconds budget);
    /// Kinds drawn and textures uploaded so far, and the time that took.
    int Drawn() const { return _drawn; }
    int Uploaded() const { return _uploadCount; }
    std::chrono::duration<double, std::milli> Spent() const { return _spent; }

private:
    struct MeshKind {
        TextureKind texture;
        ESurface surface = ESurface::Opaque;
        bool lit = false, twoSided = false, outlined = false, casts = false;
        auto operator<=>(const MeshKind&) const = default;
    };

    void Add(const MeshKind& kind);
    void Upload(std::shared_ptr<const Texture> texture);
    void AddList(const TextureKind& texture, bool onScreen);
    const std::shared_ptr<const Texture>& TextureLike(const TextureKind& kind);
    const DrawList& Square(const TextureKind& texture, std::optional<Rect> clip);

    RenderTexture _target{4, 4};
    Mesh _plain;
    Mesh _outlined; // Outlines give a mesh one more attribute, which changes its vertex layout.
    std::set<MeshKind> _meshKinds;
    std::set<std::pair<TextureKind, bool>> _listKinds; // And whether on the screen.
    std::map<TextureKind, std::shared_ptr<const Texture>> _textures;
    std::deque<Material> _materials; // Items and lists point into these, so they must not move.
    std::deque<DrawList> _lists;
    std::deque<RenderView> _views; // Waiting to be drawn.
    std::deque<std::vector<const DrawList*>> _overlays; // The same.
    std::deque<std::shared_ptr<const Texture>> _uploads; // The same.
    std::set<std::weak_ptr<std::uint64_t>, std::owner_less<>> _uploaded; // Their tokens, so each goes once.
    int _drawn = 0;
    int _uploadCount = 0;
    std::chrono::duration<double, std::milli> _spent{};
};

} // namespace engine
