#include "CaptureRules.h"

#include "quorel/common/CaptureModeWord.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "quorel/records/WaveCapture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace CaptureRules
{
const char* const kOverMemoryWarning = "WARNING: Over Memory Allocation\r\n\r\n"
                                       "Reduce Pre  Trigger cycles or\r\n"
                                       "Reduce Post Trigger cycles or\r\n"
                                       "Reduce number of Analog Channels";

namespace
{
constexpr int kBox59G = 2870;
constexpr int kKzr4300XHiddenBoxes[] = {2859, 2860, 2866, 2865, 2863, kBox59G}; // 67P, 67N, 81R, 81S, 59, 59G
constexpr int kCaptureBox3I0 = 2874, kCaptureBox3V0 = 2878, kCaptureBoxBus = 2879;

constexpr std::array<CCaptureBox, 20> kWaveBoxes = {{
    {2850, "51P (3I>)", kMaskA, 7},     {2851, "50P-1 (3I>>1)", kMaskA, 4}, {2852, "50P-2 (3I>>2)", kMaskA, 5},
    {2853, "50P-3 (3I>>3)", kMaskA, 6}, {2854, "51N (IN>)", kMaskA, 3},     {2856, "50N-1 (IN>>1)", kMaskA, 0},
    {2857, "50N-2 (IN>>2)", kMaskA, 1}, {2858, "50N-3 (IN>>3)", kMaskA, 2}, {2859, "67P (3I>->)", kMaskB, 0},
    {2860, "67N (IN>->)", kMaskB, 1},   {2861, "46 (Insc>)", kMaskB, 2},    {2862, "27 (U<)", kMaskB, 3},
    {2863, "59 (U>)", kMaskB, 4},       {2864, "79V (O->IU<)", kMaskB, 5},  {2865, "81S (f<)", kMaskB, 6},
    {2866, "81R (f>)", kMaskB, 7},      {2867, "Trip", kMaskC, 0},          {2868, "Breaker", kMaskC, 1},
    {2869, "WCI", kMaskC, 2},           {kBox59G, "59G (UO>)", kMaskC, 5},
}};

constexpr std::array<CCaptureBox, 36> kRecorderBoxes = {{
    {2862, "27 (U<)", kElements, 0},
    {2863, "59 (U>)", kElements, 1},
    {2864, "79V (O->IU<)", kElements, 2},
    {2865, "81S (f<)", kElements, 3},
    {2866, "81R (f>)", kElements, 4},
    {2880, "21-P1 (Ph Dist-1)", kElements, 7},
    {2882, "21-P2 (Ph Dist-2)", kElements, 8},
    {2883, "21-P3 (Ph Dist-3)", kElements, 9},
    {2884, "21-P4 (Ph Dist-4)", kElements, 10},
    {kBox59G, "59G (UO>)", kElements, 11},
    {2856, "50N-1 (IN>>1)", kElements, 16},
    {2857, "50N-2 (IN>>2)", kElements, 17},
    {2858, "50N-3 (IN>>3)", kElements, 18},
    {2851, "50P-1 (3I>>1)", kElements, 19},
    {2852, "50P-2 (3I>>2)", kElements, 20},
    {2853, "50P-3 (3I>>3)", kElements, 21},
    {2854, "51N (IN>)", kElements, 22},
    {2850, "51P (3I>)", kElements, 23},
    {2859, "67P (3I>->)", kElements, 24},
    {2860, "67N (IN>->)", kElements, 25},
    {2861, "46 (Insc>)", kElements, 26},
    {2881, "46 A (Insc>A)", kElements, 27},
    {2867, "Trip", kMisc, 0},
    {2868, "Breaker", kMisc, 1},
    {2869, "WCI", kMisc, 2},
    {3909, "PU Alarm", kMisc, 3},
    {2855, "Current Phase  A", kChannels, 0},
    {2871, "Current Phase  B", kChannels, 1},
    {2872, "Current Phase  C", kChannels, 2},
    {2873, "Current Phase  N", kChannels, 3},
    {2875, "Voltage Phase  A", kChannels, 4},
    {2876, "Voltage Phase  B", kChannels, 5},
    {2877, "Voltage Phase  C", kChannels, 6},
    {kCaptureBox3I0, "Current 3IO", kChannels, 7},
    {kCaptureBox3V0, "Voltage 3V0", kChannels, 8},
    {kCaptureBoxBus, "Voltage Bus", kChannels, 9},
}};

template <size_t N> constexpr bool CaptureControlsUnique(const std::array<CCaptureBox, N>& boxes)
{
    for (size_t a = 0; a < N; ++a)
        for (size_t b = a + 1; b < N; ++b)
            if (boxes[a].m_nControl == boxes[b].m_nControl ||
                (boxes[a].m_eWord == boxes[b].m_eWord && boxes[a].m_nBit == boxes[b].m_nBit))
                return false;
    return true;
}
static_assert(CaptureControlsUnique(kWaveBoxes) && CaptureControlsUnique(kRecorderBoxes),
              "one box a control, one box a bit");

uint32_t* WaveWord(CWaveCapture& record, ECaptureWord eWord)
{
    switch (eWord)
    {
    case kMaskA:
        return &record.m_dwTriggerMaskA;
    case kMaskB:
        return &record.m_dwTriggerMaskB;
    default:
        return &record.m_dwTriggerMaskC;
    }
}

void SetCaptureBit(uint32_t& dwWord, int nBit, bool bOn)
{
    if (bOn)
        dwWord |= 1u << nBit;
    else
        dwWord &= ~(1u << nBit);
}

// The recorder's word of a box, read from the packed control structure.
uint32_t RecorderWord(const CDfrControl& c, ECaptureWord eWord)
{
    switch (eWord)
    {
    case kElements:
        return c.m_dwElementTriggers;
    case kMisc:
        return c.m_dwMiscTriggers;
    default:
        return c.m_wAnalogChannels;
    }
}

void SetRecorderWord(CDfrControl& c, ECaptureWord eWord, uint32_t dwValue)
{
    switch (eWord)
    {
    case kElements:
        c.m_dwElementTriggers = dwValue;
        break;
    case kMisc:
        c.m_dwMiscTriggers = dwValue;
        break;
    default:
        c.m_wAnalogChannels = static_cast<uint16_t>(dwValue);
        break;
    }
}

int RecorderChannels(const CDfrControl& c)
{
    return CDfrWaveCapture::CountChannels(c.m_wAnalogChannels);
}
} // namespace

std::span<const CCaptureBox> WaveTriggerBoxes()
{
    return kWaveBoxes;
}

std::span<const CCaptureBox> DfrBoxes()
{
    return kRecorderBoxes;
}

const CCaptureBox* FindBox(std::span<const CCaptureBox> boxes, int nControl)
{
    const auto it = std::find_if(boxes.begin(), boxes.end(),
                                 [nControl](const CCaptureBox& box) { return box.m_nControl == nControl; });
    return it == boxes.end() ? nullptr : &*it;
}

std::vector<int> HiddenTriggerBoxes(const CCaptureRelay& relay)
{
    std::vector<int> hidden;
    if (IsKzr4300XFamily(relay.m_nRelayType))
        hidden.assign(std::begin(kKzr4300XHiddenBoxes), std::end(kKzr4300XHiddenBoxes));
    if (!CaptureHas59GTrigger(relay.m_fFirmware, relay.m_bSpecialFirmware) &&
        std::find(hidden.begin(), hidden.end(), kBox59G) == hidden.end())
        hidden.push_back(kBox59G);
    return hidden;
}

bool ShowsChannelBox(const CCaptureBox& box, int nRelayType)
{
    if (box.m_nControl == kCaptureBox3I0 || box.m_nControl == kCaptureBox3V0)
        return nRelayType == 3 || nRelayType == 4;
    if (box.m_nControl == kCaptureBoxBus)
        return nRelayType == 5;
    return true;
}

bool IsChecked(const CWaveCapture& record, const CCaptureBox& box)
{
    return (*WaveWord(const_cast<CWaveCapture&>(record), box.m_eWord) >> box.m_nBit & 1u) != 0;
}

void SetTrigger(CWaveCapture& record, const CCaptureBox& box, bool bChecked, const CCaptureRelay& relay)
{
    if (box.m_nControl == kBox59G && (relay.m_nRelayType >= kKzr4300X || relay.m_bSpecialFirmware))
        return;
    SetCaptureBit(*WaveWord(record, box.m_eWord), box.m_nBit, bChecked);
}

int RecordType(const CWaveCapture& record)
{
    return static_cast<int>(record.m_dwMode & CWaveCapture::kRecordTypeMask);
}

std::string ChangeRecordType(CWaveCapture& record, int nType)
{
    const std::string strPosition =
        CaptureModeWord::ChangeRecordType(record.m_dwMode, record.m_nTriggerPosition, nType);
    record.SetRecordLimit();
    return strPosition;
}

std::string SetSingleShot(CWaveCapture& record, bool bOn)
{
    return CaptureModeWord::SetSingleShot(record.m_dwMode, bOn);
}

void SetAppendedRecords(CWaveCapture& record, bool bOn)
{
    CaptureModeWord::SetAppendedRecords(record.m_dwMode, bOn);
}

bool IsChecked(const CDfrWaveCapture& record, const CCaptureBox& box)
{
    const CDfrControl c = record.m_control;
    return (RecorderWord(c, box.m_eWord) >> box.m_nBit & 1u) != 0;
}

void SetTrigger(CDfrWaveCapture& record, const CCaptureBox& box, bool bChecked)
{
    CDfrControl c = record.m_control;
    uint32_t dwWord = RecorderWord(c, box.m_eWord);
    SetCaptureBit(dwWord, box.m_nBit, bChecked);
    SetRecorderWord(c, box.m_eWord, dwWord);
    record.m_control = c;
}

bool SetChannel(CDfrWaveCapture& record, const CCaptureBox& box, bool bChecked)
{
    const CDfrControl c = record.m_control;
    const bool bAdding = !IsChecked(record, box);
    if (bAdding && CDfrWaveCapture::IsOverMemory(c.m_wPreTriggerCycles, c.m_wPostTriggerCycles, RecorderChannels(c) + 1,
                                                 c.m_wOneShot != 0))
        return false;
    SetTrigger(record, box, bChecked);
    record.UpdateRecordCount();
    return true;
}

bool SetOneShot(CDfrWaveCapture& record, bool bOn)
{
    CDfrControl c = record.m_control;
    c.m_wOneShot = bOn ? 1 : 0;
    bool bWarn = false;
    if (CDfrWaveCapture::IsOverMemory(c.m_wPreTriggerCycles, c.m_wPostTriggerCycles, RecorderChannels(c), bOn))
    {
        // The fallback is not checked again: five cycles on each side fit any channel set with one shot on.
        c.m_wPreTriggerCycles = 5;
        c.m_wPostTriggerCycles = 5;
        bWarn = true;
    }
    record.m_control = c;
    record.UpdateRecordCount();
    return bWarn;
}

CSettingRange CycleRange(const CDfrWaveCapture& record, bool bPre)
{
    const CDfrControl c = record.m_control;
    const int nOther = bPre ? c.m_wPostTriggerCycles : c.m_wPreTriggerCycles;
    CSettingRange range{};
    range.m_lMin = 2;
    range.m_lMax = CDfrWaveCapture::CycleMaximum(RecorderChannels(c), nOther, c.m_wOneShot != 0);
    range.m_lStep = 1;
    range.m_lScale = 1;
    std::strcpy(range.m_szFormat, "%ld");
    return range;
}

bool SetCycles(CDfrWaveCapture& record, bool bPre, int nCycles)
{
    CDfrControl c = record.m_control;
    const int nPre = bPre ? nCycles : c.m_wPreTriggerCycles;
    const int nPost = bPre ? c.m_wPostTriggerCycles : nCycles;
    if (nCycles < 0 || nCycles > 0xFFFF ||
        CDfrWaveCapture::IsOverMemory(nPre, nPost, RecorderChannels(c), c.m_wOneShot != 0))
        return false;
    if (bPre)
        c.m_wPreTriggerCycles = static_cast<uint16_t>(nCycles);
    else
        c.m_wPostTriggerCycles = static_cast<uint16_t>(nCycles);
    record.m_control = c;
    record.UpdateRecordCount();
    return true;
}
} // namespace CaptureRules
