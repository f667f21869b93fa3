#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tests {

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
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
