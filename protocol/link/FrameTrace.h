#pragma once

#include <cstddef>
#include <cstdint>

enum class EFrameDirection
{
    Sent,
    Received,
};

// Receives every frame the link writes or reads, with its direction (received bytes as read, also when too
// short to be a frame). Used by tests and diagnostics; the link works without one.
class IFrameTrace
{
public:
    virtual ~IFrameTrace() = default;
    virtual void OnFrame(EFrameDirection direction, const uint8_t* bytes, size_t count) = 0;
};
