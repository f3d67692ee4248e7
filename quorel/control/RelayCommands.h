#pragma once

#include "quorel/control/model/BreakerCommand.h"

class CQuorelDoc;
class QWidget;

// The menu commands that talk to a KZR relay themselves instead of opening a window that does: Unit Information,
// Terminal, breaker Trip and Close, the two resets and capture Start and Stop. Each holds the link (CLinkInUse)
// from its first question to the closing of the link, opens the link with the document's port record, runs its
// protocol calls, tells the user the result and closes the link (a modem link stays up).
class CRelayCommands
{
public:
    explicit CRelayCommands(CQuorelDoc& doc, QWidget* pParent = nullptr) : m_doc(doc), m_pParent(pParent) {}

    // A fresh read of the relay's identity in the "Unit Information" dialog; the link stays open while it is shown.
    // A link that does not open ends it silently; a failed read says "Invalid Unit Address.".
    void UnitInformation();
    // The Terminal on the opened port (for a code-operated switch), then the Unit Address dialog: OK takes the
    // address and decodes the catalog number again; Cancel on a direct connection hangs up.
    void Terminal();
    // The relay password, then the breaker contacts read; a confirmation (dialog 266) unless they show the state the
    // command expects; the command sent only without the question or after OK.
    void Breaker(EBreakerCommand eCommand);
    // Reset targets and sealed-in alarms, reset max/min demand: no password.
    void ResetTargets();
    void ResetMaxMinDemand();
    // Start (bStart) or Stop of the fault recorder (with the relay password) or of the waveform capture.
    void Capture(bool bStart);

private:
    int OpenLink();
    void CloseLink();
    void Tell(const std::string& text);

    CQuorelDoc& m_doc;
    QWidget* m_pParent;
};
