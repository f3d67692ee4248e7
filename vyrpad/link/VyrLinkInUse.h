#pragma once

namespace vyr
{
// The plug-in's own owner of the relay link, beside its protocol proxy: every proxy call holds it from opening the
// port to closing it, a batch of calls holds it from its start to its end, and the plug-in's windows hold it over
// their relay commands, dialogs and message boxes included. The plug-in's monitor poll skips its tick while it is
// held. Holds nest. User-interface thread only.
class CVyrLinkInUse
{
public:
    CVyrLinkInUse();
    ~CVyrLinkInUse();
    CVyrLinkInUse(const CVyrLinkInUse&) = delete;
    CVyrLinkInUse& operator=(const CVyrLinkInUse&) = delete;

    // Whether anything holds the link now.
    static bool IsHeld();
};
} // namespace vyr
