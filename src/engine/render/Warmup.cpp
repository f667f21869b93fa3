/*
 * Turns the content of a scene into small trial draws and texture uploads, and works through them
 * in slices of time. `Note` reduces materials and emitters to kinds; a kind met for the first time
 * queues a view or an overlay made of plain squares and blank textures, while the real textures
 * are queued for upload. `Step` hands these queues to the device. Queued draws point at meshes,
 * materials and lists held by this object, so it must stay in place until they are drawn.
 */
#include "engine/render/Warmup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"

#include <unordered_set>

namespace engine {
namespace {

/// The top three rows of one unmoved bone.
const OutlineStyle kOutline;
constexpr int kPictureSize = 4;

// A power of two has a single bit set, so 4 & 3 is 0, while 6 & 5 is 4. Zero would pass that test
// and is ruled out first.
bool IsPowerOfTwo(int size) {
    return size > 0 && (size & (size - 1)) == 0;
}

/// A square that faces both ways, so that whichever side is culled, something is drawn.
void MakeSquare(Mesh& mesh) {
    std::vector<Vertex> corners;
    for (const Vector2& corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}})
        corners.push_back({.position = Vector3(corner - 0.5f, 0.5f), .normal = {0, 0, -1}, .uv = corner});
    mesh.Set(std::move(corners), {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
}

RenderView EmptyView() {
    return {.eye = {0, 0, -2}, .shadow = {.texelSize = 0.01f}};
}

} // namespace

TextureKind TextureKind::Of(const Texture* texture) {
    if (!texture)
        return {};
    return {.present = true,
            .mipmaps = texture->Options().mipmaps,
            .repeat = texture->Options().repeat,
            .powerOfTwoWide = IsPowerOfTwo(texture->Width()),
            .powerOfTwoHigh = IsPowerOfTwo(texture->Height()),
            .oneChannel = texture->Format() == EPixelFormat::Alpha};
}

Warmup::Warmup() {
    MakeSquare(_plain);
    // A mesh of its own, since the device adds hull normals to a mesh that it outlines, and
    // `_plain` must keep its layout for the kinds without an outline.
    MakeSquare(_outlined);
    NoteListTexture(nullptr, false);
    NoteListTexture(nullptr, true);
}

void Warmup::Note(const SceneObject& root) {
    std::unordered_set<const MeshRenderer*> outlined;
    for (const Outline* outline : root.GetComponentsInChildren<Outline>())
        for (const MeshRenderer* renderer : outline->Target().GetComponentsInChildren<MeshRenderer>())
            outlined.insert(renderer);

    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        for (const Material& material : renderer->Materials()) {
            // The device outlines and shadows only opaque pieces. Leaving both flags false for
            // other surfaces keeps them from queuing a second view that draws the same.
            const bool opaque = material.surface == ESurface::Opaque;
            Add({.texture = TextureKind::Of(material.texture.get()),
                 .surface = material.surface,
                 .lit = material.lit,
                 .twoSided = material.twoSided,
                 .outlined = opaque && outlined.contains(renderer),
                 .casts = opaque && renderer->CastsShadows()});
        }
    }
    for (const ParticleEffect* effect : root.GetComponentsInChildren<ParticleEffect>())
        for (const Emitter& emitter : effect->Emitters()) {
            NoteListTexture(emitter.texture.get(), false);
            Upload(emitter.texture);
        }

    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
        for (const Material& material : renderer->Materials())
            Upload(material.texture);
    for (const IShowsTextures* shower : root.GetComponentsInChildren<IShowsTextures>())
        for (std::shared_ptr<const Texture>& texture : shower->Textures())
            Upload(std::move(texture));
}

void Warmup::NoteListTexture(const Texture* texture, bool onScreen) {
    AddList(TextureKind::Of(texture), onScreen);
}

// Needs `HasWork()` to be true on entry: one piece of work is done before that is checked, and the
// last branch takes the front of `_uploads` without looking. The clock is read only between
// pieces, so a slow one can overrun the budget.
void Warmup::Step(IRenderDevice& device, std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    do {
        if (!_views.empty()) {
            device.DrawView(_views.front(), _target);
            _views.pop_front();
            ++_drawn;
        } else if (!_overlays.empty()) {
            device.DrawOverlay(_overlays.front(), _target);
            _overlays.pop_front();
            ++_drawn;
        } else {
            device.Prepare(*_uploads.front());
            _uploads.pop_front();
            ++_uploadCount;
        }
    } while (HasWork() && std::chrono::steady_clock::now() - start < budget);
    _spent += std::chrono::steady_clock::now() - start;
}

void Warmup::Add(const MeshKind& kind) {
    if (!_meshKinds.insert(kind).second)
        return;
    const Material& material = _materials.emplace_back(Material{
        .texture = TextureLike(kind.texture), .surface = kind.surface, .lit = kind.lit, .twoSided = kind.twoSided});
    const RenderItem item{.mesh = kind.outlined ? &_outlined : &_plain,
                          .materials = {&material, 1},
                          .bounds = _plain.LocalBounds(),
                          .outline = kind.outlined ? &kOutline : nullptr};
    // Each kind gets its own view, so that `Step` can stop between any two.
    RenderView& view = _views.emplace_back(EmptyView());
    view.items.push_back(item);
    if (kind.casts)
        view.shadowCasters.push_back(item);
}

// The set holds weak pointers compared by owner. Each keeps its control block alive, so a later
// texture's token cannot be taken for that of one already freed.
void Warmup::Upload(std::shared_ptr<const Texture> texture) {
    if (texture && _uploaded.insert(texture->Token()).second)
        _uploads.push_back(std::move(texture));
}

void Warmup::AddList(const TextureKind& texture, bool onScreen) {
    if (!_listKinds.emplace(texture, onScreen).second)
        return;
    if (onScreen) {
        // One square is unclipped, the other clipped to the middle 2 by 2 pixels. The first
        // reference survives the second call because a deque does not move its elements when it
        // grows at the end.
        _overlays.push_back({&Square(texture, std::nullopt), &Square(texture, Rect{{1, 1}, {3, 3}})});
        return;
    }
    RenderView& view = _views.emplace_back(EmptyView());
    view.lists.push_back({&Square(texture, std::nullopt), {}});
}

/// A blank texture that is sampled in the same way.
const std::shared_ptr<const Texture>& Warmup::TextureLike(const TextureKind& kind) {
    // For a kind that is not present, this adds an empty pointer and answers it. Otherwise each
    // side is 4 or 3 long: a 256 by 100 texture is imitated by one of 4 by 3.
    std::shared_ptr<const Texture>& texture = _textures[kind];
    if (kind.present && !texture)
        texture = std::make_shared<Texture>(Bitmap::Blank(kind.powerOfTwoWide ? 4 : 3, kind.powerOfTwoHigh ? 4 : 3,
                                                          kind.oneChannel ? EPixelFormat::Alpha : EPixelFormat::Rgba),
                                            TextureOptions{.mipmaps = kind.mipmaps, .repeat = kind.repeat});
    return texture;
}

/// Covers the picture, whether its corners are read as pixels or as metres.
const DrawList& Warmup::Square(const TextureKind& texture, std::optional<Rect> clip) {
    DrawList& list = _lists.emplace_back();
    list.SetTexture(TextureLike(texture));
    list.SetClip(clip);
    // Read as pixels, the quad runs from -4 to 4 and so covers 0 to 4, the whole of `_target`; the
    // two sizes must change together.
    constexpr float kSide = kPictureSize;
    list.AddQuad({DrawVertex{.position = {-kSide, -kSide, 0.5f}},
                  {.position = {kSide, -kSide, 0.5f}},
                  {.position = {kSide, kSide, 0.5f}},
                  {.position = {-kSide, kSide, 0.5f}}});
    return list;
}

} // namespace engine
