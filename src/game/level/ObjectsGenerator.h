#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace game {

/// An aid to laying out a level: strews copies of a template over a box. No match uses it.
class ObjectsGenerator final : public Component {
public:
    /// Replaces whatever is under the box.
    void Generate() const;
    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> _prefab;
    int _count = 0;
    Vector2 _minMaxY{0};
    Vector2 _sizeMultiplier{1}; // Along x and z.
    Ref<BoxCollider> _boxCollider;
    float _xRotation = 17;
};

/// Marks where an editor would draw the disguise points.
class DisguisingPointsGizmos final : public Component {};

} // namespace game
