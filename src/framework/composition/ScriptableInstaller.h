#pragma once

#include "engine/di/Container.h"
#include "framework/Prelude.h"

namespace framework {

/// A settings asset that adds registrations to a container.
class AScriptableInstaller : public Describable {
public:
    virtual void Install(ContainerBuilder& builder) = 0;
};

using Installers = std::vector<std::shared_ptr<AScriptableInstaller>>;

inline void InstallAll(const Installers& installers, ContainerBuilder& builder) {
    for (const auto& installer : installers)
        installer->Install(builder);
}

/// Registrations of scene objects.
struct PrefabBindingExtensions {
    /// Puts a copy of the template into the active scene now, and registers the copy.
    template <class T>
    static Registration<T> BindPrefab(ContainerBuilder& builder, const Ref<T>& prefab) {
        return builder.RegisterInstance(*Instantiate(prefab));
    }
};

} // namespace framework
