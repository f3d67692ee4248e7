// The settings report's sections of the digital fault recorder and the waveform capture.
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include <cstdio>

namespace
{
// The string numbers of the capture sections' labels.
enum ECaptureReportString : unsigned
{
    kCaptureTriggerSources = 50115,
    kCapture51P = 50011,
    kCapture50P1 = 50012,
    kCapture50P2 = 50013,
    kCapture50P3 = 50014,
    kCapture51N = 50015,
    kCapture50N1 = 50016,
    kCapture50N2 = 50017,
    kCapture50N3 = 50018,
    kCapture46 = 50019,
    kCapture27 = 50027,
    kCapture59 = 50028,
    kCapture79V = 50037,
    kCapture67P = 50039,
    kCapture67N = 50040,
    kCapture81S = 50045,
    kCapture81R = 50046,
    kCapture46A = 50483,
    kCapture59G = 51046,
    kCaptureWci = 45341,
    kCaptureTrip = 50117,
    kCaptureBreaker = 50116,
    kCapturePickupAlarm = 244,
    kCapture21P1 = 45096,
    kCapture21P2 = 45097,
    kCapture21P3 = 45098,
    kCapture21P4 = 45099,
    kCaptureAnalogChannels = 238,
    kCaptureCurrentA = 45083, // to 45089: bits 0 to 6
    kCaptureVoltage3V0 = 45090,
    kCaptureCurrent3I0 = 45091,
    kCaptureVoltageBus = 45092,
    kCaptureSettings = 32785,
    kCapturePostTrigger = 45571,
    kCapturePreTrigger = 45572,
    kCaptureOneShot = 249,
    kCaptureRecordCount = 239,
    kCaptureRecordType = 45556,
    kCaptureTriggerPosition = 45557,
    kCaptureSingleShot = 45558,
    kCaptureAppended = 45559,
    kCaptureOff = 45554,
    kCaptureOn = 45555,
};

// Picks which of the recorder's two trigger words holds a line's bit: m_dwElementTriggers or
// m_dwMiscTriggers.
enum class ERecorderWord
{
    kElements,
    kMisc,
};

// One On/Off line of the recorder's trigger list: the label's string number, the word to read and
// the bit in it, counted from 0 at the low end.
struct CRecorderLine
{
    unsigned m_nLabel;
    ERecorderWord m_eWord;
    int m_nBit;
};

// Down the left column, then down the right one.
constexpr CRecorderLine kRecorderTriggerLines[] = {
    {kCapture51P, ERecorderWord::kElements, 23},  {kCapture50P1, ERecorderWord::kElements, 19},
    {kCapture50P2, ERecorderWord::kElements, 20}, {kCapture50P3, ERecorderWord::kElements, 21},
    {kCapture51N, ERecorderWord::kElements, 22},  {kCapture50N1, ERecorderWord::kElements, 16},
    {kCapture50N2, ERecorderWord::kElements, 17}, {kCapture50N3, ERecorderWord::kElements, 18},
    {kCapture79V, ERecorderWord::kElements, 2},   {kCaptureWci, ERecorderWord::kMisc, 2},
    {kCapture46, ERecorderWord::kElements, 26},   {kCapture46A, ERecorderWord::kElements, 27},
    {kCapture59G, ERecorderWord::kElements, 11},  {kCapture27, ERecorderWord::kElements, 0},
    {kCapture21P1, ERecorderWord::kElements, 7},  {kCapture21P2, ERecorderWord::kElements, 8},
    {kCapture21P3, ERecorderWord::kElements, 9},  {kCapture21P4, ERecorderWord::kElements, 10},
    {kCaptureTrip, ERecorderWord::kMisc, 0},      {kCaptureBreaker, ERecorderWord::kMisc, 1},
    {kCapture59, ERecorderWord::kElements, 1},    {kCapture81S, ERecorderWord::kElements, 3},
    {kCapture81R, ERecorderWord::kElements, 4},   {kCapture67P, ERecorderWord::kElements, 24},
    {kCapture67N, ERecorderWord::kElements, 25},  {kCapturePickupAlarm, ERecorderWord::kMisc, 3},
};

// Picks one of the capture record's three trigger masks. A further mask needs its own branch in
// maskOf, which takes mask C for whatever is neither kA nor kB.
enum class EWaveMask
{
    kA,
    kB,
    kC,
};

// One On/Off line of the waveform capture's trigger list. Bits are numbered within the line's own
// mask and differ from the recorder's: kCapture51P is bit 7 of kA here, but bit 23 of the
// recorder's element word.
struct CWaveLine
{
    unsigned m_nLabel;
    EWaveMask m_eMask;
    int m_nBit;
};

// The trigger list is cut in two around the 59G line, which depends on the firmware; the order of
// entries is the order in the report.
constexpr CWaveLine kWaveLinesBefore59G[] = {
    {kCapture51P, EWaveMask::kA, 7},  {kCapture50P1, EWaveMask::kA, 4}, {kCapture50P2, EWaveMask::kA, 5},
    {kCapture50P3, EWaveMask::kA, 6}, {kCapture51N, EWaveMask::kA, 3},  {kCapture50N1, EWaveMask::kA, 0},
    {kCapture50N2, EWaveMask::kA, 1}, {kCapture50N3, EWaveMask::kA, 2}, {kCapture67P, EWaveMask::kB, 0},
    {kCapture67N, EWaveMask::kB, 1},  {kCapture46, EWaveMask::kB, 2},   {kCapture27, EWaveMask::kB, 3},
    {kCapture59, EWaveMask::kB, 4},
};
constexpr CWaveLine kWaveLine59G = {kCapture59G, EWaveMask::kC, 5};
constexpr CWaveLine kWaveLinesAfter59G[] = {
    {kCapture79V, EWaveMask::kB, 5},  {kCapture81S, EWaveMask::kB, 6},     {kCapture81R, EWaveMask::kB, 7},
    {kCaptureTrip, EWaveMask::kC, 0}, {kCaptureBreaker, EWaveMask::kC, 1}, {kCaptureWci, EWaveMask::kC, 2},
};

// Moves the wanted bit to the lowest place and tests it, the shift binding tighter than the &:
// 0x00080000 with bit 19 gives 1 and so the On text. nBit has to stay within 0 to 31.
std::string CaptureOnOff(uint32_t dwWord, int nBit)
{
    return LoadString((dwWord >> nBit & 1u) ? kCaptureOn : kCaptureOff);
}

// A text of a record's text table by an index the record holds; "----" outside the table.
template <size_t N> std::string CaptureChoice(const std::string (&texts)[N], uint32_t nIndex)
{
    // The index is unsigned, so one comparison covers the whole range: with a table of 2 texts, 0
    // and 1 give a text and 2 gives the dashes.
    return nIndex < N ? texts[nIndex] : std::string("----");
}
} // namespace

// Writes the trigger sources, the analog channels and the settings in that order, between
// BeginSection and EndSection. The trigger lines come from a table; the channel lines depend
// partly on the relay type.
void CSettingsReport::AddFaultRecorder()
{
    const CDfrWaveCapture& recorder = m_doc.m_dfrWaveCapture;
    const CDfrControl control = recorder.m_control;
    BeginSection(kSectionDigitalFaultRecord);
    AddSubTitle(kCaptureTriggerSources, 0);
    for (const CRecorderLine& line : kRecorderTriggerLines)
        m_pCurrentPage->AddSettingLine(CaptureOnOff(line.m_eWord == ERecorderWord::kElements
                                                        ? control.m_dwElementTriggers
                                                        : control.m_dwMiscTriggers,
                                                    line.m_nBit),
                                       line.m_nLabel);

    // The channels are labelled as the record names its bits: bit 7 the residual current, bit 8 the residual
    // voltage (the page's boxes say the same).
    AddSubTitle(kCaptureAnalogChannels, 0);
    const int nType = m_doc.m_model.m_nRelayType;
    // Label and bit advance together, from 45083 + 0 up to 45083 + 6 = 45089, so these seven
    // strings have to stay consecutive.
    for (int nBit = 0; nBit < 7; ++nBit)
        m_pCurrentPage->AddSettingLine(CaptureOnOff(control.m_wAnalogChannels, nBit),
                                       kCaptureCurrentA + static_cast<unsigned>(nBit));
    // Here the labels run against the bits: bit 7 takes string 45091 and bit 8 takes 45090, so the
    // loop above cannot simply be extended.
    if (nType == 3 || nType == 4)
    {
        m_pCurrentPage->AddSettingLine(CaptureOnOff(control.m_wAnalogChannels, 7), kCaptureCurrent3I0);
        m_pCurrentPage->AddSettingLine(CaptureOnOff(control.m_wAnalogChannels, 8), kCaptureVoltage3V0);
    }
    if (nType == 5)
        m_pCurrentPage->AddSettingLine(CaptureOnOff(control.m_wAnalogChannels, 9), kCaptureVoltageBus);

    AddSubTitle(kCaptureSettings, 0);
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    // The recorder's cycle counts are formatted with the range row of the waveform capture record,
    // not with one of its own.
    const int nRow = m_doc.m_waveCapture.m_index.m_anRow[0];
    m_pCurrentPage->AddSettingLine(table.FormatSettingValue(control.m_wPreTriggerCycles, nRow), kCapturePreTrigger);
    m_pCurrentPage->AddSettingLine(table.FormatSettingValue(control.m_wPostTriggerCycles, nRow), kCapturePostTrigger);
    // Any non-zero value counts as On; the words are literals here, not the string table's texts
    // that CaptureOnOff loads.
    m_pCurrentPage->AddSettingLine(control.m_wOneShot != 0 ? "On" : "Off", kCaptureOneShot);
    // The count the recorder page shows; the report leaves the record as it is.
    char szRecords[16];
    // Sixteen characters hold any 32-bit int: at most 11 with the sign, plus the terminating zero.
    std::snprintf(szRecords, sizeof szRecords, "%d", recorder.RecordCountShown());
    m_pCurrentPage->AddSettingLine(szRecords, kCaptureRecordCount);
    EndSection();
}

// Writes the trigger list from the three masks, then the mode choices and the trigger position.
// m_dwMode packs several choices, which are taken apart below one at a time.
void CSettingsReport::AddWaveformCapture()
{
    const CWaveCapture& capture = m_doc.m_waveCapture;
    auto maskOf = [&capture](EWaveMask eMask)
    {
        return eMask == EWaveMask::kA   ? capture.m_dwTriggerMaskA
               : eMask == EWaveMask::kB ? capture.m_dwTriggerMaskB
                                        : capture.m_dwTriggerMaskC;
    };
    auto addLine = [&](const CWaveLine& line)
    { m_pCurrentPage->AddSettingLine(CaptureOnOff(maskOf(line.m_eMask), line.m_nBit), line.m_nLabel); };
    BeginSection(kSectionWaveformCapture);
    AddSubTitle(kCaptureTriggerSources, 0);
    for (const CWaveLine& line : kWaveLinesBefore59G)
        addLine(line);
    if (CaptureHas59GTrigger(m_doc.m_model.m_fFirmware, m_doc.m_model.m_bSpecialFirmware != 0))
        addLine(kWaveLine59G);
    for (const CWaveLine& line : kWaveLinesAfter59G)
        addLine(line);

    AddSubTitle(kCaptureSettings, 0);
    // The mask leaves only the record type bits of m_dwMode; a type beyond the text table prints
    // as dashes instead of reading past its end.
    m_pCurrentPage->AddSettingLine(
        CaptureChoice(capture.m_astrRecordType, capture.m_dwMode & CWaveCapture::kRecordTypeMask), kCaptureRecordType);
    m_pCurrentPage->AddSettingLine(
        m_doc.GetRangeTable().FormatSettingValue(capture.m_nTriggerPosition, capture.m_index.m_anRow[0]),
        kCaptureTriggerPosition);
    // The flag is turned into 0 or 1 because the masked value is the flag's own bit, which need
    // not be 1 and could lie outside the table.
    m_pCurrentPage->AddSettingLine(
        CaptureChoice(capture.m_astrSingleShot, (capture.m_dwMode & CWaveCapture::kSingleShot) ? 1u : 0u),
        kCaptureSingleShot);
    m_pCurrentPage->AddSettingLine(
        CaptureChoice(capture.m_astrAppendedRecords, (capture.m_dwMode & CWaveCapture::kAppendedRecords) ? 1u : 0u),
        kCaptureAppended);
    EndSection();
}
