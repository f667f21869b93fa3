#pragma once

#include "playtest/Session.h"

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// The numbers that a leak makes grow.
struct LiveCounts {
    int objects, subscriptions, tweens, tasks;

    static LiveCounts Now();
    bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const LiveCounts& counts);

/// What there is to see, as the `observe` command answers it. docs/playtest.md lists the fields.
nlohmann::ordered_json Observe(const Session& session);

} // namespace playtest
