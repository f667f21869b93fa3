/*
 * Reads the plain pair first and then checks its order, for the two vector types instantiated
 * below.
 */
#include "engine/assets/MinMax.h"

#include "engine/assets/Fields.h"

#include <nlohmann/json.hpp>

namespace engine {

template <class Pair>
MinMax<Pair> MinMax<Pair>::FromData(const DataNode& node) {
    MinMax pair;
    static_cast<Pair&>(pair) = ReadAs<Pair>(node);
    // Equal ends pass: `[6, 6]` is accepted, `[14, 6]` fails.
    if (pair.x > pair.y)
        node.Fail(fmt::format("expected the least first, found {}", node.Json().dump()));
    return pair;
}

template struct MinMax<Vector2>;
template struct MinMax<Vector2Int>;

} // namespace engine
