/*
 * Turns log messages into one flag, which PersistenceSchedule consults before each write for
 * states that block saving on exceptions.
 */
#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Remembers whether an exception has ever been logged.
class ICrashChecker {
public:
    virtual ~ICrashChecker() = default;
    virtual bool HasExceptions() const = 0;
};

class CrashChecker final : public ICrashChecker, public IInitializable, public IDisposable {
public:
    bool HasExceptions() const override { return _hasExceptions; }
    void Initialize() override;
    void Dispose() override { _listening.Dispose(); }

private:
    // The |= keeps the flag set: an info message after an exception leaves it true.
    void OnLogMessageReceived(const LogMessage& message) { _hasExceptions |= message.level == ELogLevel::Exception; }

    Bag _listening;
    bool _hasExceptions = false;
};

} // namespace framework
