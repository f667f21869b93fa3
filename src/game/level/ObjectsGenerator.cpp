/*
 * Scatters copies of a prefab at random around its owner. The copies become children of the
 * collider's object, so the next Generate finds and destroys them.
 */
#include "game/level/ObjectsGenerator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/settings/Limits.h"

namespace game {

namespace {
const DataTypes<ObjectsGenerator, DisguisingPointsGizmos> kDataTypes;
} // namespace

void ObjectsGenerator::Describe(Fields& fields) {
    fields.Required("prefab", _prefab);
    fields("count", _count, limits::kCount);
    fields("minMaxY", _minMaxY, limits::kPlace);
    fields("sizeMultiplier", _sizeMultiplier, limits::kScale);
    fields.Required("boxCollider", _boxCollider);
    fields("xRotation", _xRotation, limits::kAngle);
}

void ObjectsGenerator::Generate() const {
    SceneObject& box = _boxCollider->Owner();
    // Removes all children of the box, including any that were not generated here.
    std::ranges::for_each(box.Children(), &SceneObject::Destroy);

    RandomGenerator& random = Random();
    // Half the scaled size, as offsets run both ways: a size of 10 with a multiplier of 0.8
    // reaches from -4 to 4. The y of this vector holds the box's z.
    const Vector2 reach = Vector2(_boxCollider->Size().x, _boxCollider->Size().z) * _sizeMultiplier / 2.0f;
    for (int made = 0; made < _count; ++made) {
        const float y = random.Range(_minMaxY.x, _minMaxY.y);
        const Vector3 offset{random.Range(-reach.x, reach.x), y, random.Range(-reach.y, reach.y)};
        const auto yaw = static_cast<float>(random.Range(0, 360));
        Instantiate(*_prefab, Owner().Position() + offset, Euler(_xRotation, yaw, 0), &box);
    }
}

} // namespace game
