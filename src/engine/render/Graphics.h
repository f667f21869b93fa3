#pragma once

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Knows everything that can be seen.
class Graphics final : public System {
public:
    /// The source must be removed before it dies.
    void AddSource(IDrawSource& source) { _sources.push_back(&source); }
    void RemoveSource(IDrawSource& source) { std::erase(_sources, &source); }

private:
    std::vector<IDrawSource*> _sources;
};

} // namespace engine
