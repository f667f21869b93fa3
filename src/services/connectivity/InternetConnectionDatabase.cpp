/*
 * Reads the probe's addresses, pauses and timeout by field name, holding the times to the game's
 * limits. With no addresses, InternetConnectionProvider reports Disabled after each round.
 */
#include "services/connectivity/InternetConnectionDatabase.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace services {

void InternetConnectionDatabase::Describe(Fields& fields) {
    fields("references", _references);
    fields("pingDelayDisabledStatus", _pingDelayDisabledStatus, game::limits::kWait);
    fields("pingDelayEnabledStatus", _pingDelayEnabledStatus, game::limits::kWait);
    fields("pingTimeout", _pingTimeout, game::limits::kTime);
}

} // namespace services
