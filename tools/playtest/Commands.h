#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Carries out one line of the tool's language, and answers with one line of JSON. It never throws.
std::string RunCommand(Session& session, const std::string& line);

} // namespace playtest
