#pragma once

#include "Export.h"

// The relay exchanges run on the user-interface thread, and the windows must still repaint while that thread waits
// for the relay. The user-interface layer installs a pump on its thread for the length of a long exchange; every
// wait of an exchange (a serial read or write, a protocol pause, the exchange lock) runs it once kIntervalMs have
// passed since it last ran, and never at all when the exchange is quicker than that. A thread that installed no
// pump waits as before; the pump is its thread's own, so the simulated relay's thread and other threads never run
// it.
class QUOREL_EXPORT IExchangePump
{
public:
    static constexpr int kIntervalMs = 40;

    virtual ~IExchangePump() = default;

    // Handles what the windows have waiting. Called only on the thread that installed the pump, never from inside
    // itself.
    virtual void Pump() = 0;

    // Installs pump for the calling thread (not owned; nullptr removes it); returns the pump it replaced, to be
    // put back when this one ends.
    static IExchangePump* Install(IExchangePump* pump);
    // The calling thread's pump, or nullptr.
    static IExchangePump* Installed();
    // Runs the calling thread's pump when one is installed and its interval has passed.
    static void PumpIfDue();
    // Milliseconds until the calling thread's pump is due (at least 1); -1 when none is installed.
    static int MsUntilDue();
};

// Sleeps ms milliseconds, running the calling thread's pump whenever it is due meanwhile.
QUOREL_EXPORT void SleepPumping(unsigned ms);
