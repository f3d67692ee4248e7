#pragma once

// What the main window reads and asks of the application object.
class IFrameApplication
{
public:
    virtual ~IFrameApplication() = default;

    // Set once start-up has placed the window; while it is set the window keeps its placement in the profile.
    virtual bool GetPlacementFlag() const = 0;
    virtual void ClearPlacementFlag() = 0;
    // Hangs up a modem link; nothing when no port is open.
    virtual void HangUpModem() = 0;
};
