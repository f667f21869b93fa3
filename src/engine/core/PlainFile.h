#pragma once

#include <filesystem>

namespace engine {

/// Whether the game may open this path by name to add to it: nothing is there yet, or a plain file of its own. A pipe
/// or a device could hold the game up for ever, and a link would send its lines into whatever file the link names.
bool MayWriteInto(const std::filesystem::path& path);

} // namespace engine
