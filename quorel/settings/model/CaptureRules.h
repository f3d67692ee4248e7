#pragma once

#include "quorel/shell/SettingRange.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CDfrWaveCapture;
class CWaveCapture;

// The rules of the two capture pages of the settings sheet: "Waveform Capture" (template 200, CWaveCapture) and
// "Digital Fault Recorder" (template 313, CDfrWaveCapture). Each check box sets or clears one bit of a word of
// its record; the value labels open the value editor.
namespace CaptureRules
{
enum ECaptureWord
{
    kMaskA, // waveform capture trigger masks A, B and C
    kMaskB,
    kMaskC,
    kElements, // recorder element triggers
    kMisc,     // recorder miscellaneous triggers
    kChannels, // recorder analog channels
};

// One check box: its control, label, word and bit.
struct CCaptureBox
{
    int m_nControl;
    const char* m_szLabel;
    ECaptureWord m_eWord;
    int m_nBit;
};

// The relay facts the pages look at.
struct CCaptureRelay
{
    int m_nRelayType = 1;
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
};

// The value labels of template 200 and 313 and the editor's texts.
enum ECaptureValue : int
{
    kRecordTypeText = 2842,      // page 200
    kTriggerPositionText = 2843, // page 200
    kSingleShotText = 2844,      // page 200
    kAppendedText = 2845,        // page 200
    kPreTriggerText = 2845,      // page 313
    kRecordsText = 2846,         // page 313
    kPostTriggerText = 3903,     // page 313
    kOneShotOn = 3901,           // page 313, radio buttons
    kOneShotOff = 3912,
};
constexpr const char* kSingleShotRequired = "Single Shot Mode must be ON when Record Type = 3.";
// The over-memory warning of the recorder page.
extern const char* const kOverMemoryWarning;

// The trigger boxes of page 200, and every box of page 313 (triggers, then the analog channels).
std::span<const CCaptureBox> WaveTriggerBoxes();
std::span<const CCaptureBox> DfrBoxes();
const CCaptureBox* FindBox(std::span<const CCaptureBox> boxes, int nControl);

// The trigger boxes a relay hides on either page: 67P, 67N, 81R, 81S, 59 and 59G on the KZR4300X models, 59G
// also with special firmware or before 4.1.
std::vector<int> HiddenTriggerBoxes(const CCaptureRelay& relay);
// Whether the recorder page shows a channel box: 3I0 and 3V0 on relay types 3 and 4 only, the bus voltage on
// type 5 only, the seven phase and neutral channels always.
bool ShowsChannelBox(const CCaptureBox& box, int nRelayType);

// Waveform capture.
bool IsChecked(const CWaveCapture& record, const CCaptureBox& box);
// A trigger box's new state into its bit; the 59G box changes nothing on the KZR4300X models or with special
// firmware.
void SetTrigger(CWaveCapture& record, const CCaptureBox& box, bool bChecked, const CCaptureRelay& relay);
// The record type chosen (0 to 3): the trigger position is brought into the type's range (the new position's
// text, else empty), type 3 switches single shot on, bits 0-1 take the type with bits 6 and 7 kept, and the
// range row follows (SetRecordLimit).
std::string ChangeRecordType(CWaveCapture& record, int nType);
// Single shot on or off; off with record type 3 is refused (the message, single shot stays on).
std::string SetSingleShot(CWaveCapture& record, bool bOn);
void SetAppendedRecords(CWaveCapture& record, bool bOn);
int RecordType(const CWaveCapture& record);

// Digital fault recorder.
bool IsChecked(const CDfrWaveCapture& record, const CCaptureBox& box);
// A trigger box's new state into its bit.
void SetTrigger(CDfrWaveCapture& record, const CCaptureBox& box, bool bChecked);
// A channel box clicked into state bChecked: adding a channel that leaves no record is refused (false: the box
// goes back and the warning shows); otherwise the bit follows and the record count is brought up to date.
bool SetChannel(CDfrWaveCapture& record, const CCaptureBox& box, bool bChecked);
// One shot on or off; when the memory then holds no record both cycle counts become 5 (true: the warning
// shows). The record count is brought up to date.
bool SetOneShot(CDfrWaveCapture& record, bool bOn);
// The editor's range of the pre- (bPre) or post-trigger cycles: 2 to the largest count that leaves the other.
CSettingRange CycleRange(const CDfrWaveCapture& record, bool bPre);
// A new pre- or post-trigger count: refused (false: the warning shows) when it leaves no record; otherwise set
// and the record count brought up to date.
bool SetCycles(CDfrWaveCapture& record, bool bPre, int nCycles);
} // namespace CaptureRules
