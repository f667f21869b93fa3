/*
 * Sets down copies of a theme's models for the walls, posts, furniture, surroundings and plants of
 * a plan, then lays the terrain beneath them. The pieces go through one Dresser, which keeps the
 * models it has loaded and the places of the lamps. The footprints it answers for furniture and
 * surroundings join `taken` before the plants are strewn. The terrain comes after the pieces
 * because it needs the finished list of lamps.
 */
#include "game/level/scenery/Dressing.h"

#include "engine/render/MergedGeometry.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/scenery/Planting.h"
#include "game/level/scenery/Terrain.h"

namespace game {
namespace {

constexpr float kWallSectionLength = 2;

/// Sets kit pieces down, noting where the lamps are.
class Dresser {
public:
    Dresser(SceneObject& root, const FloorPlan& plan) : _root(root), _plan(plan) {}

    /// Answers the ground that the piece covers, at scale 1.
    Footprint Show(const Placement& placement, Vector3 scale = kOne) {
        const auto [place, yaw] = placement.spot;
        if (std::ranges::count(_plan.theme->lamps, placement.piece))
            _lamps.push_back(place);
        // Empty until the piece is first shown, so that a template is loaded once per Dresser and
        // not once per copy.
        Ref<MeshRenderer>& model = _models[placement.piece];
        if (!model)
            model = LoadTemplate(_plan.theme->PathOf(placement.piece))->GetComponentInChildren<MeshRenderer>();
        // Copies the renderer's object, which may lie below the template's root; the new pose
        // replaces the one it had there.
        Instantiate(model->Owner(), &_root)
            ->SetLocalPose(OnFloor(place, _plan.RoomAt(place) ? 0 : kLandHeight), Euler(0, yaw, 0), scale);
        return {placement.spot, OnPlan(model->GetMesh()->LocalBounds().Size())};
    }

    /// In whole sections, stretched to fit.
    void Show(const Walls::Stretch& stretch) {
        // A stretch of 5 m gives lround(2.5) = 3 sections of 1.67 m, each scaled by 0.83 along its
        // own x.
        const std::vector<Vector2> joints = PointsAlong(std::array{stretch.from, stretch.to}, kWallSectionLength);
        for (std::size_t end = 1; end < joints.size(); ++end) {
            const Spot middle{(joints[end - 1] + joints[end]) / 2.0f, stretch.GetFootprint().spot.yaw};
            Show({stretch.piece, middle}, {Distance(joints[end - 1], joints[end]) / kWallSectionLength, 1, 1});
        }
    }

    std::span<const Vector2> Lamps() const { return _lamps; }

private:
    SceneObject& _root;
    const FloorPlan& _plan;
    std::map<std::string, Ref<MeshRenderer>> _models;
    std::vector<Vector2> _lamps;
};

} // namespace

void Dress(SceneObject& root, const FloorPlan& plan, const Walls& walls, std::span<const Footprint> solids,
           std::vector<Footprint> taken) {
    Dresser dresser(root, plan);
    for (const Walls::Stretch& stretch : walls.stretches)
        dresser.Show(stretch);
    for (const Vector2& post : walls.posts)
        dresser.Show(Placement{"post", {post}});
    for (const auto* list : {&plan.furniture, &plan.surroundings})
        for (const Placement& placement : *list)
            taken.push_back(dresser.Show(placement));
    for (const Plant& plant : PlantGrowth(plan, std::move(taken)))
        dresser.Show(plant.placement, Vector3(plant.scale));

    MeshRenderer& terrain = root.AddChild("Terrain").AddComponent<MeshRenderer>();
    terrain.SetMesh(BuildTerrain(plan, solids, dresser.Lamps()));
    terrain.SetCastsShadows(false);
    root.AddComponent<MergedGeometry>();
}

} // namespace game
