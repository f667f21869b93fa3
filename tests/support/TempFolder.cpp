/*
 * Makes a uniquely named folder, reads and writes files in it, and removes it with all its
 * contents at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace tests {

TempFolder::TempFolder(const std::filesystem::path& within) {
    std::string name = within / "fenlowe-XXXXXX";
    // Replaces the six X in the string itself, so the name must be writable.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Can't make a temporary folder");
    _path = name;
}

TempFolder::~TempFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& file, std::string_view contents) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::string& file) const {
    std::ifstream stream(_path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace tests
