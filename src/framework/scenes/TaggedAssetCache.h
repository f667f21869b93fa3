/*
 * Maps string tags to asset references and holds on to each asset from its first request until it
 * is released. A tag must be registered before it is asked for, while releasing an unknown tag
 * does nothing.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "framework/Prelude.h"

#include <map>

namespace framework {

/// Assets of one type, known by tags and loaded when first asked for.
template <class T>
class TaggedAssetCache {
public:
    void RegisterAsset(const std::string& tag, std::string assetReference) {
        if (!_assets.try_emplace(tag, Entry{std::move(assetReference)}).second)
            throw Error("Asset {} is already registered", tag);
    }

    Task<std::shared_ptr<T>> GetAsset(std::string tag) {
        // The reference stays valid because entries are never erased; a release only empties the
        // asset pointer.
        Entry& entry = Registered(tag);
        if (!entry.asset)
            entry.asset = LoadAsset<T>(Use<Assets>().PathOfKey(entry.reference));
        co_return entry.asset;
    }

    void ReleaseAsset(const std::string& tag) {
        const auto found = _assets.find(tag);
        // The exchange drops the cache's own pointer and tells whether there was one, so a second
        // release in a row does not reach Assets.
        if (found != _assets.end() && !found->second.nonUnloadable && std::exchange(found->second.asset, nullptr))
            Use<Assets>().Release(TypeId::Of<T>(), Use<Assets>().PathOfKey(found->second.reference));
    }

    Task<> LoadAndMakeNonUnloadable(std::string tag) {
        // Marked before loading, so a release that comes in meanwhile already leaves the asset
        // alone.
        Registered(tag).nonUnloadable = true;
        co_await GetAsset(tag);
    }

private:
    struct Entry {
        std::string reference;
        std::shared_ptr<T> asset;
        bool nonUnloadable = false;
    };

    Entry& Registered(const std::string& tag) {
        const auto found = _assets.find(tag);
        if (found == _assets.end())
            throw Error("Asset {} is not registered", tag);
        return found->second;
    }

    std::map<std::string, Entry> _assets;
};

} // namespace framework
