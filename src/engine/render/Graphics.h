#pragma once

#include "engine/core/Engine.h"
#include "engine/render/RenderView.h"
#include "engine/render/Warmup.h"
#include "engine/scene/Component.h"

#include <tuple>
#include <unordered_set>

namespace engine {

class Camera;
class CameraBrain;
class Lighting;
class MeshRenderer;
class Outline;
class ParticleEffect;
class VirtualCamera;

/// Knows everything that can be seen, and draws it when a Display has given it a device.
class Graphics final : public System {
public:
    Graphics();

    /// The source must be removed before it dies.
    void AddSource(IDrawSource& source) { _sources.push_back(&source); }
    void RemoveSource(IDrawSource& source) { std::erase(_sources, &source); }

    /// The device is not owned. Without one, all drawing does nothing. With one, each Draw also spends up to a few
    /// milliseconds drawing ahead, out of sight, the kinds of draw that newly loaded templates can make (see Warmup).
    void SetDevice(IRenderDevice* device);
    bool HasDevice() const { return _device != nullptr; }
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    /// Keeps it from drawing ahead, though it goes on noting what to draw, until the handle is disposed, and for the
    /// frame after, which shows what was held up. Start-up and loading screens hold it: what they show is drawn anyway,
    /// and the rest would only keep the player waiting longer.
    Subscription HoldWarmup();

    /// Draws the game as it stands: the cameras that have textures, the main camera, and the widgets over it.
    RenderStats Draw();
    /// What the last Draw took.
    const RenderStats& LastStats() const { return _stats; }
    /// What the last Draw made; null before the first.
    const RenderTexture* Picture() const { return _picture.get(); }
    /// Draws, and reads the picture back. Throws without a device.
    Bitmap Screenshot();

    /// Draws what one camera sees, without the screen's widgets.
    void Draw(const Camera& camera, const RenderTexture& target);
    /// Opaque black without a device.
    Bitmap Read(const RenderTexture& texture);

    /// Raises the renderer's visibility events from now on.
    void Watch(MeshRenderer& renderer);

    /// The running components of a kind, in the order they were enabled.
    template <class T>
    std::vector<T*>& Running() {
        return std::get<std::vector<T*>>(_running);
    }

private:
    template <class... Kinds>
    using ListsOf = std::tuple<std::vector<Kinds*>...>;

    void UpdateCameras();
    void WarmUp(const DrawQueue& queue);
    DrawQueue CollectLists() const;
    void Draw(const Camera& camera, const DrawQueue& queue, const RenderTexture& target);
    void AddMeshes(const Camera& camera, RenderView& view);

    ListsOf<Camera, CameraBrain, Lighting, MeshRenderer, Outline, ParticleEffect, VirtualCamera> _running;
    std::vector<IDrawSource*> _sources;
    std::vector<Ref<MeshRenderer>> _watched;
    IRenderDevice* _device = nullptr;
    std::unique_ptr<Warmup> _warmup; // Only with a device.
    int _warmupHolds = 0;
    std::int64_t _draws = 0;
    std::int64_t _warmupResumes = 0; // The Draw from which it draws ahead again.
    Bag _warmupHoldHandles; // After what their disposal changes.
    std::size_t _templatesSeen = 0; // The shelf only ever grows while a game runs, so a new count means new templates.
    std::unordered_set<const SceneObject*> _templatesNoted;
    bool _drawsEveryFrame = false;
    std::unique_ptr<RenderTexture> _picture;
    RenderStats _stats;
};

/// A copy in memory of what a camera drew, to encode or inspect.
inline Bitmap ReadPixels(const RenderTexture& texture) {
    return Use<Graphics>().Read(texture);
}

/// A component that Graphics knows of for as long as it runs.
template <class Self>
class GraphicsComponent : public Component {
    GraphicsComponent() = default;
    friend Self;

protected:
    void OnEnable() override { Use<Graphics>().Running<Self>().push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(Use<Graphics>().Running<Self>(), static_cast<Self*>(this)); }
};

} // namespace engine
