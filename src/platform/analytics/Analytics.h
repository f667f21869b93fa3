#pragma once

#include "engine/async/Task.h"
#include "engine/core/CappedFile.h"
#include "platform/Device.h"

#include <variant>

namespace platform {

/// One detail of an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// The event for an ad that was seen, and its parameters.
namespace ad_impression {
inline constexpr const char* kEvent = "ad_impression";
inline constexpr const char* kPlatform = "ad_platform";
inline constexpr const char* kUnitName = "ad_unit_name";
inline constexpr const char* kSource = "ad_source";
inline constexpr const char* kFormat = "ad_format";
inline constexpr const char* kCurrency = "currency";
inline constexpr const char* kValue = "value";
} // namespace ad_impression

/// Records what happens in the game. Nothing here throws: a game must not stop for its statistics.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// Makes ready whatever it needs, and says whether it could.
    virtual engine::Task<bool> CheckAndFixDependenciesAsync() = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool report) = 0;
};

/// One JSON line for each event or uncaught exception, in the data folder. Nothing leaves the machine.
class AnalyticsLog final : public IAnalytics {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    /// A full file takes this name, in place of the one before it.
    static constexpr const char* kOlderFile = "analytics.1.jsonl";
    static constexpr std::uintmax_t kLargestFile = 256 * 1024;

    explicit AnalyticsLog(const Folders& folders)
        : _folder(folders.data), _file(_folder / kFile, _folder / kOlderFile, kLargestFile) {}

    engine::Task<bool> CheckAndFixDependenciesAsync() override { co_return MakeFolder(); }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetReportUncaughtExceptionsAsFatal(bool report) override;

private:
    bool MakeFolder() const;

    std::filesystem::path _folder;
    engine::CappedFile _file;
    bool _failing = false; // Warned of once, not at every event.
    engine::Bag _crashReports;
};

} // namespace platform
