// Takes pictures of models, templates and levels with the game's own renderer and no display.
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/window/Display.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

struct Options {
    std::vector<std::string> assets;
    std::string output = "view.png";
    std::pair<int, int> size{540, 960};
    int columns = 6;
    std::vector<int> frames{1};
    float yaw = 20;
    std::optional<float> turn;
    float pitch = 18;
    float fieldOfView = 45;
    std::optional<float> distance;
    std::optional<std::array<float, 3>> target;
    std::string state;
    std::string language = "en";
    bool playsEffects = false;
    bool hasFloor = false;
};

Bounds BoundsOfMeshes(const SceneObject& subject) {
    // Empty until the first running renderer, so the box grows from that one's bounds and not from
    // the origin.
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        // The qualified name calls MeshRenderer's own version even on a derived renderer that
        // overrides it.
        const Bounds resting = renderer->MeshRenderer::WorldBounds();
        if (renderer->IsRunning())
            all = all.value_or(resting).Including(resting);
    }
    // With no running renderer there is nothing to measure, so a fixed box gives the camera
    // something to frame.
    return all.value_or(Bounds::Around(kUp, Vector3(3)));
}

void AddCamera(SceneObject& stage, const Bounds& subject, const Options& options) {
    const float aspect = static_cast<float>(options.size.first) / static_cast<float>(options.size.second);
    // The field of view is vertical, so a picture taller than wide sees less sideways and its
    // width sets the limit. At 540x960 and 45 degrees this is 0.414 * 0.5625 = 0.233, and extents
    // of length 1 put the camera about 4.3 away. For a wide picture the factor stays 1.
    const float narrowestSlope = std::tan(glm::radians(options.fieldOfView) / 2) * std::min(aspect, 1.0f);
    const auto& given = options.target;
    const Vector3 target = given ? Vector3((*given)[0], (*given)[1], (*given)[2]) : subject.Center();

    SceneObject& eye = stage.AddChild("Camera");
    // The rotation comes first because the position is found by backing away from the target along
    // Forward().
    eye.SetRotation(Euler(options.pitch, options.yaw, 0));
    eye.SetPosition(target - eye.Forward() * options.distance.value_or(Length(subject.Extents()) / narrowestSlope));
    eye.AddComponent<Camera>().SetFieldOfView(options.fieldOfView);
}

// Every picture starts from a new copy of the asset: 5,10,20 runs three copies for 5, 10 and 20
// frames, not one copy for 20.
Bitmap Photograph(Engine& engine, const std::string& asset, int frames, const Options& options) {
    SceneObject& stage = CreateObject("Stage");
    const Ref<SceneObject> subject = Instantiate(*LoadTemplate(asset), &stage);
    // Multiplied on the left, the turn is about the stage's vertical axis and keeps the template's
    // own tilt. A given 0 differs from no value: it leaves a .glb unturned.
    subject->SetRotation(Euler(0, options.turn.value_or(asset.ends_with(".glb") ? 180 : 0), 0) * subject->Rotation());
    // An asset that brings its own camera keeps it, and the yaw, pitch, distance, target and field
    // of view are then ignored. The bounds are taken after the turn, so they fit the subject as it
    // will be seen.
    if (!Camera::Main())
        AddCamera(stage, BoundsOfMeshes(*subject), options);
    // The floor goes on the stage and not under the subject, so its 200 units don't count in the
    // subject's bounds.
    if (options.hasFloor)
        stage.AddComponent<MeshRenderer>().SetMesh(
            MeshBuilder().AddFloor({Vector2(-100), Vector2(100)}, 0, Color::Hex(0xF0C48A)).Build());
    if (!options.state.empty())
        for (Animator* animator : subject->GetComponentsInChildren<Animator>())
            animator->Play(options.state);
    if (options.playsEffects)
        std::ranges::for_each(subject->GetComponentsInChildren<ParticleEffect>(), &ParticleEffect::Play);

    for (int frame = 0; frame < frames; ++frame)
        engine.Step();
    Bitmap picture = Use<Graphics>().Screenshot();
    const RenderStats& stats = Use<Graphics>().LastStats();
    // Printed before the step below, since stats may refer to numbers that the next frame
    // replaces.
    fmt::print("{}: {} draws, {} triangles\n", asset, stats.drawCalls, stats.triangles);
    stage.Destroy();
    // The next call relies on Camera::Main() no longer finding this stage's camera, or its subject
    // would get none of its own.
    engine.Step();
    return picture;
}

// Needs at least one picture, and all of the first one's size and channels. In main, the required
// asset and the single size see to that.
Bitmap Tile(const std::vector<Bitmap>& pictures, int mostColumns) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(mostColumns, count);
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // The row count is rounded up: 7 pictures in 6 columns give (7 + 5) / 6 = 2 rows, so 540x960
    // pictures make a sheet of 3240x1920. Unfilled places stay blank.
    Bitmap sheet = Bitmap::Blank(columns * width, (count + columns - 1) / columns * height);
    // Copies line by line, as a line of the sheet spans several pictures. With 6 columns, index 6
    // starts at 0, 960.
    for (int index = 0; index < count; ++index)
        for (int row = 0; row < height; ++row)
            std::copy_n(pictures[index].At(0, row), width * sheet.Channels(),
                        sheet.At(index % columns * width, index / columns * height + row));
    return sheet;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    EngineOptions engineOptions;
    std::vector<std::string> extraFolders;
    CLI::App app("Takes pictures of models, templates and levels. Several make a contact sheet.");
    app.option_defaults()->always_capture_default();
    app.add_option("asset", options.assets, "Paths under assets/: models/cast/orvik.glb")->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    // Each --assets takes one folder, so that it doesn't swallow the asset paths that follow it.
    app.add_option("--assets", extraFolders, "A folder to search before the game's assets")->allow_extra_args(false);
    // The lower limit also keeps AddCamera from dividing by a zero height.
    app.add_option("--size", options.size, "WxH of each picture")->delimiter('x')->check(CLI::Range(1, 4096));
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--frames", options.frames, "Frames to run first; 5,10,20 takes a picture after each")
        ->delimiter(',');
    app.add_option("--yaw", options.yaw, "The camera's heading, unless the asset has a camera; 45 in play");
    app.add_option("--turn", options.turn, "Degrees to turn the asset; by default a .glb faces the camera");
    app.add_option("--pitch", options.pitch, "How far it looks down; 55 in play");
    app.add_option("--fov", options.fieldOfView, "Its vertical field of view");
    app.add_option("--distance", options.distance, "Its distance; 23 in play, and by default all fits");
    app.add_option("--target", options.target, "X,Y,Z that it looks at; by default the middle")->delimiter(',');
    app.add_option("--state", options.state, "An animator state or clip to play");
    app.add_option("--language", options.language, "The language of the texts");
    app.add_flag("--effects", options.playsEffects, "Play the particle effects");
    app.add_flag("--floor", options.hasFloor, "Add a floor to catch shadows");
    CLI11_PARSE(app, argc, argv);

    engineOptions.assetFolders.insert(engineOptions.assetFolders.begin(), extraFolders.begin(), extraFolders.end());
    Engine engine(engineOptions);
    Display display(EDisplay::Offscreen, {options.size.first, options.size.second});
    display.AllowAnyShape();
    if (!Use<Localization>().SetLanguage(options.language))
        throw Error("There are no texts in \"{}\"", options.language);

    std::vector<Bitmap> pictures;
    // All frame counts of one asset come before the next asset, so with three counts, --columns 3
    // gives each asset its own row.
    for (const std::string& asset : options.assets)
        for (const int frames : options.frames)
            pictures.push_back(Photograph(engine, asset, frames, options));
    Tile(pictures, options.columns).SavePng(options.output);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
