#pragma once

#include "engine/assets/DataNode.h"

namespace engine {

/// Builds a template, level or screen from its JSON under a dormant parent, and returns its root, which is called
/// `name` unless the data says otherwise. docs/architecture.md has the format.
SceneObject& LoadTree(const DataNode& data, std::string name, SceneObject& parent);

} // namespace engine
