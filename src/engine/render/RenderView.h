#pragma once

#include "engine/core/Enum.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// The light of a scene. Colours are as the screen shows them: in full sun, paint is multiplied by `sky` + `sun`.
struct Light {
    float sunPitch = 52; ///< Degrees that its rays slope down. Below about 20 shadows grow long and coarse.
    float sunYaw = -15; ///< Degrees: the heading along which its rays travel.
    Color sun{0.20f, 0.19f, 0.12f, 1};
    Color sky{0.82f, 0.82f, 0.89f, 1}; ///< The light in the shade, on what faces up.
    Color ground{0.80f, 0.73f, 0.74f, 1}; ///< The light in the shade, on what faces down.
    Color rim{0.26f, 0.25f, 0.24f, 1}; ///< Added where a surface turns away from the eye.
    Color background{0.80f, 0.95f, 0.96f, 1};

    void Describe(Fields& fields);
};

/// Shown where there is no picture: with no camera, and beside the game in a wide window.
inline constexpr Color kVoidColor = Color::Hex(0x2B2440);

/// A line round a shape.
struct OutlineStyle {
    Color color{1, 1, 1, 1};
    float width = 7; ///< In units of a picture 1920 high, at any distance.

    bool operator==(const OutlineStyle&) const = default;
};

/// One mesh to draw. It only points at its renderer's data.
struct RenderItem {
    const Mesh* mesh = nullptr;
    std::span<const Material> materials; ///< One for each section; the last also serves any beyond.
    Matrix4 localToWorld{1};
    Bounds bounds; ///< In the world.
    const OutlineStyle* outline = nullptr;

    const Material& MaterialOf(std::size_t section) const { return materials[std::min(section, materials.size() - 1)]; }
};

/// The box in which the sun casts shadows.
struct ShadowVolume {
    Matrix4 viewProjection{1};
    float texelSize = 0; ///< Metres.
};

/// All that a device needs to draw what one camera sees, already culled.
struct RenderView {
    Matrix4 viewProjection{1};
    Vector3 eye{};
    float heightAtOneMetre = 1;
    Color background{0, 0, 0, 1};
    bool keepsDepth = false;
    Light light;
    ShadowVolume shadow;
    std::vector<RenderItem> items;
    std::vector<RenderItem> shadowCasters;
    std::vector<DrawQueue::WorldList> lists;
};

/// The passes of a picture, in the order that they are drawn.
enum class ERenderPass {
    Shadows,
    Opaque,
    Outlines,
    Cutouts,
    Transparent, ///< Meshes.
    Effects, ///< Draw lists in the world: particles and labels.
    Screen, ///< The widgets over the picture.
};

/// What drawing a picture took, all passes counted.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0; ///< Every copy of an instanced mesh counts.
    double milliseconds = 0; ///< Up to the moment the GPU had finished.
    std::array<int, EnumValues<ERenderPass>().size()> drawsByPass{}; ///< What each pass added to `drawCalls`.
};

/// Turns views into pixels. The only part of the engine that needs a GPU.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// Sizes the buffers that views are drawn in for the picture that is drawn most, such as the screen's.
    virtual void Reserve(int width, int height) = 0;
    /// Makes the texture's copy on the GPU now, so that its first draw need not: decodes and uploads its pixels, or
    /// makes a render texture's framebuffer.
    virtual void Prepare(const Texture& texture) = 0;
    /// Draws the world as the view sees it.
    virtual void DrawView(const RenderView& view, const RenderTexture& target) = 0;
    /// Draws lists given in pixels from the bottom left over what the target holds.
    virtual void DrawOverlay(std::span<const DrawList* const> lists, const RenderTexture& target) = 0;
    /// With straight alpha.
    virtual Bitmap Read(const RenderTexture& target) = 0;
    /// Copies the picture into the middle of the window's back buffer, with bars where it is narrower.
    virtual void CopyToWindow(const RenderTexture& picture, int windowWidth, int windowHeight) = 0;
    /// Waits for the GPU, frees what is no longer used, and answers the counts since the last call.
    virtual RenderStats Finish() = 0;
};

} // namespace engine
