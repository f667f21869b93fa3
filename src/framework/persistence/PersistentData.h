#pragma once

#include "framework/persistence/CrashChecker.h"
#include "framework/persistence/Dao.h"

namespace framework {

/// State that is written to a file when it has changed.
class IPersistentData {
public:
    virtual ~IPersistentData() = default;
    /// Schedules one write for the end of the next frame, or for when the game is paused or quit if that is sooner.
    virtual void SetDirty() = 0;
    /// Writes now. If that fails, the state stays dirty and is tried again every few seconds.
    virtual void PersistImmediate() = 0;
};

/// When a saved state is written, whatever its record.
class PersistenceSchedule : public IPersistentData {
public:
    void SetDirty() final;
    void PersistImmediate() final;

protected:
    explicit PersistenceSchedule(const ICrashChecker& crashChecker);
    ~PersistenceSchedule() override { _persistWaitDisposable.Dispose(); }

    /// Whether to stop saving once an exception may have left the state in disorder.
    virtual bool BlockSaveOnException() const { return false; }

private:
    virtual void Write() = 0;
    void OnEndOfFrame() { PersistImmediate(); }

    const ICrashChecker& _crashChecker;
    Subscription _persistWaitDisposable;
    Bag _lastChances;
    bool _failing = false;
};

/// The base of a saved state whose record is a TVo.
template <class TVo>
class APersistentData : public PersistenceSchedule {
protected:
    APersistentData(IDao<TVo>& dao, const ICrashChecker& crashChecker) : PersistenceSchedule(crashChecker), _dao(dao) {}

    /// The record as the state's values now have it.
    virtual TVo ConvertToJo() = 0;

    IDao<TVo>& _dao;

private:
    void Write() final { _dao.Save(ConvertToJo()); }
};

} // namespace framework
