#include "engine/scene/Ref.h"

#include "engine/core/Error.h"

namespace engine {

const Bag& Object::Lifetime() const {
    if (!_lifetime)
        _lifetime = std::make_unique<Bag>();
    return *_lifetime;
}

void Object::EndSubscriptions() {
    if (_lifetime)
        _lifetime->Dispose();
}

void detail::ThrowDeadRef(TypeId type, bool wasSet) {
    throw Error("The {} is {}", type.Name(), wasSet ? "destroyed" : "not set");
}

} // namespace engine
