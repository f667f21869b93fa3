/*
 * Collects what the running components and draw sources show, culls it for each camera and passes
 * the resulting views to the device. A full Draw gathers the source lists once, spends a little
 * time on the warmup, then draws the cameras with textures, the main camera and the overlay, in
 * that order. Steering cameras and reporting visibility happen apart from this, in the Cameras
 * phase. Without a device, the drawing paths return early, and the rest goes on as usual.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SunShadow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Screen.h"

#include <chrono>
#include <unordered_map>

namespace engine {
namespace {

/// What the warmup may add to a frame.
constexpr std::chrono::milliseconds kWarmupPerFrame{8};

// Keeps the position and the scale, which is read back as the lengths of the first three columns,
// and replaces only the rotation. The list is taken by value, so the shared queue stays as it was
// for the next camera.
DrawQueue::WorldList TurnedTo(const Camera& camera, DrawQueue::WorldList list) {
    Matrix4& matrix = list.placement.localToWorld;
    const Vector3 scale{Length(matrix[0]), Length(matrix[1]), Length(matrix[2])};
    matrix = ComposeMatrix(matrix[3], camera.Owner().Rotation(), scale);
    return list;
}

/// The box in the world round the particles that an effect shows now, and the point that it is played from.
Bounds WorldBoundsOf(const DrawQueue::WorldList& particles, Vector3 origin) {
    // Starting from the origin gives an effect without vertices a box of a single point there,
    // rather than an undefined one.
    Bounds bounds{origin, origin};
    for (const DrawVertex& vertex : particles.list->Vertices()) {
        const Vector3 point(particles.placement.localToWorld * Vector4(vertex.position, 1));
        bounds = bounds.Including({point, point});
    }
    return bounds;
}

} // namespace

Graphics::Graphics() {
    OnPhase(EPhase::Cameras, [this] { UpdateCameras(); });
    OnPhase(EPhase::Draw, [this] {
        if (_drawsEveryFrame)
            Draw();
    });
}

// What was warmed up belongs to a device, so a new one starts with a fresh Warmup and no memory of
// noted templates. Scenes that are already loaded are noted here; templates are picked up again by
// the next WarmUp, as the count it compares with is back to zero.
void Graphics::SetDevice(IRenderDevice* device) {
    _device = device;
    _warmup = device ? std::make_unique<Warmup>() : nullptr;
    _templatesSeen = 0;
    _templatesNoted.clear();
    if (_warmup)
        for (const auto& scene : Use<Scenes>().All())
            _warmup->Note(scene->Root());
}

// Holds are counted, and only the release of the last one sets when to resume. If that happens
// after Draw 10, _warmupResumes is 12: Draw 11 still skips the warmup and Draw 12 takes it up.
Subscription Graphics::HoldWarmup() {
    ++_warmupHolds;
    return Subscription::OnDispose([this] {
               if (--_warmupHolds == 0)
                   _warmupResumes = _draws + 2;
           })
        .AddTo(_warmupHoldHandles);
}

void Graphics::Watch(MeshRenderer& renderer) {
    _watched.emplace_back(renderer);
}

void Graphics::UpdateCameras() {
    for (CameraBrain* brain : Running<CameraBrain>())
        brain->Steer(UnscaledDeltaTime());

    // Nothing else takes entries off this list, so references whose renderer is gone are dropped
    // here, before the loop below follows them.
    std::erase_if(_watched, [](const Ref<MeshRenderer>& renderer) { return !renderer; });
    // A handler may watch more renderers.
    for (const Ref<MeshRenderer>& renderer : std::vector(_watched))
        renderer->ReportVisibility();
}

RenderStats Graphics::Draw() {
    if (!_device)
        return {};
    const auto start = std::chrono::steady_clock::now();
    ++_draws;
    const Screen& screen = Use<Screen>();
    // Made anew only when the screen changes size, which ends the life of the texture that
    // Picture() returned before.
    if (!_picture || _picture->Width() != screen.Width() || _picture->Height() != screen.Height()) {
        _picture = std::make_unique<RenderTexture>(screen.Width(), screen.Height());
        _device->Reserve(screen.Width(), screen.Height());
    }

    const DrawQueue queue = CollectLists();
    WarmUp(queue);
    // These come before the main camera, so that whatever shows their textures in the main view or
    // the overlay has this frame's picture.
    for (const Camera* camera : Running<Camera>())
        if (camera->TargetTexture())
            Draw(*camera, queue, *camera->TargetTexture());
    // With no main camera the picture is still cleared, or the overlay would be drawn over the
    // frame before.
    if (const Camera* camera = Camera::Main())
        Draw(*camera, queue, *_picture);
    else
        _device->DrawView({.background = kVoidColor}, *_picture);
    _device->DrawOverlay(queue.screen, *_picture);

    _stats = _device->Finish();
    _stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return _stats;
}

void Graphics::WarmUp(const DrawQueue& queue) {
    if (!_warmup)
        return;
    const std::vector<SceneObject*>& templates = Use<Scenes>().Dormant().Root().Children();
    // The exchange stores the new count as it compares with the old. When it goes from 3 to 5, all
    // five are walked, but the set lets only the two new ones through to Note.
    if (templates.size() != std::exchange(_templatesSeen, templates.size()))
        for (const SceneObject* shelved : templates)
            if (_templatesNoted.insert(shelved).second)
                _warmup->Note(*shelved);
    for (const DrawList* list : queue.screen)
        for (const DrawList::Batch& batch : list->Batches())
            _warmup->NoteListTexture(batch.texture.get(), true);
    for (const DrawQueue::WorldList& list : queue.world)
        for (const DrawList::Batch& batch : list.list->Batches())
            _warmup->NoteListTexture(batch.texture.get(), false);
    if (_warmupHolds > 0 || _draws < _warmupResumes || !_warmup->HasWork())
        return;
    _warmup->Step(*_device, kWarmupPerFrame);
    _device->Finish(); // So that the frame's counts are its own.
    // There was work before the step, so this is reached once each time the work runs out, not in
    // every idle frame.
    if (!_warmup->HasWork())
        LogInfo("Drawn ahead: {} kinds of draw and {} textures in {:.0f} ms", _warmup->Drawn(), _warmup->Uploaded(),
                _warmup->Spent().count());
}

Bitmap Graphics::Screenshot() {
    if (!_device)
        throw Error("There is no display to take a screenshot of");
    Draw();
    return _device->Read(*_picture);
}

// Collects its own lists and leaves the draw count, the stats and the device's Finish alone, so it
// neither advances the warmup nor replaces LastStats.
void Graphics::Draw(const Camera& camera, const RenderTexture& target) {
    if (_device)
        Draw(camera, CollectLists(), target);
}

Bitmap Graphics::Read(const RenderTexture& texture) {
    if (_device)
        return _device->Read(texture);
    Bitmap black = Bitmap::Blank(texture.Width(), texture.Height());
    // Alpha is the fourth byte of each pixel, so this sets bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < black.pixels.size(); alpha += 4)
        black.pixels[alpha] = 255;
    return black;
}

DrawQueue Graphics::CollectLists() const {
    DrawQueue queue;
    for (IDrawSource* source : _sources)
        source->Submit(queue);
    return queue;
}

void Graphics::Draw(const Camera& camera, const DrawQueue& queue, const RenderTexture& target) {
    const Light light = camera.OwnLight().value_or(Lighting::Current());
    // The height that the view spans at a distance of one metre: a field of view of 90 degrees
    // gives 2 * tan(45) = 2.
    RenderView view{.viewProjection = camera.ViewProjection(),
                    .eye = camera.Owner().Position(),
                    .heightAtOneMetre = 2 * std::tan(glm::radians(camera.FieldOfView()) / 2),
                    .background = camera.Background().value_or(light.background),
                    .keepsDepth = camera.DepthTextureMode() == EDepthTextureMode::Depth,
                    .light = light};
    // Has to follow the filling of the view, which it reads, and come before AddMeshes, which
    // culls casters against the fitted volume.
    view.shadow = FitShadowVolume(view);
    AddMeshes(camera, view);

    // Lists from the queue are shared by all cameras and turned as copies where they face the
    // camera. Effects are built again for each camera, since their quads depend on its rotation.
    for (const DrawQueue::WorldList& list : queue.world)
        if (camera.Mask().Contains(list.placement.layer))
            view.lists.push_back(list.placement.facesCamera ? TurnedTo(camera, list) : list);
    // An effect counts as all that it shows: a burst may fly a long way from where it is played.
    for (ParticleEffect* effect : Running<ParticleEffect>())
        if (const SceneObject& object = effect->Owner(); effect->IsAlive() && camera.Mask().Contains(object.Layer()))
            if (const DrawQueue::WorldList particles = effect->Build(camera.Owner().Rotation());
                !camera.LeavesOut(object, WorldBoundsOf(particles, object.Position())))
                view.lists.push_back(particles);
    _device->DrawView(view, target);
}

void Graphics::AddMeshes(const Camera& camera, RenderView& view) {
    // Where targets nest, a renderer is reached by more than one outline, and the one enabled last
    // overwrites the others.
    std::unordered_map<const MeshRenderer*, const OutlineStyle*> outlines;
    for (const Outline* outline : Running<Outline>())
        for (const MeshRenderer* renderer : outline->Target().GetComponentsInChildren<MeshRenderer>())
            outlines[renderer] = &outline->Style();

    const Frustum seen(view.viewProjection);
    const Frustum shadowed(view.shadow.viewProjection);
    for (MeshRenderer* renderer : Running<MeshRenderer>()) {
        if (!renderer->HasTriangles() || !camera.Mask().Contains(renderer->Owner().Layer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (camera.LeavesOut(renderer->Owner(), bounds))
            continue;
        const bool isSeen = seen.Intersects(bounds);
        // A caster may itself be out of sight: a tree behind the camera is kept if its shadow
        // reaches into the view. It must also lie in the shadow volume, or it would leave nothing
        // in the shadow map.
        const bool casts = renderer->CastsShadows() && shadowed.Intersects(bounds) &&
                           seen.Intersects(ShadowBounds(bounds, view.light));
        if ((!isSeen && !casts) || Length(bounds.Size()) <= kShortestVector)
            continue;

        RenderItem item = renderer->ToItem();
        item.bounds = bounds;
        // Looking up a renderer that has no outline inserts a null pointer, so null means none.
        // The same item may go into both lists below.
        item.outline = outlines[renderer];
        if (isSeen)
            view.items.push_back(item);
        if (casts)
            view.shadowCasters.push_back(item);
    }
}

} // namespace engine
