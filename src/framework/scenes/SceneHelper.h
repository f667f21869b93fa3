#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Prelude.h"

namespace framework {

/// Finds the one component of a type among the objects at the top of a scene.
struct SceneHelper {
    /// Empty if there is none. Throws if there are several.
    template <class T>
    static Ref<T> TryGetRoot(const Scene& scene) {
        Ref<T> result;
        for (const SceneObject* object : scene.RootObjects()) {
            if (T* component = object->GetComponent<T>()) {
                if (result)
                    throw Error("Found multiple instances of type {}", TypeId::Of<T>().FullName());
                result = component;
            }
        }
        return result;
    }

    template <class T>
    static Ref<T> GetRoot(const Scene& scene) {
        Ref<T> root = TryGetRoot<T>(scene);
        if (!root)
            throw Error("Can't find instance of type {}", TypeId::Of<T>().FullName());
        return root;
    }
};

} // namespace framework
