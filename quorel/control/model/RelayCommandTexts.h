#pragma once

#include <string>

class CQuorelDoc;

// What the relay commands of the Control, Comm and Help menus tell the user (the texts that are not in the string
// table), and which capture the Start and Stop commands drive.
struct CRelayCommandTexts
{
    static constexpr const char* kInvalidUnitAddress = "Invalid Unit Address.";
    static constexpr const char* kNotOnline = "Currently Not Online.";

    // The fault recorder's Start and Stop (with the relay password) or the waveform capture's, by the document's
    // relay type and firmware.
    static bool CaptureUsesFaultRecorder(const CQuorelDoc& doc);
    // The message after capture Start (bStart) or Stop.
    static std::string CaptureResult(bool bFaultRecorder, bool bStart, bool bSucceeded);
};
