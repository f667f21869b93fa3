/*
 * Builds small scenes from JSON, steps or draws them, and checks cameras, visibility, models,
 * particles, canvases, batching and textures. Make turns a JSON string into an asset, a template
 * and then a live object. SightTest has no display, so its tests read positions, events, flags and
 * error texts. DrawingTest adds an offscreen display of 150 by 200 pixels to the same camera and
 * reads back pixels and draw counts. There the camera sees 20 m of ground from bottom to top, 10
 * pixels to the metre, and many of the coordinates follow from that.
 */
#include "engine/assets/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/Warmup.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// With no display. The main camera is 10 m above the origin and looks straight down, with +z at the top.
class SightTest : public EngineTest {
protected:
    // Takes the whole way from text to object, so the tests pass through the loader that real
    // files use. The running number gives each call a file name of its own (made0, made1), so no
    // call overwrites the template of an earlier one.
    SceneObject& Make(std::string_view json) {
        const std::string name = fmt::format("made{}", _made++);
        WriteAsset(name + ".json", json);
        return *Instantiate(*LoadTemplate(name));
    }

    // Has to stay above camera: members are initialised in the order of declaration, and the
    // initialiser of camera calls Make, which reads and raises this number.
    int _made = 0;
    Camera& camera = Make(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "CameraBrain": {},
                              "Camera": {"fieldOfView": 90, "background": "#000000"}})")
                         .RequireComponent<Camera>();
};

TEST_F(SightTest, TheCameraProjectsAndBoundsTheWorld) {
    Use<Screen>().Resize(500, 1000);
    // At 10 m the view reaches 10 m up and, being half as wide as high, 5 m to the side. So x is
    // 250 + 2.5 / 5 * 250 = 375, y is 500 + 5 / 10 * 500 = 750, and z is the depth.
    EXPECT_LT(Distance(camera.WorldToScreen({2.5f, 0, 5}), Vector3(375, 750, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 11, 0}).z, 0);

    const auto [left, right, bottom, top, near, far] = camera.GetFrustum().Planes();
    EXPECT_NEAR(right.Raycast(kZero, kRight).value(), 5, 1e-3);
    EXPECT_NEAR(top.Raycast(kZero, kForward).value(), 10, 1e-3);
    // A ray to the right starts inside the view and has the left plane behind it; to the bottom
    // plane it runs parallel. Neither meets anything.
    EXPECT_FALSE(left.Raycast(kZero, kRight));
    EXPECT_FALSE(bottom.Raycast(kZero, kRight));
}

TEST_F(SightTest, VisibilityEventsAlternate) {
    SceneObject& box = Make(R"({"MeshRenderer": {"mesh": [{"box": 1}]}})");
    std::vector<bool> seen;
    box.RequireComponent<MeshRenderer>().OnBecameVisible().Subscribe([&] { seen.push_back(true); });
    box.RequireComponent<MeshRenderer>().OnBecameInvisible().Subscribe([&] { seen.push_back(false); });
    // Each pair is a z and the number of events so far. The view ends at z 10 on the ground, so at
    // 10 the box still straddles the edge and at 12 it is out. Going on to 30 must not repeat the
    // event.
    for (const auto& [z, events] : {std::pair(0, 0), {10, 0}, {12, 1}, {30, 1}, {0, 2}}) {
        box.SetPosition({0, 0, z});
        Step();
        EXPECT_EQ(std::ssize(seen), events) << z;
    }
    box.SetActive(false);
    Step();
    box.Destroy();
    Step(2);
    // The list opens with false because a renderer counts as visible from the start and sends no
    // event for that. Switching the object off adds the last false, and destroying it adds nothing
    // more.
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

TEST_F(SightTest, TheBrainGlidesBetweenCamerasAndCutsWhenOneIsGone) {
    Make(R"({"position": [0, 5, 0], "VirtualCamera": {"fieldOfView": 30}})");
    SceneObject& second = Make(R"({"position": [8, 5, 0], "VirtualCamera": {"fieldOfView": 50}})");
    Step();
    EXPECT_EQ(camera.Owner().Position(), Vector3(0, 5, 0));

    second.RequireComponent<VirtualCamera>().SetPriority(1);
    // Thirty steps are half of the glide, so position and field of view stand midway: (0 + 8) / 2
    // = 4 and (30 + 50) / 2 = 40.
    Step(30);
    EXPECT_NEAR(camera.Owner().Position().x, 4, 0.01);
    EXPECT_NEAR(camera.FieldOfView(), 40, 0.1);
    Step(31);
    EXPECT_EQ(camera.Owner().Position().x, 8);

    second.Destroy();
    // Destruction waits for the end of a frame, so it takes a second step for the brain to find
    // the camera gone. A glide back would have barely begun by then; the exact 0 shows a cut.
    Step(2);
    EXPECT_EQ(camera.Owner().Position().x, 0);
}

TEST_F(SightTest, AFollowingCameraStartsOnItsTargetAndLagsAlikeAtAnyFrameRate) {
    SceneObject& target = Make(R"({"position": [3, 0, 0]})");
    Make(R"({"VirtualCamera": {"distance": 20, "damping": 0.5}})").RequireComponent<VirtualCamera>().SetFollow(target);
    Step();
    EXPECT_EQ(camera.Owner().Position(), Vector3(3, 0, -20));

    // The same half second is cut into 10 frames, then 100. With a damping of 0.5 the gap shrinks
    // by e^(-0.5 / 0.5), so 1 - 0.368 = 0.632 m of each metre is covered either way. A fixed share
    // per frame would give two different answers.
    for (const int frames : {10, 100}) {
        // The target is still ahead after the first round, so the new gap of 1 m is measured from
        // the camera.
        const float start = camera.Owner().Position().x;
        target.SetPosition({start + 1, 0, 0});
        for (int frame = 0; frame < frames; ++frame)
            GetEngine().Step(0.5f / static_cast<float>(frames));
        EXPECT_NEAR(camera.Owner().Position().x - start, 0.632, 0.001);
    }
}

TEST_F(SightTest, EffectsEndByThemselvesUnlessTheyLoop) {
    // Takes whatever the folder holds, so a new effect is tested without a change here. One that
    // loops needs one of the three words below in its path, or the test expects it to end within
    // three seconds.
    for (const std::string& path : Use<Assets>().List("templates/effects")) {
        auto& effect = Instantiate(*LoadTemplate(path))->RequireComponent<ParticleEffect>();
        effect.Play();
        StepSeconds(3);
        const bool loops =
            path.find("blink") != path.npos || path.find("dizzy") != path.npos || path.find("shine") != path.npos;
        EXPECT_EQ(effect.IsPlaying(), loops) << path;
        effect.Stop();
        // Stop ends the emitting but lets living particles finish, so a looping effect is still
        // alive here and gone three seconds later.
        EXPECT_EQ(effect.IsAlive(), loops) << path;
        StepSeconds(3);
        EXPECT_FALSE(effect.IsAlive()) << path;
    }
}

TEST_F(SightTest, APhotographWithNoDisplayIsBlackAndStillEncodes) {
    camera.SetTargetTexture(std::make_shared<RenderTexture>(8, 4));
    camera.Render();
    const Bitmap photo = ReadPixels(*camera.TargetTexture());
    // PNG loses nothing, so the pixels must come back equal. JPEG does not promise that, so only
    // its width is compared.
    EXPECT_EQ(Bitmap::Decode(photo.EncodePng(), "png").pixels, photo.pixels);
    EXPECT_EQ(Bitmap::Decode(photo.EncodeJpg(), "jpg").width, 8);
}

TEST_F(SightTest, DamagedFilesAreNamed) {
    const std::string model = Use<Assets>().ReadFile("models/props/coin.glb");
    // The replacements below are as long as what they replace, so the lengths stored in the file
    // still match and the loader has to find the damage in the content. If the model no longer
    // held the text, replace would throw instead of leaving a good file.
    const auto with = [&](std::string_view from, std::string_view to) {
        return std::string(model).replace(model.find(from), from.size(), to);
    };
    for (const std::string& bytes :
         {std::string(), model.substr(0, 10), model.substr(0, model.size() / 2), with("\"mesh\":0", "\"mesh\":7"),
          with("\"children\":[1]", "\"children\":[0]"), with("\"VEC3\"", "\"MAT4\""), with("5123", "5125")}) {
        WriteAsset("bad.glb", bytes);
        EXPECT_THAT(ErrorOf([] { LoadTemplate("bad.glb"); }), HasSubstr("bad.glb")) << bytes.size();
    }
    // Vouching reads only the framing, so it is cut-off files that it has to catch, wherever they end.
    for (std::size_t size = 0; size <= model.size(); size += 97) {
        // 97 leaves 1 when divided by 4, so the cuts fall in turn on each position within a
        // four-byte word.
        WriteAsset("cut.glb", model.substr(0, size));
        EXPECT_THAT(ErrorOf([] { Use<Assets>().Vouch("cut.glb"); }),
                    HasSubstr("cut.glb: not a whole .glb model: cut off"))
            << size;
    }
    // The uncut file has to pass, or a Vouch that refused everything would satisfy the loop.
    EXPECT_EQ(ErrorOf([] { Use<Assets>().Vouch("models/props/coin.glb"); }), "");

    const std::string image = Use<Assets>().ReadFile("textures/effects/star.png");
    WriteAsset("bad.png", image.substr(0, image.size() / 2));
    EXPECT_THAT(ErrorOf([] { LoadAsset<Texture>("bad.png"); }), HasSubstr("bad.png"));
}

TEST_F(SightTest, AModelKeepsItsLeftOnTheLeft) {
    const Ref<SceneObject> fox = Instantiate(*LoadTemplate("models/cast/rusko.glb"));
    // glTF is right-handed: a model that faces +z has its left at +x. Here +z is ahead and +x is
    // right, so loading has to mirror x and leave z as it is.
    EXPECT_LT(fox->Find("FootL")->Position().x, 0);
    EXPECT_GT(fox->Find("Face")->RequireComponent<MeshRenderer>().WorldBounds().Center().z, 0);
}

/// The same scene, really drawn.
class DrawingTest : public SightTest {
protected:
    // Screen points count y from the bottom while a bitmap stores its top row first, so y is
    // turned over: in a picture 200 high, y 0 reads row 199. Fractions are cut off.
    static Bytes4 PixelOf(const Bitmap& picture, Vector2 fromBottomLeft) {
        const std::uint8_t* pixel =
            picture.At(static_cast<int>(fromBottomLeft.x), picture.height - 1 - static_cast<int>(fromBottomLeft.y));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    // Takes a new screenshot on each call, so it shows changes to the scene without a Step. To
    // read many points of one picture, take it once and use PixelOf.
    Bytes4 ColorAt(Vector3 point) { return PixelOf(graphics.Screenshot(), camera.WorldToScreen(point)); }

    /// A texture shown whole in a square at the bottom left of the screen, for as long as this lives.
    class ScreenSquare final : IDrawSource {
    public:
        ScreenSquare(Graphics& graphics, std::shared_ptr<const Texture> texture, float side) : _graphics(graphics) {
            _list.SetTexture(std::move(texture));
            // Clockwise from the bottom left. Texture v counts down from the top, so the lower
            // corners have v 1 and the picture stands upright.
            _list.AddQuad(
                {{{{0, 0, 0}, {0, 1}}, {{0, side, 0}, {0, 0}}, {{side, side, 0}, {1, 0}}, {{side, 0, 0}, {1, 1}}}});
            graphics.AddSource(*this);
        }
        // The constructor registered this very object, so it has to be taken out before it dies. A
        // copy would be taken out without having been put in, hence the deleted copying.
        ~ScreenSquare() { _graphics.RemoveSource(*this); }
        ScreenSquare(const ScreenSquare&) = delete;
        ScreenSquare& operator=(const ScreenSquare&) = delete;

    private:
        void Submit(DrawQueue& queue) override { queue.AddScreen(_list); }
        Graphics& _graphics;
        DrawList _list;
    };

    static constexpr Bytes4 kBackground{0, 0, 0, 255};
    Display display{EDisplay::Offscreen, {150, 200}};
    Graphics& graphics = Use<Graphics>();
};

TEST_F(DrawingTest, ThingsCastShadowsEvenFromOutOfSight) {
    // The sun falls at 45 degrees towards +z, so the slab, 5 m up at z -8, throws its shadow 5 m
    // further on, around z -3. Only the sky lights the floor there, and #80 is 128.
    Make(R"({"Lighting": {"sunPitch": 45, "sunYaw": 0, "sky": "#808080", "sun": "#606060"},
             "MeshRenderer": {"mesh": [{"floor": 40}]}})");
    const auto& slab = Make(R"({"position": [3, 5, -8], "MeshRenderer": {"mesh": [{"box": [2, 0.1, 2]}]}})")
                           .RequireComponent<MeshRenderer>();
    // At the height of the slab the view ends at z -5, and the slab begins at -7. Were it in
    // sight, the test would say nothing about casters outside the view.
    ASSERT_FALSE(slab.IsVisible());
    EXPECT_NEAR(ColorAt({3, 0, -3})[0], 128, 2);
    for (const Vector3& sunny : {Vector3(-3, 0, -3), Vector3(3, 0, 3)})
        EXPECT_GT(ColorAt(sunny)[0], 200);
}

TEST_F(DrawingTest, ARebuiltTransparentMeshShowsItsNewShapeInItsOwnColour) {
    auto& fan = Make(R"({"MeshRenderer": {"material": {"surface": "Transparent", "lit": false}}})")
                    .RequireComponent<MeshRenderer>();
    fan.SetMesh(std::make_shared<Mesh>());
    // Copied while the mesh is still empty. The copy shares the mesh, so it shows the triangles
    // set below, but its material is its own and stays white and opaque.
    Instantiate(Ref(&fan), Vector3(0, 0, -8), kNoRotation);
    fan.GetMaterial().color = {1, 0, 0, 0.4f};
    fan.GetMesh()->SetTriangles(std::array{kZero, Vector3(0, 0, 5), Vector3(5, 0, 0)}, {0, 1, 2});
    // Red at 0.4 over black gives 0.4 * 255 = 102.
    EXPECT_THAT(ColorAt({1, 0, 1}), ElementsAre(102, 0, 0, 255));
    EXPECT_THAT(ColorAt({1, 0, -7}), ElementsAre(255, 255, 255, 255));

    // The triangle moves to the other side of x 0, so vertices kept from the first shape would
    // still colour the old point. The order of the corners keeps it clockwise from above.
    fan.GetMesh()->SetTriangles(std::array{kZero, Vector3(-5, 0, 0), Vector3(0, 0, 5)}, {0, 1, 2});
    EXPECT_EQ(ColorAt({1, 0, 1}), kBackground);
    EXPECT_NE(ColorAt({-1, 0, 1}), kBackground);
}

TEST_F(DrawingTest, AnOutlineSurroundsItsMeshesWhileEnabled) {
    auto& outline = Make(R"({"Outline": {"color": "#00FF00", "width": 150}, "children": [{"position": [0, 1, 0],
                             "MeshRenderer": {"mesh": [{"box": 2, "color": "#FF0000"}]}}]})")
                        .RequireComponent<Outline>();
    // The top of the box is 8 m below the camera, where a metre is 12.5 pixels, and ends at x 1.
    // This point lies 0.4 m, or 5 pixels, beyond it, so only the outline can colour it.
    EXPECT_THAT(ColorAt({1.4f, 2, 0}), ElementsAre(0, 255, 0, 255));
    EXPECT_LT(ColorAt({0, 2, 0})[1], 50);
    outline.SetEnabled(false);
    EXPECT_EQ(ColorAt({1.4f, 2, 0}), kBackground);
}

TEST_F(DrawingTest, ASkinnedMeshGoesWhereItsBonesAre) {
    const Ref<SceneObject> heron = Instantiate(*LoadTemplate("models/cast/heron.glb"));
    heron->Find("Head")->SetPosition({2, 3, 0});
    EXPECT_NE(ColorAt({2, 3, 0}), kBackground);

    const Ref<SceneObject> other = Instantiate(*LoadTemplate("models/cast/heron.glb"), Vector3(-4, 0, 0), kNoRotation);
    other->Find("Body")->SetActive(false);
    // The first heron's mesh now follows the other's bones and leaves its own Head empty. The
    // other's Body is off, so that what shows at x -4 comes from this renderer.
    heron->GetComponentInChildren<SkinnedMeshRenderer>()->BindTo(*other);
    EXPECT_EQ(ColorAt({2, 3, 0}), kBackground);
    EXPECT_NE(ColorAt({-4, 1.2f, 0}), kBackground);
}

TEST_F(DrawingTest, ParticlesShowOnlyWhileTheyLive) {
    auto& effect = Make(R"({"ParticleEffect": {"emitters": [{"size": 2, "speed": 6, "scatter": 0}]}})")
                       .RequireComponent<ParticleEffect>();
    EXPECT_EQ(ColorAt(kZero), kBackground);
    effect.Play();
    // Half a second at 6 m/s takes the particle to z 3. Being 2 m across, it has left the origin.
    // After 31 more steps it would be at z 6, but its life is over.
    Step(30);
    EXPECT_EQ(ColorAt(kZero), kBackground);
    EXPECT_NE(ColorAt({0, 0, 3}), kBackground);
    Step(31);
    EXPECT_EQ(ColorAt({0, 0, 6}), kBackground);
}

TEST_F(DrawingTest, AWorldCanvasThatKeepsInViewSlidesInFromTheEdge) {
    // Five metres below the camera the picture is 7.5 m wide. Each canvas is 2 m wide and shown alone.
    SceneObject* shown = nullptr;
    // Hides the last canvas before making the next, so two never share a picture. The bool is
    // printed as true or false, which is valid JSON.
    const auto show = [&](float x, bool keepInView) {
        if (shown)
            shown->SetActive(false);
        shown = &Make(fmt::format(R"({{"position": [{}, 5, 0], "scale": 0.01, "Widget": {{"size": [200, 100]}},
                                      "Canvas": {{"space": "World", "keepInView": {}}},
                                      "children": [{{"Widget": {{"size": [200, 100]}},
                                                    "Image": {{"sprite": "white", "color": "#FF0000", "fit": "Stretch"}}}}]}})",
                                  x, keepInView));
    };
    const auto red = [&](Vector3 point) { return ColorAt(point)[0] > 200; };

    // The canvas spans x 2.4 to 4.4 and the picture ends at 3.75, so it is cut off on the right.
    // Kept in view, it moves to 1.75 to 3.75, which takes in 2.2 and 3.6 but not 1.4.
    show(3.4f, false);
    EXPECT_TRUE(red({3, 5, 0}));
    EXPECT_FALSE(red({2.2f, 5, 0}));
    show(3.4f, true);
    EXPECT_TRUE(red({3.6f, 5, 0}));
    EXPECT_TRUE(red({2.2f, 5, 0})) << "slid left until its right edge is in the picture";
    EXPECT_FALSE(red({1.4f, 5, 0}));
    show(-3.4f, true);
    EXPECT_TRUE(red({-2.2f, 5, 0}));
    show(0, true);
    EXPECT_TRUE(red({-0.9f, 5, 0}) && red({0.9f, 5, 0})) << "in the middle, it stays put";
    EXPECT_FALSE(red({1.2f, 5, 0}));
    // This one begins at x 4, past the edge at 3.75, so no part of it is in view to begin with.
    show(5, true);
    EXPECT_FALSE(red({3.6f, 5, 0})) << "wholly out of the picture, it stays there";
}

TEST_F(DrawingTest, AWorldCanvasOnTopShowsThroughWhatStandsBeforeIt) {
    constexpr auto kSlab = R"({"position": [0, 7, 0], "MeshRenderer": {"mesh": [{"box": [2, 0.1, 2]}],
                                                                      "material": {"color": "#0000FF"}}})";
    Make(kSlab);
    for (const bool onTop : {false, true}) {
        SceneObject& canvas =
            Make(fmt::format(R"({{"position": [0, 5, 0], "scale": 0.01, "Widget": {{"size": [400, 400]}},
            "Canvas": {{"space": "World", "onTop": {}}},
            "children": [{{"Widget": {{"size": [400, 400]}},
                          "Image": {{"sprite": "white", "color": "#FF0000", "fit": "Stretch"}}}}]}})",
                             onTop));
        // Three metres below the camera the slab reaches 1 m to the side, which hides about 1.7 m
        // at the depth of the canvas. The canvas reaches 2 m, so at 1.9 it is seen past the slab.
        const Bytes4 behindTheSlab = ColorAt({0, 5, 0}), besideIt = ColorAt({1.9f, 5, 0});
        EXPECT_EQ(behindTheSlab[0] > 200, onTop) << "on top: " << onTop;
        EXPECT_EQ(behindTheSlab[2] > 100, !onTop) << "on top: " << onTop;
        EXPECT_GT(besideIt[0], 200) << "on top: " << onTop;
        canvas.SetActive(false);
    }

    // The next frame draws the slab before a box below it, and the slab must still hide it.
    Make(
        R"({"position": [3, 5, 0], "scale": 0.01, "Widget": {"size": [100, 100]}, "Canvas": {"space": "World", "onTop": true},
             "children": [{"Widget": {"size": [100, 100]}, "Image": {"sprite": "white", "fit": "Stretch"}}]})");
    Make(R"({"position": [0, 5, 0], "MeshRenderer": {"mesh": [{"box": 1}], "material": {"color": "#00FF00"}}})");
    // This picture is thrown away. It makes the next one follow a frame that had an on-top canvas
    // in it, where any depth state left changed would let the green box through.
    ColorAt({0, 5, 0});
    EXPECT_EQ(ColorAt({0, 5, 0}), (Bytes4{0, 0, 255, 255}));
}

TEST_F(DrawingTest, EachNewKindOfDrawInATemplateIsDrawnAheadOnce) {
    const std::unique_ptr<IRenderDevice> device = gl::CreateDevice();
    Warmup warmup;
    const auto drawAhead = [&] {
        int kinds = 0;
        for (; warmup.HasWork(); ++kinds)
            warmup.Step(*device, {}); // With no time to spare, a step draws one kind.
        return kinds;
    };
    EXPECT_EQ(drawAhead(), 2); // Untextured lists, as the effect below has: in the world and on screen.

    WriteAsset("glass.json", R"({"MeshRenderer": {"mesh": [{"box": 1}], "material": {"surface": "Transparent"}},
                                 "children": [{"ParticleEffect": {"emitters": [{}]}}]})");
    // Only the transparent box is new: the particles are untextured, a kind already drawn before
    // any template was noted.
    warmup.Note(*LoadTemplate("glass"));
    EXPECT_EQ(drawAhead(), 1);
    warmup.Note(*Instantiate(*LoadTemplate("glass")));
    EXPECT_EQ(drawAhead(), 0);

    WriteAsset("outlined.json", R"({"instance": "models/cast/heron.glb", "Outline": {}})");
    // Noted first, so that the heron's own kinds are done and the outlined one adds only their
    // outlined versions.
    warmup.Note(*LoadTemplate("models/cast/heron.glb"));
    const int skinned = drawAhead();
    warmup.Note(*LoadTemplate("outlined"));
    EXPECT_GT(skinned, 0);
    EXPECT_EQ(drawAhead(), skinned); // The same materials again, outlined.
}

TEST_F(DrawingTest, TheTexturesThatATemplateShowsAreUploadedAheadOnce) {
    const std::unique_ptr<IRenderDevice> device = gl::CreateDevice();
    Warmup warmup;
    const auto uploadAhead = [&] {
        const int before = warmup.Uploaded();
        while (warmup.HasWork())
            warmup.Step(*device, {});
        return warmup.Uploaded() - before;
    };
    // Clears the work that a new Warmup starts with, so that the counts below belong to the
    // template alone.
    uploadAhead();
    WriteAsset("shelf.json", R"({
        "MeshRenderer": {"mesh": [{"box": 1}], "material": {"texture": "textures/effects/ring.png"}},
        "children": [
            {"ParticleEffect": {"emitters": [{"texture": "textures/effects/ring.png"}, {"texture": "textures/effects/glow.png"}]}},
            {"Widget": {}, "Image": {"sprite": "vignette"}}]})");
    warmup.Note(*LoadTemplate("shelf"));
    EXPECT_EQ(uploadAhead(), 3); // The box shares the picture of an effect.
    warmup.Note(*Instantiate(*LoadTemplate("shelf")));
    EXPECT_EQ(uploadAhead(), 0);
}

TEST_F(DrawingTest, ACameraDrawsItsLayersAtOnceIntoATextureThatTheScreenCanShow) {
    // A render texture that the lens reaches as its target and LoadAsset by its name, so both get
    // the same one.
    WriteAsset("photo.json", R"({"width": 40, "height": 40})");
    Make(R"({"MeshRenderer": {"mesh": [{"floor": [40, 10], "center": [0, 0, 5], "color": "#0000FF"}],
                              "material": {"lit": false}}})")
        .SetLayer(5);
    Make(R"({"MeshRenderer": {"mesh": [{"floor": 40, "color": "#FF0000"}], "material": {"lit": false}}})");
    // Each camera sees one of the two floors, so blue on the screen can only come through the
    // photo.
    camera.SetMask(LayerMask::Only(0));
    auto& lens = Make(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
                          "Camera": {"enabled": false, "target": "photo", "background": "#00000000"}})")
                     .RequireComponent<Camera>();
    lens.SetMask(LayerMask::Only(5));
    // The lens is disabled and takes no part in the frames; this call draws it on the spot.
    lens.Render();
    const Bitmap photo = ReadPixels(*lens.TargetTexture());
    EXPECT_THAT(PixelOf(photo, {20, 30}), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(PixelOf(photo, {20, 10}), ElementsAre(0, 0, 0, 0));

    struct Panel final : IDrawSource {
        void Submit(DrawQueue& queue) override { queue.AddScreen(list); }
        DrawList list;
    } panel;
    panel.list.SetTexture(LoadAsset<Texture>("photo"));
    panel.list.SetClip(Rect{{0, 0}, {100, 80}});
    panel.list.AddQuad({{{{0, 0, 0}, {0, 1}}, {{0, 100, 0}, {0, 0}}, {{100, 100, 0}, {1, 0}}, {{100, 0, 0}, {1, 1}}}});
    graphics.AddSource(panel);
    const Bitmap screen = graphics.Screenshot();
    graphics.RemoveSource(panel);
    // The photo is stretched from 40 to 100 pixels: y 70 on the screen is 28 in the photo, in its
    // blue upper half, and y 30 is 12, in the clear lower half. The clip ends at 80, below the
    // point at 90.
    EXPECT_THAT(PixelOf(screen, {50, 70}), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(PixelOf(screen, {50, 30}), ElementsAre(255, 0, 0, 255)) << "The photo is clear there";
    EXPECT_THAT(PixelOf(screen, {50, 90}), ElementsAre(255, 0, 0, 255)) << "That is clipped";
}

TEST_F(DrawingTest, CopiesOfAMeshShareADrawAndEachLooksAsItWouldAlone) {
    Make(R"({"MeshRenderer": {"mesh": [{"floor": 40}]}})");
    std::vector<Ref<SceneObject>> copies;
    for (int index = 0; index < 12; ++index) {
        const int row = index / 4, column = index % 4;
        const Vector3 place(static_cast<float>(column) * 2.5f - 3.75f, 0, static_cast<float>(row) * 3 - 3);
        copies.push_back(Instantiate(*LoadTemplate("models/items/boiler.glb"), place, Euler(0, 30 * index, 0)));
        // Copies 0, 3, 6 and 9 are mirrored, which reverses the winding of their triangles and
        // keeps them out of the draw of the others.
        copies.back()->SetLocalScale({index % 3 ? 1 : -1, 1, 1});
    }
    MeshRenderer& red = *copies[5]->GetComponentInChildren<MeshRenderer>();
    // The materials are copied, coloured and set back, which changes this renderer alone. Copy 5
    // is not mirrored, so only its colour sets it apart.
    std::vector<Material> reds = red.Materials();
    for (Material& material : reds)
        material.color = {1, 0, 0, 1};
    red.SetMaterials(std::move(reds));
    const Bitmap together = graphics.Screenshot();
    const auto sections = static_cast<int>(red.GetMesh()->Sections().size());
    const auto& draws = graphics.LastStats().drawsByPass;
    EXPECT_EQ(draws[static_cast<std::size_t>(ERenderPass::Opaque)], 1 + 3 * sections) << "The floor, and the plain, "
                                                                                         "mirrored and red copies";
    EXPECT_EQ(draws[static_cast<std::size_t>(ERenderPass::Shadows)], 1 + 2 * sections) << "Colour casts no shadow";

    for (const Ref<SceneObject>& alone : copies) {
        for (const Ref<SceneObject>& copy : copies)
            copy->SetActive(copy == alone);
        const Bitmap picture = graphics.Screenshot();
        const Bounds bounds = alone->GetComponentInChildren<MeshRenderer>()->WorldBounds();
        const Vector3 low = camera.WorldToScreen(bounds.min), high = camera.WorldToScreen(bounds.max);
        int compared = 0, changed = 0;
        for (float x = std::min(low.x, high.x); x < std::max(low.x, high.x); ++x) {
            for (float y = std::min(low.y, high.y); y < std::max(low.y, high.y); ++y, ++compared) {
                const Bytes4 a = PixelOf(together, {x, y}), b = PixelOf(picture, {x, y});
                // A pixel has changed if a colour channel is off by more than 8, and up to one
                // pixel in 20 may be.
                changed +=
                    std::ranges::any_of(std::views::iota(0, 3), [&](int c) { return std::abs(a[c] - b[c]) > 8; });
            }
        }
        // With an empty rectangle the next line would hold without comparing anything.
        EXPECT_GT(compared, 10);
        EXPECT_LE(changed, compared / 20) << fmt::format("at {}, {}", alone->Position().x, alone->Position().z);
    }
}

TEST_F(DrawingTest, AsManyCopiesAsFitAreDrawnAtOnce) {
    constexpr int kCopies = 100;
    // Ten to a row: index 37 stands at (7, 0, 3) - (4.5, 0, 4.5) = (2.5, 0, -1.5).
    const auto spot = [](int index) { return Vector3(index % 10, 0, index / 10) - Vector3(4.5f, 0, 4.5f); };
    SceneObject& cube =
        Make(R"({"MeshRenderer": {"mesh": [{"box": 0.5, "color": "#FF0000"}], "material": {"lit": false},
                                 "castsShadows": false}})");
    cube.SetPosition(spot(0));
    for (int index = 1; index < kCopies; ++index)
        Instantiate(cube, spot(index), kNoRotation);
    const Bitmap picture = graphics.Screenshot();
    // One draw cannot hold all 100, so they take two. The cubes cast no shadows, whose draws would
    // be counted too.
    EXPECT_EQ(graphics.LastStats().drawCalls, 2);
    EXPECT_EQ(graphics.LastStats().triangles, kCopies * 12);
    for (int index = 0; index < kCopies; ++index)
        EXPECT_THAT(PixelOf(picture, Vector2(camera.WorldToScreen(spot(index) + Vector3(0, 0.25f, 0)))),
                    ElementsAre(255, 0, 0, 255));
}

TEST_F(DrawingTest, ATextureLargerThanTheScreenIsDrawnWholeInParts) {
    WriteAsset("poster.json", R"({"width": 400, "height": 300})");
    // A colour for each quarter, so a part drawn in the wrong place shows. The poster sees 10 m up
    // and 13.3 m to the side, which the floors of 20 m fill to the corners.
    for (const auto& [center, color] : {std::pair("[10, 0, 10]", "#FF0000"), std::pair("[-10, 0, 10]", "#00FF00"),
                                        std::pair("[-10, 0, -10]", "#0000FF"), std::pair("[10, 0, -10]", "#FFFFFF")})
        Make(fmt::format(R"({{"MeshRenderer": {{"mesh": [{{"floor": 20, "center": {}, "color": "{}"}}],
                                               "material": {{"lit": false}}}}}})",
                         center, color));
    graphics.Screenshot(); // The screen, 150 by 200, sizes the buffers that views are drawn in.
    auto& lens = Make(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
                          "Camera": {"enabled": false, "fieldOfView": 90, "target": "poster"}})")
                     .RequireComponent<Camera>();
    // In parts no larger than 150 by 200, a poster of 400 by 300 takes at least three across and
    // two up.
    lens.Render();

    const Bitmap poster = ReadPixels(*lens.TargetTexture());
    int wrong = 0;
    for (int y = 0; y < poster.height; ++y)
        for (int x = 0; x < poster.width; ++x) {
            if (std::abs(x - poster.width / 2) <= 1 || std::abs(y - poster.height / 2) <= 1)
                continue; // Where the floors meet.
            const bool right = x > poster.width / 2, top = y > poster.height / 2;
            const Bytes4 expected = top ? (right ? Bytes4{255, 0, 0, 255} : Bytes4{0, 255, 0, 255})
                                        : (right ? Bytes4{255, 255, 255, 255} : Bytes4{0, 0, 255, 255});
            wrong += PixelOf(poster, {x, y}) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(DrawingTest, AnAtlasEditedRowByRowShowsEveryChange) {
    constexpr int kRows = 8, kRowPixels = 10;
    const auto atlas =
        std::make_shared<Texture>(Bitmap::Blank(kRows, kRows, EPixelFormat::Alpha), TextureOptions{.mipmaps = false});
    constexpr float kSide = kRows * kRowPixels;
    const ScreenSquare square(graphics, atlas, kSide);
    const auto litRows = [&] {
        const Bitmap screen = graphics.Screenshot();
        std::vector<int> lit;
        // Row 0 is at the top. Row 2, for example, is read 80 - 2.5 * 10 = 55 pixels from the
        // bottom, in the middle of its band.
        for (int row = 0; row < kRows; ++row)
            if (PixelOf(screen, {kSide / 2, kSide - (row + 0.5f) * kRowPixels})[0] > 128) // Filtering softens it.
                lit.push_back(row);
        return lit;
    };
    const auto light = [](Bitmap& pixels, int row, std::uint8_t value) {
        std::fill_n(pixels.At(0, row), pixels.width, value);
    };

    EXPECT_THAT(litRows(), ElementsAre());
    light(atlas->EditRows(2, 1), 2, 255);
    EXPECT_THAT(litRows(), ElementsAre(2));
    // Two edits with no picture between them: both must reach the next one, and row 2 must stay
    // lit.
    light(atlas->EditRows(5, 2), 5, 255);
    light(atlas->EditRows(6, 1), 6, 255);
    EXPECT_THAT(litRows(), ElementsAre(2, 5, 6));
    Bitmap& whole = atlas->Edit();
    light(whole, 0, 255);
    light(whole, 2, 0);
    EXPECT_THAT(litRows(), ElementsAre(0, 5, 6));
}

TEST_F(DrawingTest, ATextureDrawnSmallShowsItsMeanAndCanBeReplacedAtAnotherSize) {
    // Single-pixel checks, which filtering without smaller levels would show as uneven stripes at this scale.
    Bitmap checks = Bitmap::Blank(64, 64);
    for (int y = 0; y < checks.height; ++y)
        for (int x = 0; x < checks.width; ++x) {
            std::fill_n(checks.At(x, y), 3, (x + y) % 2 ? 255 : 0);
            checks.At(x, y)[3] = 255;
        }
    const auto texture = std::make_shared<Texture>(std::move(checks));
    constexpr int kSide = 10;
    const ScreenSquare square(graphics, texture, kSide);
    const auto shades = [&] {
        const Bitmap screen = graphics.Screenshot();
        std::set<int> seen;
        for (int y = 1; y < kSide - 1; ++y)
            for (int x = 1; x < kSide - 1; ++x)
                seen.insert(PixelOf(screen, {x + 0.5f, y + 0.5f})[0] / 16);
        return seen;
    };

    // Black and white in equal parts average 127.5, and since 127 / 16 is 7 and 128 / 16 is 8,
    // either rounding passes. The square's outermost pixels are left out.
    EXPECT_THAT(shades(), testing::IsSubsetOf({7, 8}));
    // The storage made for 64 by 64 does not fit the new size, so an update in place will not do.
    texture->Edit() = Bitmap::Blank(16, 8);
    std::ranges::fill(texture->Edit().pixels, 255);
    EXPECT_THAT(shades(), ElementsAre(15));
}

TEST_F(DrawingTest, MergingKeepsThePictureAndSavesDraws) {
    SceneObject& level = Make(R"({"position": [1, 0, 1], "rotation": 20, "MergedGeometry": {}})");
    for (int index = 0; index < 30; ++index) {
        const Vector3 place(index % 6 - 3, 0, index / 6 - 2);
        // Odd copies are mirrored, so merging has to reverse their triangles to keep them facing
        // outwards.
        Instantiate(*LoadTemplate("models/items/boiler.glb"), place, Euler(0, 40, 0), &level)
            ->SetLocalScale({index % 2 ? -1 : 1, 1, 0.8f});
        // Shapes and colours of their own, which only merging draws together.
        SceneObject& stone = level.AddChild("Stone");
        stone.SetLocalPosition(place + Vector3(0.5f, 0, 0.5f));
        MeshRenderer& renderer = stone.AddComponent<MeshRenderer>();
        const float height = 0.1f * static_cast<float>(index % 5 + 1);
        renderer.SetMesh(
            MeshBuilder().AddBox({{-0.2f, 0, -0.2f}, {0.2f, height, 0.2f}}, {1, 0.8f, 1, 1}, 0.05f).Build());
        renderer.GetMaterial().color = {0.2f + 0.02f * static_cast<float>(index), 0.5f, 0.3f, 1};
        // Every third stone ignores the colour built into its box, so the merged mesh has to get
        // both kinds right.
        renderer.GetMaterial().vertexColors = index % 3 != 0;
    }
    // Taken before any Step, so nothing is merged yet and these counts are the ones to beat.
    const Bitmap separate = graphics.Screenshot();
    const RenderStats before = graphics.LastStats();
    Step();
    const Bitmap merged = graphics.Screenshot();
    EXPECT_LE(graphics.LastStats().triangles, before.triangles);
    EXPECT_LT(graphics.LastStats().drawCalls, before.drawCalls / 4);
    int changed = 0;
    // Counts single channels: of 150 * 200 * 4 = 120,000 values, fewer than 30 may be off by more
    // than 8.
    for (std::size_t index = 0; index < merged.pixels.size(); ++index)
        changed += std::abs(merged.pixels[index] - separate.pixels[index]) > 8;
    EXPECT_LT(changed, 30);

    // The merged geometry has to move with the level: anything left in the old place would still
    // be drawn.
    level.SetPosition({200, 0, 0});
    EXPECT_EQ(graphics.Draw().drawCalls, 0);
}

} // namespace
} // namespace tests
