#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// An exception whose message is formatted: `throw Error("Missing level {}", number)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace engine
