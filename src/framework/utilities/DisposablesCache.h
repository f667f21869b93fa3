#pragma once

#include "framework/Prelude.h"

namespace framework {

/// A plain collection of subscriptions, which end only when DisposeAll is called.
class DisposablesCache {
public:
    void Add(Subscription handle) { _disposables.push_back(std::move(handle)); }
    bool Contains(const Subscription& handle) const { return std::ranges::count(_disposables, handle) > 0; }
    bool Remove(const Subscription& handle) {
        const auto found = std::ranges::find(_disposables, handle);
        if (found == _disposables.end())
            return false;
        _disposables.erase(found);
        return true;
    }
    /// Forgets the subscriptions without ending them.
    void Clear() { _disposables.clear(); }

    std::size_t Count() const { return _disposables.size(); }
    auto begin() const { return _disposables.begin(); }
    auto end() const { return _disposables.end(); }

    void DisposeAll() {
        std::ranges::for_each(std::vector(_disposables), &Subscription::Dispose);
        Clear();
    }
    /// Only marks the cache; it ends nothing.
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Subscription> _disposables;
    bool _disposed = false;
};

} // namespace framework
