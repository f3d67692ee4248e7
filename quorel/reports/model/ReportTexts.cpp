/*
 * Turns a string number into the text a report prints. ReportText asks the string table through
 * LoadString first and turns to OwnReportText only when that fails; OwnReportText searches the
 * constant table kTexts. The search depends on the rows' order, so two compile-time checks guard
 * the table: one for ascending, unique numbers, one for the unbroken run of register subtitles.
 * The functions here share nothing but that constant table, so they need no setup and no order of
 * calls.
 */
#include "ReportTexts.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{
// One number with its text. The texts are string literals, so a pointer handed out by
// OwnReportText stays valid for the whole run and must not be freed.
struct CReportTextRow
{
    // The search key; a new row goes where this number falls in the order, not at the end of a
    // topic group.
    unsigned m_nID;
    const char* m_pszText;
};

// Ordered by string number: the lookup is a binary search, and the order is checked below.
constexpr CReportTextRow kTexts[] = {
    {101, "Load Values"},
    {104, "Load Min/Max Demand Values"},
    {105, "Demand Values"},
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
    {45139, "Soft Timers"},
    {45140, "Pickup Before Operate"},
    {45141, "Dropout After Operate"},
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
    {45282, "OR"},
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
    {50112, "Data Loaded From:"},
    {50113, "Waveform Capture"},
    {50114, "FLI Index User Names"},
    {50174, "Programmable Inputs"},
    {50176, "Programmable Outputs"},
    {50177, "Programmable Outputs - Feedbacks"},
    {50178, "Programmable I/O"},
    {50179, "I1  "},
    {50180, "I2  "},
    {50187, "TIMERS:"},
    {50188, "NAMES:"},
    {50189, "Out-1"},
    {50190, "Out-2"},
    {50191, "Out-3"},
    {50192, "Out-4"},
    {50193, "Out-5"},
    {50194, "Out-6"},
    {50195, "Out-7"},
    {50196, "Out-8"},
    {50197, "FB01"},
    {50198, "FB02"},
    {50199, "FB03"},
    {50200, "FB04"},
    {50201, "FB05"},
    {50202, "FB06"},
    {50203, "FB07"},
    {50204, "FB08"},
    {50208, "Communications"},
    {50209, "Legend:"},
    {50212, "Date"},
    {50308, "Power Quality Settings"},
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
    {50455, "I1"},
    {50456, "I2"},
    {50457, "I3"},
    {50458, "I4"},
    {50459, "I5"},
    {50460, "I6"},
    {50461, "I7"},
    {50462, "I8"},
    {50463, "I9"},
    {50464, "I10"},
    {50465, "I11"},
    {50466, "I12"},
    {50467, "I13"},
    {50476, "Save Metering Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {50478, "Operation Number"},
    {50480, "Programmable Outputs - Targets"},
    {50484, "Controls Names:"},
    {50497, "Inputs Names:"},
    {51055, "LED01"},
    {51056, "LED02"},
    {51057, "LED03"},
    {51058, "LED04"},
    {51059, "LED05"},
    {51060, "LED06"},
    {51061, "LED07"},
    {51062, "LED08"},
    {51063, "LED09"},
    {51064, "LED10"},
    {51065, "LED11"},
    {51066, "LED12"},
    {51067, "LED13"},
    {51068, "LED14"},
    {51069, "LED15"},
    {51070, "LED16"},
    {51071, "LED17"},
    {51072, "LED18"},
    {51073, "LED19"},
    {51074, "LED20"},
    {51075, "LED21"},
    {51076, "LED22"},
    {51077, "LED23"},
    {51078, "LED24"},
    {59142, "CATALOG NUMBER"},
    {59148, "Serial Number"},
    {59149, "Unit Number"},
    {59150, "Access Mode"},
};

// Compares each row with the one before it. Neighbours are enough, because a strictly rising chain
// can hold no equal or swapped pair further apart.
constexpr bool IsOrderedAndUnique()
{
    // Starts at 1 because row n - 1 is read. The test is >=, so 45518 followed by 45517 fails, and
    // so does 45518 entered twice.
    for (size_t n = 1; n < std::size(kTexts); ++n)
        if (kTexts[n - 1].m_nID >= kTexts[n].m_nID)
            return false;
    return true;
}
// A misplaced row stops the build here. Without this check lower_bound would run on an unsorted
// range and could miss numbers that are in the table.
static_assert(IsOrderedAndUnique(), "report texts are ordered by string number, each number once");

// Proves that IDS_RPT_REGISTER_1 + n has a row for each of the 32 registers, so a register's
// subtitle number can be computed from its index. Only the numbers are checked, not the wording of
// the texts.
constexpr bool RegistersRunOn()
{
    // The run goes from 45580 for n = 0 to 45611 for n = 31.
    for (unsigned n = 0; n < 32; ++n)
    {
        // std::lower_bound is constexpr only from C++20 on, which this use inside a static_assert
        // needs.
        const auto* row = std::lower_bound(std::begin(kTexts), std::end(kTexts), IDS_RPT_REGISTER_1 + n,
                                           [](const CReportTextRow& r, unsigned id) { return r.m_nID < id; });
        // The search stops at the first number not below the one wanted, so a gap shows up as a
        // different number: 45612, which has no row, would land on 45613. The end test comes first
        // because the end must not be dereferenced.
        if (row == std::end(kTexts) || row->m_nID != IDS_RPT_REGISTER_1 + n)
            return false;
    }
    return true;
}
// This search relies on the order asserted above, so keep both checks when the table changes.
static_assert(RegistersRunOn(), "the 32 register subtitles have a text each");
} // namespace

// Finds the number by binary search in kTexts alone, without asking the string table. A caller has
// to test the result before making a string of it.
const char* OwnReportText(unsigned nID)
{
    // For 41000 this lands on that very row and the text is "4.35". For 45519 it lands on 45562,
    // the next higher number, which is why the number is compared again below.
    const auto* row = std::lower_bound(std::begin(kTexts), std::end(kTexts), nID,
                                       [](const CReportTextRow& r, unsigned id) { return r.m_nID < id; });
    // A number above the last row, such as 60000, gives the end of the table, and the first test
    // keeps that from being read. Numbers of EReportString without a row, such as 50309, also end
    // in nullptr here.
    return row != std::end(kTexts) && row->m_nID == nID ? row->m_pszText : nullptr;
}

// The string table wins over the own table, so changing a text in kTexts has no effect on the
// output wherever the string table holds the same number.
std::string ReportText(unsigned nID)
{
    std::string text;
    // The result of LoadString decides whether its text is used; the content of the string is not
    // examined.
    if (LoadString(nID, text))
        return text;
    // The fallback does not reuse the local string, so nothing a failed load may have left in it
    // reaches the caller.
    const char* pszOwn = OwnReportText(nID);
    // Building a std::string from a null pointer is undefined, so a missing row has to become an
    // empty string explicitly.
    return pszOwn ? pszOwn : std::string();
}
