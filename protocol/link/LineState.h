#pragma once

#include <chrono>
#include <string>

// What the link knows of a serial line beside its port: whether the relay's answers are proved to be in step with
// the requests, and what it still owes in answer to frames sent. Kept in a small file per line (by the device) in
// the user's runtime folder, beside the link's machine-wide lock, so that both protocol libraries, the probe and
// every program of the user that speaks on the line share it. The counts belong to one opening of the port and die
// with it; the in-step state outlives it, so that a line left out of step is proved again, never waited for.
struct CLineState
{
    bool m_bInStep = true;
    // Frames the relay owes in answer to frames sent on this opening of the port (counted by their start byte).
    long long m_nOwedFrames = 0;
    // A proof read was sent on this opening and its answer has not been read yet; when it was sent.
    bool m_bProofOwed = false;
    long long m_nProofSentMs = 0;

    bool operator==(const CLineState&) const = default;
};

// The state of the line a handle is open on. A handle that names no device, or whose state cannot be read, is
// taken as in step with nothing owed; a state file that cannot be understood as out of step.
CLineState LoadLineState(int handle);
// Keeps the state for the next exchange, whichever library or program makes it. Nothing happens for a handle that
// names no device.
void StoreLineState(int handle, const CLineState& state);
// The file that keeps the state of the line a handle is open on; empty when there is none.
std::string LineStatePath(int handle);
