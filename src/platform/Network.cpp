/*
 * Looks through the system's list of interfaces; if the list can't be had, the network counts as
 * unreachable.
 */
#include "platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool reachable = false;
    // The loopback flag is in the mask but not in the expected value, so an interface that has it
    // fails the comparison.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        reachable |= (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    freeifaddrs(interfaces);
    return reachable;
}

} // namespace platform
