#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Opens a store page or a web page outside the game.
class IPageOpener {
public:
    virtual ~IPageOpener() = default;
    /// Only an https address. What cannot be opened is logged, and the answer is false.
    virtual bool OpenURL(const std::string& url) = 0;
    /// One of the game's own files or folders, in the program that the desktop has for it.
    virtual bool OpenPath(const std::filesystem::path& path) = 0;
};

class PageOpener final : public IPageOpener {
public:
    bool OpenURL(const std::string& url) override;
    bool OpenPath(const std::filesystem::path& path) override;
};

} // namespace platform
