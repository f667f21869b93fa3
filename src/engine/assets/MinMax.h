#pragma once

#include "engine/assets/DataNode.h"

namespace engine {

/// Two numbers, the least first, such as the shortest and the longest wait: `[6, 14]`. Data that gives them the
/// other way round is refused. It is its pair, for whoever reads it.
template <class Pair>
struct MinMax : Pair {
    static MinMax FromData(const DataNode& node);
};

extern template struct MinMax<Vector2>;
extern template struct MinMax<Vector2Int>;

} // namespace engine
