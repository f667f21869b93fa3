#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Data that the renderer copies to the GPU on first use, copies again after a change and frees when it is gone.
class GpuBacked {
public:
    GpuBacked() = default;
    GpuBacked(const GpuBacked&) = delete;
    GpuBacked& operator=(const GpuBacked&) = delete;

    /// Grows with every change.
    std::uint64_t Revision() const { return *_revision; }
    /// Identifies this object and expires with it.
    const std::shared_ptr<std::uint64_t>& Token() const { return _revision; }

protected:
    ~GpuBacked() = default;
    void MarkChanged() { ++*_revision; }

private:
    std::shared_ptr<std::uint64_t> _revision = std::make_shared<std::uint64_t>(1);
};

} // namespace engine
