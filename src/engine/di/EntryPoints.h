#pragma once

#include "engine/async/Task.h"

namespace engine {

/// Called once while the container is built, in registration order, after the build callbacks.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called once, at the first start step after the container was built.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

/// Started once, after every IStartable. Nobody awaits the task, so its failure is logged.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Task<> StartAsync() = 0;
};

/// Called every frame once started, before the components update.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called when the container that made the object ends, newest object first.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine
