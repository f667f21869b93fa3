#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace engine {

/// The game's read-only files, each loaded once. A path is relative to the asset folders; ".json" is left out.
/// Every failure is a DataError that names the file.
class Assets final : public System {
public:
    Assets();

    bool Exists(std::string_view path) const;
    std::string ReadFile(std::string_view path) const;
    DataNode ReadJson(std::string_view path) const;
    /// The paths of the files in a folder and below it, sorted, with their extensions.
    std::vector<std::string> List(std::string_view folder) const;

    /// The dormant tree of a JSON template or a model, to be read or instantiated but never changed.
    Ref<SceneObject> Template(std::string_view path);
    /// Throws if the file is bad, as cheaply as its kind allows: of a model, for one, only the framing is read and no
    /// mesh is built, and a JSON template is loaded. A template that is loaded already is not read again.
    void Vouch(std::string_view path);

    /// The keys that catalogue.json gives that label, in its order.
    std::vector<std::string> KeysWithLabel(std::string_view label);
    /// The path that the catalogue lists under a key; any other key is taken to be a path.
    std::string PathOfKey(std::string_view key);

    /// The asset of that type and path, made by `load` the first time. See LoadAsset.
    std::shared_ptr<void> Cached(TypeId type, std::string_view path,
                                 const std::function<std::shared_ptr<void>()>& load);
    /// Drops the cache's hold on an asset; it lives on for whoever still has it.
    void Release(TypeId type, std::string_view path);

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    void Shutdown() override { _cache.clear(); }

    std::map<std::pair<std::string, TypeId>, std::shared_ptr<void>> _cache; // Null while it is being loaded.
};

inline Ref<SceneObject> LoadTemplate(std::string_view path) {
    return Use<Assets>().Template(path);
}

/// Makes files with that extension into templates: `const Importer kModels(".glb", &ImportModel, &InspectModel);`
/// The first function fills in an empty dormant object, and the second, for Vouch, only reads the file; both throw if
/// it is bad.
struct Importer {
    using Function = void (*)(std::string_view path, SceneObject& root);
    using Check = void (*)(std::string_view path);
    Importer(std::string_view extension, Function import, Check check);

    Function import;
    Check check;
};

} // namespace engine
