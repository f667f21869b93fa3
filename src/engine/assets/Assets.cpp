/*
 * Finds files in the asset folders and turns them into shared assets. Reading goes through Locate,
 * so the first folder that holds a path wins. Templates and the catalogue pass through Cached,
 * which keys them by path and type and marks one that is still loading with a null entry.
 * Importers enter a table by file extension, from which Template and Vouch choose; an extension
 * without an importer is taken for JSON.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TreeLoader.h"
#include "engine/scene/Scenes.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct Catalogue {
    struct Entry {
        std::string key, path;
        std::vector<std::string> labels;

        void Describe(Fields& fields) {
            fields.Required("key", key);
            fields.Required("path", path);
            fields("labels", labels);
        }
    };
    std::vector<Entry> entries;

    void Describe(Fields& fields) { fields("entries", entries); }
};

// A static inside the function exists as soon as the first Importer registers, whatever order
// static objects are made in. The keys are views, so an extension's text has to outlive the table,
// as a literal does.
std::map<std::string_view, const Importer*>& Importers() {
    static std::map<std::string_view, const Importer*> byExtension;
    return byExtension;
}

} // namespace

Importer::Importer(std::string_view extension, Function import, Check check) : import(import), check(check) {
    // The table keeps this address, so an importer must stay alive and in place. A later one for
    // the same extension replaces it.
    Importers()[extension] = this;
}

// The scenes hold the templates, so they are made first and go last.
Assets::Assets() {
    Use<Scenes>();
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view path) const {
    std::error_code missing;
    for (const auto& folder : Engine::Current().Options().assetFolders)
        if (std::filesystem::is_regular_file(folder / path, missing))
            return folder / path;
    return std::nullopt;
}

bool Assets::Exists(std::string_view path) const {
    return Locate(path).has_value();
}

std::string Assets::ReadFile(std::string_view path) const {
    const auto located = Locate(path);
    if (!located)
        throw DataError("{}: there is no such file", path);
    const std::ifstream file(*located, std::ios::binary);
    if (!file)
        throw DataError("{}: the file can't be read", path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

DataNode Assets::ReadJson(std::string_view path) const {
    const std::string file = std::string(path) + (path.ends_with(".json") ? "" : ".json");
    return DataNode::Parse(ReadFile(file), file);
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    // The set sorts the paths and drops repeats, so a file that two asset folders share is listed
    // once.
    std::set<std::string> paths;
    std::error_code missing;
    for (const auto& root : Engine::Current().Options().assetFolders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing))
            if (entry.is_regular_file())
                paths.insert(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

Ref<SceneObject> Assets::Template(std::string_view path) {
    const auto load = [&] {
        const std::filesystem::path file(path);
        SceneObject& shelf = Use<Scenes>().Dormant().Root();
        // "props/door" has no extension, so it is read as JSON; "props/door.glb" goes to the
        // importer for ".glb" if there is one. Either way the object is named "door".
        const auto importer = Importers().find(file.extension().string());
        if (importer == Importers().end())
            return std::make_shared<Ref<SceneObject>>(LoadTree(ReadJson(path), file.stem(), shelf));
        SceneObject& root = shelf.AddChild(file.stem());
        importer->second->import(path, root);
        return std::make_shared<Ref<SceneObject>>(root);
    };
    return *std::static_pointer_cast<Ref<SceneObject>>(Cached(TypeId::Of<SceneObject>(), path, load));
}

void Assets::Vouch(std::string_view path) {
    const auto importer = Importers().find(std::filesystem::path(path).extension().string());
    // With a loaded template, Template returns straight from the cache; for JSON, loading it is
    // the check.
    if (importer == Importers().end() || _cache.contains({std::string(path), TypeId::Of<SceneObject>()})) {
        Template(path);
        return;
    }
    try {
        importer->second->check(path);
    } catch (const std::exception& error) {
        throw std::string_view(error.what()).starts_with(path) ? DataError("{}", error.what())
                                                               : DataError("{}: {}", path, error.what());
    }
}

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
    std::vector<std::string> keys;
    for (const auto& entry : LoadAsset<Catalogue>("catalogue")->entries)
        if (std::ranges::find(entry.labels, label) != entry.labels.end())
            keys.push_back(entry.key);
    return keys;
}

std::string Assets::PathOfKey(std::string_view key) {
    // The shared_ptr returned here is gone after this line. The cache's own hold keeps the
    // catalogue, and so this reference, alive.
    const auto& entries = LoadAsset<Catalogue>("catalogue")->entries;
    const auto entry = std::ranges::find(entries, key, &Catalogue::Entry::key);
    return entry == entries.end() ? std::string(key) : entry->path;
}

std::shared_ptr<void> Assets::Cached(TypeId type, std::string_view path,
                                     const std::function<std::shared_ptr<void>()>& load) {
    // The null entry goes in before `load` runs, so a nested request for the same path and type
    // meets it and throws instead of recursing for ever. Adding other assets meanwhile leaves
    // `entry` valid, as a map's iterators survive insertion.
    const auto [entry, isNew] = _cache.try_emplace({std::string(path), type});
    if (!isNew && !entry->second)
        throw DataError("{} contains itself", path);
    try {
        if (isNew)
            entry->second = load();
        return entry->second;
    } catch (const std::exception& error) {
        // Without this the null entry would stay, and the next request would be told that the file
        // contains itself instead of trying again.
        _cache.erase(entry);
        // A message that begins "props/door.json: " already starts with the path "props/door", so
        // the path is not put in front twice.
        const bool namesFile = std::string_view(error.what()).starts_with(path);
        throw namesFile ? DataError("{}", error.what()) : DataError("{}: {}", path, error.what());
    }
}

void Assets::Release(TypeId type, std::string_view path) {
    _cache.erase({std::string(path), type});
}

} // namespace engine
