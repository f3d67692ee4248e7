#include "ReportTexts.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{
struct CReportTextRow
{
    unsigned m_nID;
    const char* m_pszText;
};

// Ordered by string number: the lookup is a binary search, and the order is checked below.
constexpr CReportTextRow kTexts[] = {
    {101, "Load Values"},
    {104, "Load Min/Max Demand Values"},
    {105, "Demand Values"},
    {115, "Instantaneous Voltage Threshhold"},
    {118, "Moment Time Maximum (Cycles)"},
    {119, "Voltage Threshhold"},
    {120, "Instant Time Max  (Cycles)"},
    {121, "Temp Time Max (Seconds)"},
    {122, "Sustained Time Max (Seconds)"},
    {178, "Swell Unit:"},
    {179, "Sag Unit:"},
    {180, "Momentary Voltage Threshhold"},
    {181, "Temporary Voltage Threshhold"},
    {182, "Interruption Unit:"},
    {183, "UnderVoltage Unit:"},
    {184, "Time Maximum"},
    {185, "OverVoltage Unit:"},
    {186, "Voltage THD Unit:"},
    {187, "Threshhold"},
    {188, "Initial Peak Current"},
    {189, "Peak Update Mode"},
    {190, "Window Type"},
    {191, "Demand Interval"},
    {192, "Current TDD Unit:"},
    {193, "Power Quality Metering"},
    {201, "kVab"},
    {202, "kVbc"},
    {203, "kVca"},
    {236, "UCA Communications"},
    {247, "Digital Fault Record"},
    {3953, "DNP Communication Settings:"},
    {40032, "Definite T."},
    {40040, "Disable"},
    {40041, "Standard"},
    {41000, "4.35"},
    {41010, "Quorel Version"},
    {45200, "KSI Summation"},
    {45201, "Overcurrent Trip Counter"},
    {45202, "79 (O->I) Counter 1"},
    {45203, "79 (O->I) Counter 2"},
    {45204, "Phase Demand"},
    {45205, "Neutral Demand"},
    {45206, "Demand 3P kVAR"},
    {45207, "Low PF"},
    {45208, "High PF"},
    {45209, "Load Current"},
    {45210, "Positive kVAR"},
    {45211, "Negative kVAR"},
    {45212, "Positive kWatt Alarm 1"},
    {45213, "Positive kWatt Alarm 2"},
    {45241, "Unit Name"},
    {45257, "On  "},
    {45281, "AND"},
    {45345, "ULI1"},
    {45346, "ULI2"},
    {45347, "ULI3"},
    {45348, "ULI4"},
    {45349, "ULI5"},
    {45350, "ULI6"},
    {45351, "ULI7"},
    {45352, "ULI8"},
    {45353, "ULI9"},
    {45373, "ULI10"},
    {45374, "ULI11"},
    {45375, "ULI12"},
    {45376, "ULI13"},
    {45377, "ULI14"},
    {45378, "ULI15"},
    {45379, "ULI16"},
    {45500, "KSI Sum A (L1)"},
    {45501, "KSI Sum B (L2)"},
    {45502, "KSI Sum C (L3)"},
    {45503, "Overcurrent Trips"},
    {45504, "Breaker Operations"},
    {45507, "1st Recloser Counter"},
    {45508, "2nd Recloser Counter"},
    {45509, "3rd Recloser Counter"},
    {45510, "4th Recloser Counter"},
    {45511, "Overcurrent Trips A (L1)"},
    {45512, "Overcurrent Trips B (L2)"},
    {45513, "Overcurrent Trips C (L3)"},
    {45514, "Overcurrent Trips N"},
    {45515, "CONNECTION"},
    {45516, "NO CONNECTION"},
    {45517, "Disabled"},
    {45518, "Enabled"},
    {45562, "BFT Pickup Time Delay (Sec)"},
    {45563, "ReTrip Pickup Time Delay (Sec)"},
    {45564, "BFT Dropout Time Delay (Cyc)"},
    {45565, "ReTrip Dropout Time Delay (Cyc)"},
    {45566, "Phase Level Detector PU (%)"},
    {45567, "Neutral Level Detector PU (%)"},
    {45573, "Off"},
    {45580, "Register 1"},
    {45581, "Register 2"},
    {45582, "Register 3"},
    {45583, "Register 4"},
    {45584, "Register 5"},
    {45585, "Register 6"},
    {45586, "Register 7"},
    {45587, "Register 8"},
    {45588, "Register 9"},
    {45589, "Register 10"},
    {45590, "Register 11"},
    {45591, "Register 12"},
    {45592, "Register 13"},
    {45593, "Register 14"},
    {45594, "Register 15"},
    {45595, "Register 16"},
    {45596, "Register 17"},
    {45597, "Register 18"},
    {45598, "Register 19"},
    {45599, "Register 20"},
    {45600, "Register 21"},
    {45601, "Register 22"},
    {45602, "Register 23"},
    {45603, "Register 24"},
    {45604, "Register 25"},
    {45605, "Register 26"},
    {45606, "Register 27"},
    {45607, "Register 28"},
    {45608, "Register 29"},
    {45609, "Register 30"},
    {45610, "Register 31"},
    {45611, "Register 32"},
    {45613, "Scale"},
    {45614, "Source Register Address (4xxxx)"},
    {45615, "Destination Data Type"},
    {45616, "Source Scale Type"},
    {45617, "Source Data Type"},
    {45618, "Destination Data Size"},
    {45643, "Global Register Mapping"},
    {45644, "Miscellaneous"},
    {50000, "CPU Version"},
    {50001, "Configuration Settings"},
    {50002, "Print Date"},
    {50004, "Primary Settings"},
    {50021, "Time"},
    {50051, "Alternate 1"},
    {50065, "Alternate 2"},
    {50066, "User Definable Registers"},
    {50067, "Counters"},
    {50071, "Alarm Thresholds"},
    {50072, "Breaker Fail"},
    {50073, "Breaker Fail Unit"},
    {50074, "External Input"},
    {50075, "Phase Level Detect"},
    {50076, "Neutral Level Detect"},
    {50077, "BFT Starters:"},
    {50078, "Retrip Starters:"},
    {50096, "Print Time"},
    {50097, "Master Trip Output"},
    {50098, "User Logical Output Names"},
    {50099, "ULI/ULO Configuration"},
    {50100, "ULO 1"},
    {50101, "ULO 2"},
    {50102, "ULO 3"},
    {50103, "ULO 4"},
    {50104, "ULO 5"},
    {50105, "ULO 6"},
    {50106, "ULO 7"},
    {50107, "ULO 8"},
    {50108, "ULO 9"},
    {50112, "Data Loaded From:"},
    {50113, "Waveform Capture"},
    {50114, "FLI Index User Names"},
    {50178, "Programmable I/O"},
    {50179, "I1  "},
    {50180, "I2  "},
    {50205, "Logical Inputs"},
    {50206, "User Name"},
    {50207, "User Logical Output"},
    {50208, "Communications"},
    {50212, "Date"},
    {50308, "Power Quality Settings"},
    {50309, "Units Enabled:"},
    {50420, "Fault Records"},
    {50421, "Fault Number"},
    {50422, "Fault Element"},
    {50423, "Angle"},
    {50424, "Magnitude"},
    {50425, "Record# "},
    {50426, "Ia  "},
    {50427, "Ib  "},
    {50428, "Ic  "},
    {50429, "In  "},
    {50430, "I0  "},
    {50431, "3V0"},
    {50432, "3IO"},
    {50433, "kVan"},
    {50434, "kVbn"},
    {50435, "kVcn"},
    {50436, "kV1 "},
    {50437, "kV2 "},
    {50438, "Fault Summary"},
    {50439, "Reclosure Seq."},
    {50440, "Operations Record"},
    {50441, "Operations Summary"},
    {50442, "Type"},
    {50443, "Value"},
    {50476, "Save Metering Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {50478, "Operation Number"},
    {50485, "ULO10"},
    {50486, "ULO11"},
    {50487, "ULO12"},
    {50488, "ULO13"},
    {50489, "ULO14"},
    {50490, "ULO15"},
    {50491, "ULO16"},
    {59142, "CATALOG NUMBER"},
    {59148, "Serial Number"},
    {59149, "Unit Number"},
    {59150, "Access Mode"},
};

constexpr bool IsOrderedAndUnique()
{
    for (size_t n = 1; n < std::size(kTexts); ++n)
        if (kTexts[n - 1].m_nID >= kTexts[n].m_nID)
            return false;
    return true;
}
static_assert(IsOrderedAndUnique(), "report texts are ordered by string number, each number once");

constexpr bool RegistersRunOn()
{
    for (unsigned n = 0; n < 32; ++n)
    {
        const auto* row = std::lower_bound(std::begin(kTexts), std::end(kTexts), IDS_RPT_REGISTER_1 + n,
                                           [](const CReportTextRow& r, unsigned id) { return r.m_nID < id; });
        if (row == std::end(kTexts) || row->m_nID != IDS_RPT_REGISTER_1 + n)
            return false;
    }
    return true;
}
static_assert(RegistersRunOn(), "the 32 register subtitles have a text each");
} // namespace

const char* OwnReportText(unsigned nID)
{
    const auto* row = std::lower_bound(std::begin(kTexts), std::end(kTexts), nID,
                                       [](const CReportTextRow& r, unsigned id) { return r.m_nID < id; });
    return row != std::end(kTexts) && row->m_nID == nID ? row->m_pszText : nullptr;
}

std::string ReportText(unsigned nID)
{
    std::string text;
    if (LoadString(nID, text))
        return text;
    const char* pszOwn = OwnReportText(nID);
    return pszOwn ? pszOwn : std::string();
}
