/*
 * Sends each message through an spdlog logger to its sinks, then to the listeners of the message
 * event. The free Log functions find the running engine's logger and end in its Write. The file
 * sink takes no lock, and neither do the error count and the notifying flag, so messages must come
 * from one thread at a time.
 */
#include "engine/core/Logger.h"

#include "engine/core/CappedFile.h"
#include "engine/core/Engine.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>

namespace engine {
namespace {

constexpr const char* kPattern = "%H:%M:%S.%e %l: %v";
// Indexed by ELogLevel, so the order must follow that enum; Exception becomes critical.
constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

/// The log's lines, each written at once into a file of the log's own.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit FileSink(const std::filesystem::path& path)
        : file(path, path.parent_path() / fmt::format("{}.1{}", path.stem().string(), path.extension().string()),
               Logger::kLargestFile) {}

    CappedFile file;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        // A failed write is dropped here, and the next line makes a new attempt.
        file.Append({line.data(), line.size()});
    }
    void flush_() override {}
};

} // namespace

Logger::Logger(bool toConsole) : _output(std::make_unique<spdlog::logger>("game")) {
    if (toConsole)
        _output->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    _output->set_pattern(kPattern);
    _output->flush_on(spdlog::level::info);
    // A full disk must not turn every line of the log into a complaint about the log.
    _output->set_error_handler([](const std::string&) {});
}

Logger::~Logger() = default;

void Logger::AddFile(const std::filesystem::path& path) {
    const auto sink = std::make_shared<FileSink>(path);
    try {
        sink->file.Open();
    } catch (const std::exception& error) {
        // Written before the sink joins the list, so the warning goes to the outputs already there
        // and not to the file that just failed.
        Write({ELogLevel::Warning, fmt::format("No log file: {}", error.what())});
    }
    _output->sinks().push_back(sink);
    // The pattern reaches only the sinks present when it is set, so it is set again for the new
    // one.
    _output->set_pattern(kPattern);
}

void Logger::Write(const LogMessage& message) {
    if (message.level >= ELogLevel::Error)
        ++_errorCount;
    _output->log(kLevels[static_cast<std::size_t>(message.level)], message.text);

    // What a listener logs is written but not announced, or it would hear itself for ever.
    if (std::exchange(_notifying, true))
        return;
    // If a listener logs an error, the inner call counts and outputs it, finds the flag set and
    // returns before this line.
    _onMessage.EmitLogged(message);
    _notifying = false;
}

void Log(ELogLevel level, std::string text) {
    if (Engine::IsRunning())
        Engine::Current().GetLogger().Write({level, std::move(text)});
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

// Rethrowing is how the exception's type is recovered, so the pointer must not be null.
void LogException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log(ELogLevel::Exception, error.what());
    } catch (...) {
        Log(ELogLevel::Exception, "Unknown exception");
    }
}

} // namespace engine
