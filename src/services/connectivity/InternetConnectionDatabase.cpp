#include "services/connectivity/InternetConnectionDatabase.h"

#include "engine/assets/Fields.h"

namespace services {

void InternetConnectionDatabase::Describe(Fields& fields) {
    fields("references", _references);
    fields("pingDelayDisabledStatus", _pingDelayDisabledStatus);
    fields("pingDelayEnabledStatus", _pingDelayEnabledStatus);
    fields("pingTimeout", _pingTimeout);
}

void InternetConnectionDatabase::Validate() const {
    Require(_pingDelayDisabledStatus >= 0, "pingDelayDisabledStatus", "0 or more");
    Require(_pingDelayEnabledStatus >= 0, "pingDelayEnabledStatus", "0 or more");
    Require(_pingTimeout > 0, "pingTimeout", "a time above 0");
}

} // namespace services
