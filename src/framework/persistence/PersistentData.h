#pragma once

#include "framework/persistence/CrashChecker.h"
#include "framework/persistence/Dao.h"

namespace framework {

class SaveQueue;

/// State that is written to a file when it has changed.
class IPersistentData {
public:
    virtual ~IPersistentData() = default;
    /// Schedules one write for the end of the next frame, or for when the game is paused or quit if that is sooner.
    virtual void SetDirty() = 0;
    /// Writes now, after the changes of the other states that are still to be written. If that fails, the state stays
    /// dirty and is tried again every few seconds.
    virtual void PersistImmediate() = 0;
};

/// When a saved state is written, whatever its record. The states that are due are written together, and those that
/// took something from the player come last: a kill between two files can then cost the player nothing.
class PersistenceSchedule : public IPersistentData {
public:
    /// Real seconds. A change that grants waits to be written before the spends that it pays for, but once its writes
    /// have failed for this long the spends are written without it, so that one file the disk refuses cannot hold back
    /// every other save for the rest of the run. It spans two retries.
    static constexpr double kLongestSpendHold = 10;

    void SetDirty() final;
    void PersistImmediate() final;

protected:
    explicit PersistenceSchedule(const ICrashChecker& crashChecker);
    ~PersistenceSchedule() override;

    /// As SetDirty, for a change that takes what the player had (coins, keys). It is written after every other
    /// change that is waiting, and not while one of those fails to be written, for up to kLongestSpendHold.
    void SetDirtyBySpending();

    /// Whether to stop saving once an exception may have left the state in disorder.
    virtual bool BlockSaveOnException() const { return false; }

private:
    friend class SaveQueue;

    virtual void Write() = 0;
    /// False if the write failed and is to be tried again.
    bool TryWrite();

    const ICrashChecker& _crashChecker;
    SaveQueue* _queue; // Null once the engine that wrote for this state has stopped.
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
