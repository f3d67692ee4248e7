#pragma once

// The one owner of the relay link: a relay command or window holds it from opening the link to closing it,
// message boxes and dialogs in between included, and the poll timers skip their tick while it is held, so that
// nothing opens, tests or closes the port under a running command. Holds nest. User-interface thread only.
class CLinkInUse
{
public:
    CLinkInUse();
    ~CLinkInUse();
    CLinkInUse(const CLinkInUse&) = delete;
    CLinkInUse& operator=(const CLinkInUse&) = delete;

    // Whether any command holds the link now.
    static bool IsHeld();
};
