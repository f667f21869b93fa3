#include "engine/render/gl/GlDevice.h"

#include "engine/render/SunShadow.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/Shaders.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ranges>

namespace engine::gl {
namespace {

constexpr float kOutlineUnitsHigh = 1920;
/// Texels left empty round the shadow map, so that everything outside it is lit.
constexpr int kShadowBorder = 2;

/// Mirrors the `View` block of the shader.
struct ViewBlock {
    Matrix4 viewProjection{1};
    Matrix4 worldToShadow{1};
    Vector4 eye{};
    Vector4 toSun{};
    Color sun{}, sky{}, ground{}, rim{};
};

/// One section of an item.
struct Piece {
    const RenderItem* item;
    std::size_t section;

    const Material& GetMaterial() const { return item->MaterialOf(section); }
};

bool IsMirrored(const RenderItem& item) {
    return glm::determinant(glm::mat3(item.localToWorld)) < 0;
}

/// Copies of one piece drawn by one call, each where its own item stands. The first piece speaks for them all.
struct Run {
    explicit Run(const Piece& first) : piece(first), items{first.item} {}

    Piece piece;
    std::vector<const RenderItem*> items;

    const Material& GetMaterial() const { return piece.GetMaterial(); }
};

/// Gathers the pieces that show the same section of one mesh in a way that `alike` finds the same, each run taking the
/// place in the order of its first piece.
template <class Alike>
std::vector<Run> RunsOf(std::span<const Piece> pieces, Alike alike) {
    std::vector<Run> runs;
    std::map<std::pair<const Mesh*, std::size_t>, std::vector<std::size_t>> runsOfSection; // Looked up, never walked.
    for (const Piece& piece : pieces) {
        std::vector<std::size_t>& similar = runsOfSection[{piece.item->mesh, piece.section}];
        const auto joins = [&](std::size_t index) {
            const Run& run = runs[index];
            return std::ssize(run.items) < kMaxInstances && IsMirrored(*run.piece.item) == IsMirrored(*piece.item) &&
                   alike(run.piece, piece);
        };
        if (const auto found = std::ranges::find_if(similar, joins); found != similar.end()) {
            runs[*found].items.push_back(piece.item);
        } else {
            similar.push_back(runs.size());
            runs.emplace_back(piece);
        }
    }
    return runs;
}

bool LookAlike(const Piece& a, const Piece& b) {
    return a.GetMaterial() == b.GetMaterial();
}

bool CullAlike(const Piece& a, const Piece& b) {
    return a.GetMaterial().twoSided == b.GetMaterial().twoSided;
}

bool OutlinedAlike(const Piece& a, const Piece& b) {
    return *a.item->outline == *b.item->outline;
}

/// Targets are drawn upside down, so that their first row is the top one, as in any other texture.
Matrix4 Flipped(const Matrix4& projection) {
    return glm::scale(Matrix4(1), {1, -1, 1}) * projection;
}

std::vector<Piece> PiecesOf(const std::vector<RenderItem>& items, ESurface surface) {
    std::vector<Piece> pieces;
    for (const RenderItem& item : items)
        for (std::size_t section = 0; section < item.mesh->Sections().size(); ++section)
            if (item.MaterialOf(section).surface == surface)
                pieces.push_back({&item, section});
    return pieces;
}

Bitmap White(int side) {
    Bitmap white = Bitmap::Blank(side, side);
    std::ranges::fill(white.pixels, std::uint8_t{255});
    return white;
}

void SetColor(const Program& program, const Color& color) {
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
}

void Clear(const Color& color, GLbitfield buffers) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

class Device final : public IRenderDevice {
public:
    Device() {
        glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, _viewBuffer);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    void DrawView(const RenderView& view, const RenderTexture& texture) override {
        const Target& target = TargetOf(texture);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        if (!view.items.empty())
            DrawShadows(view);

        const Light& light = view.light;
        const Matrix4 clipToTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
        SetView({Flipped(view.viewProjection), clipToTexture * Flipped(view.shadow.viewProjection),
                 Vector4(view.eye, view.heightAtOneMetre), Vector4(-SunDirection(light), view.shadow.texelSize),
                 light.sun, light.sky, light.ground, light.rim});
        for (const TargetPart& part : _samples.PartsOf(target)) {
            _samples.Bind(target, part);
            glDisable(GL_BLEND);
            glEnable(GL_DEPTH_TEST);
            Clear(view.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            DrawOpaque(view);
            glEnable(GL_BLEND);
            _pass = ERenderPass::Cutouts;
            for (const Piece& piece : PiecesOf(view.items, ESurface::Cutout))
                DrawColor(Run(piece)); // Blended at their edges, so in order.
            DrawTransparent(view);
            if (!view.keepsDepth) {
                constexpr GLenum kDepth = GL_DEPTH_ATTACHMENT;
                glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kDepth);
            }
            _samples.Resolve(target, part);
        }
    }

    void Reserve(int width, int height) override { _samples.Reserve(width, height); }

    void Prepare(const Texture& texture) override { _textures.Of(texture); }

    void DrawOverlay(std::span<const DrawList* const> lists, const RenderTexture& texture) override {
        TargetOf(texture).BindResolved();
        const Vector2 size(texture.Width(), texture.Height());
        Matrix4 projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
        projection[2][2] = 0; // Depth means nothing here, and must not clip.
        SetView({.viewProjection = Flipped(projection)});
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        _pass = ERenderPass::Screen;
        for (const DrawList* list : lists)
            DrawBatches(*list, Matrix4(1), texture.Height());
    }

    Bitmap Read(const RenderTexture& texture) override {
        Bitmap image = TargetOf(texture).Read();
        for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
            const int alpha = pixel[3];
            if (alpha == 0 || alpha == 255)
                continue;
            std::transform(pixel, pixel + 3, pixel, [alpha](int value) {
                return static_cast<std::uint8_t>(std::min(value * 255 / alpha, 255));
            });
        }
        return image;
    }

    void CopyToWindow(const RenderTexture& picture, int windowWidth, int windowHeight) override {
        const int width = picture.Width();
        const int left = (windowWidth - width) / 2;
        TargetOf(picture).BindResolved();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (width < windowWidth)
            Clear(kVoidColor, GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, width, picture.Height(), left, windowHeight, left + width, 0, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    RenderStats Finish() override {
        glFinish();
        _meshes.DropOrphans();
        _textures.DropOrphans();
        return std::exchange(_stats, {});
    }

private:
    const Target& TargetOf(const RenderTexture& texture) { return _textures.Of(texture).target.value(); }

    void SetView(const ViewBlock& block) {
        glBindBuffer(GL_UNIFORM_BUFFER, _viewBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    }

    void DrawShadows(const RenderView& view) {
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap.framebuffer);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        Clear({}, GL_DEPTH_BUFFER_BIT);
        SetView({.viewProjection = Flipped(view.shadow.viewProjection)});
        glEnable(GL_SCISSOR_TEST);
        glScissor(kShadowBorder, kShadowBorder, kShadowMapSize - 2 * kShadowBorder, kShadowMapSize - 2 * kShadowBorder);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 4);
        _pass = ERenderPass::Shadows;
        for (const Run& run : RunsOf(PiecesOf(view.shadowCasters, ESurface::Opaque), CullAlike)) {
            SetEnabled(GL_CULL_FACE, !run.GetMaterial().twoSided);
            Prepare(run, kDepthOnly);
            Draw(run);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawOpaque(const RenderView& view) {
        // The game is seen from above, so the tallest first and the ground last shades each pixel about once.
        std::vector<Piece> pieces = PiecesOf(view.items, ESurface::Opaque);
        std::ranges::sort(pieces, std::greater(), [](const Piece& piece) { return piece.item->bounds.max.y; });
        _pass = ERenderPass::Opaque;
        for (const Run& run : RunsOf(pieces, LookAlike))
            DrawColor(run);

        std::erase_if(pieces, [](const Piece& piece) { return !piece.item->outline; });
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        _pass = ERenderPass::Outlines;
        for (const Run& run : RunsOf(pieces, OutlinedAlike))
            DrawOutline(run);
        glCullFace(GL_BACK);
    }

    void DrawTransparent(const RenderView& view) {
        struct Layer {
            float distance;
            Piece piece;
            const DrawQueue::WorldList* list;
        };
        std::vector<Layer> layers;
        for (const Piece& piece : PiecesOf(view.items, ESurface::Transparent))
            layers.push_back({glm::distance(view.eye, piece.item->bounds.Center()), piece, nullptr});
        for (const DrawQueue::WorldList& list : view.lists)
            layers.push_back({glm::distance(view.eye, Vector3(list.placement.localToWorld[3])), {}, &list});
        // Transparent meshes are mostly zones that lie on the floor, so effects and labels go over them.
        std::ranges::sort(layers, {}, [](const Layer& layer) {
            return std::tuple(layer.list != nullptr, layer.list && layer.list->placement.onTop, -layer.distance,
                              layer.piece.section);
        });

        glDepthMask(GL_FALSE);
        for (const Layer& layer : layers) {
            if (layer.list) {
                _pass = ERenderPass::Effects;
                // What shows through walls lies at the near end of the depth range, where the test passes it.
                // Turning the test off instead would make the driver build another program for the same draw.
                glDepthRangef(0, layer.list->placement.onTop ? 0 : 1);
                DrawBatches(*layer.list->list, layer.list->placement.localToWorld, std::nullopt);
            } else {
                _pass = ERenderPass::Transparent;
                DrawColor(Run(layer.piece));
            }
        }
        glDepthRangef(0, 1);
    }

    void DrawColor(const Run& run) {
        const Material& material = run.GetMaterial();
        const unsigned features = BindTexture(material.texture.get()) | (material.lit ? kLit : 0U) |
                                  (material.surface == ESurface::Cutout ? kCutout : 0U);
        const Program& program = Prepare(run, features);
        SetColor(program, material.color);
        glUniform3f(program.emission, material.emission.r, material.emission.g, material.emission.b);
        // By a uniform and not by turning the attribute off: a driver may build its code again for each vertex
        // layout, and may even change how it lays out an array that is changed often.
        glUniform1f(program.vertexColors, material.vertexColors ? 1 : 0);
        SetEnabled(GL_CULL_FACE, !material.twoSided);
        Draw(run);
    }

    void DrawOutline(const Run& run) {
        const RenderItem& item = *run.piece.item;
        _meshes.Of(*item.mesh).AddHullNormals(*item.mesh);
        const Program& program = Prepare(run, kOutline);
        SetColor(program, item.outline->color);
        glUniform1f(program.outlineWidth, item.outline->width / kOutlineUnitsHigh);
        Draw(run);
    }

    /// Clip rectangles apply only when the height of the screen is given.
    void DrawBatches(const DrawList& list, const Matrix4& localToWorld, std::optional<int> screenHeight) {
        if (list.Empty())
            return;
        glDisable(GL_CULL_FACE);
        _listGeometry.Upload(list);
        // Shapes without a texture sample a white one of the kind that their neighbours use, so that they need no
        // program of their own: effects use pictures whose sides are powers of two, the screen pictures with none.
        const Texture& white = screenHeight ? _whiteForScreen : _whiteForEffects;
        for (const DrawList::Batch& batch : list.Batches()) {
            const Program& program = _shaders.Use(BindTexture(batch.texture ? batch.texture.get() : &white));
            Place(program, std::span(&localToWorld, 1));
            SetColor(program, {1, 1, 1, 1});
            glUniform1f(program.vertexColors, 1);
            glDisable(GL_SCISSOR_TEST);
            if (screenHeight && batch.clip)
                ClipTo(*batch.clip, *screenHeight);
            Draw(batch.firstIndex, batch.indexCount);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    static void ClipTo(const Rect& clip, int screenHeight) {
        const glm::ivec2 low(glm::round(clip.min));
        const glm::ivec2 high = glm::max(low, glm::ivec2(glm::round(clip.max)));
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, screenHeight - high.y, high.x - low.x, high.y - low.y);
    }

    /// Answers the shader feature that the texture calls for.
    unsigned BindTexture(const Texture* texture) {
        if (!texture)
            return 0;
        glBindTexture(GL_TEXTURE_2D, _textures.Of(*texture).handle);
        return kTextured;
    }

    /// Binds the run's geometry and a program that knows where each of its copies stands.
    const Program& Prepare(const Run& run, unsigned features) {
        const RenderItem& item = *run.piece.item;
        glBindVertexArray(_meshes.Of(*item.mesh).layout);
        // Clockwise fronts turn anticlockwise in an upside-down target, and back again on a mirrored object.
        glFrontFace(IsMirrored(item) ? GL_CW : GL_CCW);
        const Program& program = _shaders.Use(features);
        Place(program, run.items | std::views::transform(
                                       [](const RenderItem* copy) -> const Matrix4& { return copy->localToWorld; }));
        return program;
    }

    /// Sets where each instance stands, from its local-to-world matrix.
    void Place(const Program& program, std::ranges::input_range auto&& localToWorlds) {
        _rows.clear();
        for (const Matrix4& localToWorld : localToWorlds) {
            const Matrix4 rows = glm::transpose(localToWorld);
            _rows.insert(_rows.end(), {rows[0], rows[1], rows[2]});
        }
        glUniform4fv(program.placements, static_cast<GLsizei>(_rows.size()), &_rows[0].x);
    }

    void Draw(const Run& run) {
        const Mesh::Section& section = run.piece.item->mesh->Sections()[run.piece.section];
        Draw(section.firstIndex, section.indexCount, static_cast<int>(run.items.size()));
    }

    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in place of a pointer.
        const auto* offset = reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset, instances);
        ++_stats.drawCalls;
        ++_stats.drawsByPass[static_cast<std::size_t>(_pass)];
        _stats.triangles += static_cast<int>(indexCount / 3) * instances;
    }

    Shaders _shaders;
    const Texture _whiteForEffects{White(4)};
    const Texture _whiteForScreen{White(3)};
    BufferHandle _viewBuffer;
    ShadowMap _shadowMap;
    Samples _samples;
    Geometry _listGeometry;
    Mirror<Geometry> _meshes;
    Mirror<GpuTexture> _textures;
    std::vector<Vector4> _rows; // Kept for its memory.
    ERenderPass _pass = ERenderPass::Opaque;
    RenderStats _stats;
};

} // namespace

std::unique_ptr<IRenderDevice> CreateDevice() {
    return std::make_unique<Device>();
}

} // namespace engine::gl
