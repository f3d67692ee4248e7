#pragma once

#include "quorel/records/CommPortInfo.h"

#include <string>

class CQuorelDoc;

// Going on line directly, the rules of the "Comm Port Setup" and "Unit Address" dialogs: open the port of the
// document's port record, ask the probe library which relay answers, bind what its family needs, fill the
// document's on-line state and texts and switch its relay mode. Every failure puts the port record back as it
// was before the attempt. The dialogs hold the link (CLinkInUse) around each step and show the messages.
class CConnectSequence
{
public:
    // "Open CommPort Failed. Please check the CommPort settings." (string IDS_OPEN_COMM_PORT_FAILED).
    static std::string OpenFailedText();
    static constexpr const char* kCancelledText = "Operation Cancelled";
    // A catalog number read from the relay that is too short; the text is followed by that number.
    static constexpr const char* kCatalogTextStart =
        "Check your Cat#, It should be 13 char long,\n with a format: X30XXXXX-Xxxxx\n Your cat# is ";
    // The relay could not be asked: another exchange of this computer (another Quorel, a test caller) held the
    // link all the while.
    static constexpr const char* kLinkBusyText =
        "Another relay exchange on this computer is using the link.\nPlease try again when it has ended.";
    // The relay answered, but not with an identity that could be read.
    static constexpr const char* kNotIdentifiedText =
        "The relay's identification could not be read.\nPlease check the connection and try again.";
    // On line, but the runtime folder cannot keep the state of the serial line (followed by what failed and why).
    static constexpr const char* kStateNotKeptText =
        "The relay is on line, but the state of the serial line cannot be kept: the line is proved before every "
        "exchange.";
    // A catalog text of this many characters or fewer is no usable catalog number.
    static constexpr size_t kShortCatalog = 13;

    // What the dialog does after Identify.
    enum EEnd
    {
        kStayOpen, // a failure: the message (if any) was given; the dialog stays open for another try
        kCloseOk,  // on line: the dialog closes with OK
    };
    struct CResult
    {
        EEnd m_eEnd = kStayOpen;
        int m_nCode = 0;                // the probe's answer (or 100 for an unusable catalog number)
        std::string m_strMessage;       // a warning to show (with a beep), empty for none
        std::string m_strLoaderMessage; // why the protocol library did not load, shown first; empty for none
    };

    explicit CConnectSequence(CQuorelDoc& doc);
    // An attempt that began earlier (a dial): before is the port record the document had then.
    CConnectSequence(CQuorelDoc& doc, const CCommPortInfo& before);

    // Comm Port Setup's Connect: the port, baud, frame and unit address go to the port record and the port
    // opens. False, with the record restored and OpenFailedText() to show, when it does not.
    bool OpenCommPort(const std::string& portName, const std::string& baud, const std::string& frame, int nUnitAddress);
    // Unit Address's Connect: the link closes, the new address goes to the port record and the link opens
    // again. False, with the old address back and OpenFailedText() to show, when it does not.
    bool OpenAtUnitAddress(int nUnitAddress);

    // Identifies the relay on the open port and takes it on line. bCatalogRule: Comm Port Setup refuses a
    // catalog text of 13 characters or fewer. The link is closed at the end except for an LMOX relay, whose
    // plug-in keeps the port. What the relay says of itself reaches the document's unit record only when it goes
    // on line; a failure says what failed and names no catalog number but the one this relay just gave. When no
    // relay answered and the link's lock or a line's state file in the runtime folder was refused during the
    // attempt, "Please make sure that the unit is connected." is followed by a paragraph that says what was
    // refused and why (CStateFile::Problem() as a sentence). Before the relay enters the document, the document
    // asks to save what the user has and starts afresh (CQuorelDoc::ClearForConnection); when the user keeps it,
    // the connection ends there (kStayOpen, no message) and the document is as it was. The catalog number is
    // decoded here, once.
    CResult Identify(bool bCatalogRule);

    // The code-operated-switch path was left without a relay on line: the switch hears the hang-up ("+++",
    // "ATH"), the port closes, and the document is off line, not remote, with the port record it had before the
    // attempt. Nothing else of the document changes.
    void LeaveSwitch();
    // Puts the port record back as it was before the attempt.
    void Restore();

private:
    void ReadUnitName();

    CQuorelDoc& m_doc;
    CCommPortInfo m_saved;
    int m_nSavedAddress = 1;
};
