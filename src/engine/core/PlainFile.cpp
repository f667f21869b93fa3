/*
 * Judges a path by its own file type, without following a link.
 */
#include "engine/core/PlainFile.h"

namespace engine {

bool MayWriteInto(const std::filesystem::path& path) {
    std::error_code unknown;
    // A lookup that fails for another reason than a missing path gives neither type, so false.
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, unknown).type();
    return type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular;
}

} // namespace engine
