/*
 * Plays the host on an open port handle: encodes commands and writes them, then collects the
 * answer byte by byte into timed frames that can be decoded to units or printed. Frames are cut by
 * length alone, so a lost or extra byte shifts the bounds of those after it, and the decoding or
 * the printed text shows it.
 */
#include "ArrivedFrames.h"

#include "platform/SerialPort.h"
#include "protocol/link/FrameCodec.h"

#include <cctype>
#include <cstdio>

bool SendCommandFrames(int handle, std::initializer_list<CRelayCommand> commands, int address, ELinkFamily family)
{
    CRelaySim::Bytes bytes;
    for (const CRelayCommand& command : commands)
    {
        uint8_t frame[kFrameSize];
        EncodeCommandFrame(command, address, family, frame);
        bytes.insert(bytes.end(), frame, frame + kFrameSize);
    }
    size_t written = 0;
    return PortWrite(handle, bytes.data(), bytes.size(), written) == 0 && written == bytes.size();
}

std::vector<CArrivedFrame> ReadArrivedFrames(int handle, size_t count, unsigned waitMs)
{
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole read; a byte that arrives does not extend it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    std::vector<CArrivedFrame> frames;
    // The last frame is counted from its first byte on, so its length is checked too. With count 0
    // nothing is read.
    const auto whole = [&]
    { return frames.size() >= count && (frames.empty() || frames.back().m_bytes.size() == size_t(kFrameSize)); };
    // A byte at a time, each as soon as it is there: a read of more would wait for them all.
    while (!whole())
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !PortWaitInput(handle, unsigned(left)))
            break;
        uint8_t byte = 0;
        size_t got = 0;
        // A failed read ends the loop but keeps what has come: 23 bytes give frames of 10, 10 and
        // 3.
        if (PortRead(handle, &byte, 1, got) != 0 || got != 1)
            break;
        if (frames.empty() || frames.back().m_bytes.size() == size_t(kFrameSize))
            frames.push_back({{}, Clock::now()});
        frames.back().m_bytes.push_back(byte);
    }
    return frames;
}

std::optional<CRelaySim::Bytes> ArrivedUnits(const std::vector<CArrivedFrame>& frames, size_t first, size_t count)
{
    CRelaySim::Bytes units;
    for (size_t i = first; i < first + count; ++i)
    {
        uint8_t unit[kUnitSize];
        // The length is checked before decoding, because the decoder gets a bare pointer and
        // cannot tell that a frame is short. A count of 0 gives an empty list, not nullopt.
        if (i >= frames.size() || frames[i].m_bytes.size() != size_t(kFrameSize) ||
            DecodeDataFrame(frames[i].m_bytes.data(), unit) != kDecodeOk)
            return std::nullopt;
        units.insert(units.end(), unit, unit + kUnitSize);
    }
    return units;
}

long long MsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    // Part milliseconds are dropped, and the result is negative when to is the earlier time.
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

std::string ArrivedText(const std::vector<CArrivedFrame>& frames)
{
    std::string text;
    for (const CArrivedFrame& frame : frames)
    {
        for (size_t i = 0; i < frame.m_bytes.size(); ++i)
        {
            const uint8_t b = frame.m_bytes[i];
            char buf[8];
            // The first byte is put in hexadecimal even if printable: 02 41 0D prints as
            // <02>A<0D>.
            std::snprintf(buf, sizeof buf, i > 0 && std::isprint(b) ? "%c" : "<%02X>", b);
            text += buf;
        }
        text += '\n';
    }
    return text;
}
