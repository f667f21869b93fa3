#pragma once

namespace framework {

/// Something that starts afresh each time a level is configured.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

} // namespace framework
