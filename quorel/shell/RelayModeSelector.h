#pragma once

#include <string>

class CQuorelDoc;
class CRelayMode;
struct CRelayModeRow;

// Selects the relay family a document serves (CQuorelDoc::SetRelayMode): releases the current plug-in mode
// object, loads the plug-in of the new family (CPlugInLibraries), creates its mode object through the plug-in's
// creation export, hands it the connection, switches the main menu through the shell and, for a connected relay,
// takes the relay's identity texts from it. KZR codes only release the plug-in and show the KZR menu.
class CRelayModeSelector
{
public:
    explicit CRelayModeSelector(CQuorelDoc& doc);

    // The relay-mode code (ERelayMode); a code outside 0 to 6 does nothing. True when the document serves the
    // family afterwards; false when its plug-in could not be loaded or created (reported through the shell as a
    // warning: the document then stays in KZR mode with the KZR menu).
    bool SetRelayMode(int nCode);

    // The missing-plug-in message, shown with the warning icon: names the plug-in file and says why it cannot be
    // used.
    static std::string PlugInMissingText(const std::string& plugIn, const std::string& reason);

private:
    CRelayMode* CreateModeObject(const CRelayModeRow& row);
    void TakeVyrIdentity(CRelayMode& mode);
    void TakeLmoxIdentity(CRelayMode& mode, int nCode);

    CQuorelDoc& m_doc;
};

// The decimal value of a text as the plug-in's serial number text is read: leading blanks, an optional sign and
// digits; 0 for a text that is no number or whose value does not fit 32 bits.
unsigned long DecimalTextValue(const std::string& text);
// The float value of a firmware text ("1.85"): leading blanks skipped; 0 for a text that is no number.
float FloatTextValue(const std::string& text);
