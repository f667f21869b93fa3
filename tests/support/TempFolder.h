#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tests {

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    /// In the system's folder for temporary files, or in the one given.
    explicit TempFolder(const std::filesystem::path& within = std::filesystem::temp_directory_path());
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& file, std::string_view contents) const;
    /// "" if there is no such file.
    std::string Read(const std::string& file) const;

private:
    std::filesystem::path _path;
};

} // namespace tests
