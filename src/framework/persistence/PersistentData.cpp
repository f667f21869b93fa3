#include "framework/persistence/PersistentData.h"

#include "engine/core/Engine.h"

#include <optional>

namespace framework {
namespace {

constexpr double kRetrySeconds = 5;

} // namespace

/// The saved states of the running engine that wait to be written, in the order they changed.
class SaveQueue final : public System {
public:
    SaveQueue() {
        OnPhase(EPhase::EndOfFrame, [this] { OnEndOfFrame(); });
        for (const Observable<>& lastChance : {Engine::Current().OnPause(), Engine::Current().OnQuit()})
            lastChance.Subscribe([this] { WriteAll(); }).AddTo(_lastChances);
    }
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;
    ~SaveQueue() override {
        for (PersistenceSchedule* state : _states)
            state->_queue = nullptr;
    }

    void Join(PersistenceSchedule& state) { _states.push_back(&state); }

    void Leave(PersistenceSchedule& state) {
        std::erase(_states, &state);
        std::erase_if(_waiting, [&](const Waiting& waiting) { return waiting.state == &state; });
    }

    void Add(PersistenceSchedule& state, bool spends) {
        if (Waiting* waiting = Find(state))
            waiting->spends |= spends;
        else
            _waiting.push_back({&state, spends});
    }

    /// Every waiting state, failing ones included.
    void WriteAll() { Write(std::numeric_limits<double>::infinity()); }

private:
    struct Waiting {
        PersistenceSchedule* state;
        bool spends;
        bool due = false; // A frame has ended since it changed.
        double retryAt = 0; // Real time.
        std::optional<double> failingSince; // Real time of the first of the failures in a row.

        bool HoldsSpends(double now) const {
            return !spends && (!failingSince || now - *failingSince < PersistenceSchedule::kLongestSpendHold);
        }
    };

    Waiting* Find(const PersistenceSchedule& state) {
        const auto found = std::ranges::find(_waiting, &state, &Waiting::state);
        return found != _waiting.end() ? &*found : nullptr;
    }

    // A change waits for the end of the frame after its own, so that what changes in the next frame shares its write.
    void OnEndOfFrame() {
        const double now = Now(EClock::Real);
        if (std::ranges::any_of(_waiting,
                                [now](const Waiting& waiting) { return waiting.due && waiting.retryAt <= now; }))
            Write(now);
        for (Waiting& waiting : _waiting)
            waiting.due = true;
    }

    // Grants first, then spends, and no spend while a grant that may yet be written is still unwritten. `retryUntil`
    // is the real time up to which failed writes are tried again.
    void Write(double retryUntil) {
        std::vector<Waiting> order;
        for (const bool spends : {false, true})
            std::ranges::copy_if(_waiting, std::back_inserter(order),
                                 [&](const Waiting& w) { return w.spends == spends; });
        const double now = Now(EClock::Real);
        bool spendsHeld = false;
        for (Waiting waiting : order) {
            if (waiting.spends && spendsHeld)
                return;
            if (waiting.retryAt <= retryUntil && Find(*waiting.state)) {
                std::erase_if(_waiting, [&](const Waiting& other) { return other.state == waiting.state; });
                if (waiting.state->TryWrite())
                    continue;
                waiting.failingSince = waiting.failingSince.value_or(now);
                waiting.retryAt = now + kRetrySeconds;
                _waiting.push_back(waiting);
            }
            spendsHeld |= waiting.HoldsSpends(now);
        }
    }

    std::vector<PersistenceSchedule*> _states;
    std::vector<Waiting> _waiting;
    Bag _lastChances;
};

PersistenceSchedule::PersistenceSchedule(const ICrashChecker& crashChecker)
    : _crashChecker(crashChecker), _queue(&Use<SaveQueue>()) {
    _queue->Join(*this);
}

PersistenceSchedule::~PersistenceSchedule() {
    if (_queue)
        _queue->Leave(*this);
}

void PersistenceSchedule::SetDirty() {
    if (_queue)
        _queue->Add(*this, /*spends=*/false);
}

void PersistenceSchedule::SetDirtyBySpending() {
    if (_queue)
        _queue->Add(*this, /*spends=*/true);
}

void PersistenceSchedule::PersistImmediate() {
    if (!_queue) {
        TryWrite();
        return;
    }
    SetDirty();
    _queue->WriteAll();
}

bool PersistenceSchedule::TryWrite() {
    if (_crashChecker.HasExceptions() && BlockSaveOnException())
        return true;
    try {
        Write();
        if (std::exchange(_failing, false))
            LogInfo("Saving works again");
        return true;
    } catch (const std::exception& error) {
        if (!std::exchange(_failing, true))
            LogError("Progress was not saved, and will be tried again. {}", error.what());
        return false;
    }
}

} // namespace framework
