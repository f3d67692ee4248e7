#pragma once

#include "quorel/records/CommPortInfo.h"

#include "resources/quorel/Resource.h"

#include <functional>
#include <string>
#include <string_view>

class CQuorelDoc;

// The serial side of dialing: the program's one port with the modem behind it. The program's own is
// CSerialModemLine; tests put a scripted modem here.
class IModemLine
{
public:
    virtual ~IModemLine() = default;
    // Opens the port of a port record; OpenCommPortFromInfo's result (0 opened).
    virtual int Open(const CCommPortInfo& info) = 0;
    virtual bool IsOpen() const = 0;
    // The time-outs while dialing and waiting: reads end after 525 ms, writes after 80 s + 100 ms a byte.
    virtual void SetDialTimeouts() = 0;
    // Sends a command and swallows the modem's immediate answer; false when not all of it went out or nothing
    // came back.
    virtual bool SendCommand(const std::string& text) = 0;
    // What the modem sent within the read time-out, up to 100 bytes (empty when nothing came).
    virtual std::string Read() = 0;
    // "+++", "ATH" and the port closed.
    virtual void HangUp() = 0;
    // Makes the modem link the relay link: time-outs from the baud, the port and unit address to the library.
    virtual void OpenRelayLink(const CCommPortInfo& info) = 0;
};

// The poll timer of a dial: started with its period when the number is dialled, stopped when the dial ends.
class IDialTimer
{
public:
    virtual ~IDialTimer() = default;
    virtual void StartTimer(unsigned nPeriodMs) = 0;
    virtual void StopTimer() = 0;
};

// IModemLine on the program's serial line (quorel/link).
class CSerialModemLine : public IModemLine
{
public:
    int Open(const CCommPortInfo& info) override;
    bool IsOpen() const override;
    void SetDialTimeouts() override;
    bool SendCommand(const std::string& text) override;
    std::string Read() override;
    void HangUp() override;
    void OpenRelayLink(const CCommPortInfo& info) override;
};

// What the Dial button takes from the dialog's fields.
struct CDialRequest
{
    int m_nDialMode = 0; // 0 tone; anything else dials by pulse
    int m_bCos = 0;
    std::string m_strDialString;
    std::string m_strBaud;
    std::string m_strFrame;
    std::string m_strUnitAddress; // as typed
    std::string m_strPortName;    // "COM1" ...
    std::string m_strInitString;  // the profile's modem initialisation string; empty sends none
};

// Dialing a relay through the modem, the rules of the "Modem Location" dialog's Dial, poll timer and Cancel: the
// fields checked, the port opened with the dial's port record, the modem initialised and the number dialled,
// then one poll of the modem's reply per timer tick until a reply of the table decides or 161 ticks pass. A
// connection takes the relay on line over the modem (or hands the code-operated switch to the user); every
// failure hangs up and puts the document's port record back as it was before the dial. It never shows
// anything: each step says what the dialog is to tell the user and do.
class CModemDial
{
public:
    static constexpr unsigned kTimerPeriodMs = 525;
    static constexpr unsigned kTickCount = 500;      // what a tick adds to the elapsed count
    static constexpr unsigned kTimeOutCount = 80000; // a dial still waiting beyond this count times out
    static constexpr unsigned kCommandPauseMs = 250;
    static constexpr size_t kMaxDialString = 127;
    static constexpr size_t kMaxInitString = 254;

    static constexpr const char* kEmptyDialStringText = "Please Select a valid Dial String";
    static constexpr const char* kBadDialStringText =
        "The Dial String may hold only digits, blanks and the characters * # , - W P T ! @";
    static constexpr const char* kLongDialStringText = "The Dial String may not be longer than 127 characters.";
    static constexpr const char* kLongInitStringText =
        "The modem initialization string may not be longer than 254 characters.";
    static constexpr unsigned kInitFailedText = IDS_MODEM_INIT_FAILED;
    static constexpr unsigned kTimeOutText = IDS_MODEM_TIME_OUT;
    static constexpr const char* kPortErrorText = "CommPort Error.";
    static constexpr const char* kInitCommand = "ATS2=43\r";

    // What the dialog does after a step.
    enum EEnd
    {
        kIdle,      // no dial runs (a refusal or a failure; the message, if any, to be shown)
        kWaiting,   // the dial waits for the modem: Dial disabled, the wait cursor shown
        kSwitch,    // connected to a code-operated switch: the user talks to it, then picks the unit address
        kConnected, // the relay is on line over the modem: the dialog closes with OK
    };
    // Where a refusal of the fields puts the focus.
    enum EFocus
    {
        kFocusNone,
        kFocusUnitAddress,
        kFocusDialString,
    };
    struct CStep
    {
        EEnd m_eEnd = kIdle;
        std::string m_strMessage;       // empty for none
        bool m_bWarning = true;         // a warning beep and icon; a plain box otherwise
        std::string m_strLoaderMessage; // why the protocol library did not load, shown first
        EFocus m_eFocus = kFocusNone;
        int m_nBadPosition = 0; // the bad unit-address character, 1-based
    };

    // The reply words of a modem, in the order they are searched (case-sensitive, the first found decides);
    // the failure text to show, or empty for a connection.
    struct CReplyRow
    {
        const char* m_pszWord;
        const char* m_pszFailure;
    };
    static const CReplyRow kReplyTable[8];
    // The row whose word the reply holds first in table order, nullptr when none.
    static const CReplyRow* FindReply(const std::string& reply);
    // Whether every character may go into a dial command: digits, blanks and * # , - W P T ! @.
    static bool IsDialString(const std::string& text);
    // The dial command: "ATDT" for tone (mode 0), "ATDP" otherwise, the dial string and a carriage return.
    static std::string DialCommand(int nDialMode, const std::string& dialString);

    CModemDial(CQuorelDoc& doc, IModemLine& line, IDialTimer& timer);

    // Checks the fields a dial needs (unit address, dial string, init string); a refusal with its message and
    // focus, else kWaiting with the unit address value taken.
    CStep Check(const CDialRequest& request);
    // Dials (after Check passed): kWaiting, or kIdle with the message when the port or the modem failed.
    CStep Dial(const CDialRequest& request);
    // One tick of the poll timer while waiting.
    CStep Tick();
    // Cancel: hangs up, takes the document off line and back to the port record it had before a dial.
    void Cancel();

    bool IsWaiting() const { return m_bWaiting; }
    unsigned GetElapsed() const { return m_nElapsed; }
    int GetUnitAddress() const { return m_nUnitAddress; }
    // The document's port record as it was before the last dial.
    const CCommPortInfo& GetSavedPort() const { return m_saved; }
    // The identification after a connection; tests replace it. The default is the direct path's (without the
    // catalog rule).
    std::function<CStep()> m_identify;

private:
    CStep WaitForConnect();
    CStep Connected();
    CStep Identify();
    void StopWaiting();
    void Restore();
    CStep Failure(const std::string& message);

    CQuorelDoc& m_doc;
    IModemLine& m_line;
    IDialTimer& m_timer;
    CCommPortInfo m_saved;
    bool m_bSaved = false; // a dial replaced the document's port record
    bool m_bWaiting = false;
    bool m_bConnected = false;
    bool m_bCos = false;
    unsigned m_nElapsed = 0;
    int m_nUnitAddress = 1;
};
