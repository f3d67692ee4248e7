/*
 * Turns the numeric codes of fault, operation and fault-recorder records into display text by
 * indexing fixed tables. Fault elements and events carry an ANSI and an IEC text per row, and the
 * public functions pick the column; fault-recorder bits go through one template lookup over
 * one-column tables. The code or bit is itself the table index, so the order of the rows is the
 * mapping, and static_asserts tie the row counts to the sizes in the header. The tables are
 * compile-time constants, so calls share no changing state and need no order.
 */
#include "HistoryNames.h"

#include <array>
#include <cstring>
#include <iterator>

namespace HistoryNames
{
namespace
{
// One fault element in both notations. The row holds no index of its own: its position in
// kElementRows is the index, so a row moved or inserted renames every element after it.
struct CElementRow
{
    const char* m_pszAnsi;
    const char* m_pszIec;
};

// Indexed by the recorded element number: index 0 is "51P" or "3I>", index 8 is "67P" or "3I>->",
// and index 16, the last, is "46A" or "Insc>A". Names without an IEC symbol, such as "Zone Step",
// repeat the same text in both columns, as this table has no mark for "same as ANSI".
constexpr CElementRow kElementRows[] = {
    {"51P", "3I>"},     {"51N", "IN>"},     {"50P-1", "3I>>1"},         {"50N-1", "IN>>1"}, {"50P-2", "3I>>2"},
    {"50N-2", "IN>>2"}, {"50P-3", "3I>>3"}, {"50N-3", "IN>>3"},         {"67P", "3I>->"},   {"67N", "IN>->"},
    {"46", "Insc>"},    {"81", "f>"},       {"Zone Step", "Zone Step"}, {"ECI-1", "ECI-1"}, {"ECI-2", "ECI-2"},
    {"SEF", "I0>"},     {"46A", "Insc>A"},
};
// Checks the number of rows only. Two rows that changed places would still compile, so the order
// has to be kept by hand.
static_assert(std::size(kElementRows) == kFaultElements, "one row an element index");

// An event row: its code, its ANSI text and its IEC text. kNumbered stands for "Message Number " and the code;
// kSame for the ANSI text.
constexpr char kNumbered[] = "Message Number ";
// RowText recognises both marks by their address, not by their characters. A row must therefore
// name the constant itself; a literal spelled the same way may have another address and would be
// shown as it stands.
constexpr char kSame[] = "";

// One event in both notations. Unlike an element row it carries its own code, which EveryCodeOnce
// compares with the row's position and RowText appends to numbered messages.
struct CEventRow
{
    // Equal to the row's index in kEventRows, so EventName can index the table directly instead of
    // searching it.
    int m_nCode;
    const char* m_pszAnsi;
    const char* m_pszIec;
};

// Indexed by event code. Names are not unique (codes 38 and 129 are both "Springs Discharged"), so
// a text cannot be turned back into a code. For codes 256 to 259 the two columns differ in
// wording: 256 reads "Message 256" in ANSI and "Message Number 256" in IEC.
constexpr CEventRow kEventRows[] = {
    {0, "51P Trip", "3I> Trip"},
    {1, "51N Trip", "IN> Trip"},
    {2, "50P-1 Trip", "3I>>1 Trip"},
    {3, "50N-1 Trip", "IN>>1 Trip"},
    {4, "50P-2 Trip", "3I>>2 Trip"},
    {5, "50N-2 Trip", "IN>>2 Trip"},
    {6, "50P-3 Trip", "3I>>3 Trip"},
    {7, "50N-3 Trip", "IN>>3 Trip"},
    {8, "67P Trip", "3I>-> Trip"},
    {9, "67N Trip", "IN>-> Trip"},
    {10, "46 Trip", "Insc> Trip"},
    {11, "27-1P Alarm", "U< Alarm"},
    {12, "59 Alarm", "U> Alarm"},
    {13, "79V Block", "O->I U< Block"},
    {14, "81S-1 Trip", "f<1 Trip"},
    {15, "81R-1 Restore", "f>1 Restore"},
    {16, "81V Block", "fU< Block"},
    {17, "TOC Pickup-No Trip", "I> Pickup-No Trip"},
    {18, "27-3P Alarm", "3U< Alarm"},
    {19, "SEF Trip", "I0> Trip"},
    {20, "External Trip", kSame},
    {21, "External Close", kSame},
    {22, "Breaker Opened", kSame},
    {23, "Breaker Closed", kSame},
    {24, "Open Trip Contact", kSame},
    {25, "Recloser Lockout", kSame},
    {26, "Direct Trip", kSame},
    {27, "Direct Close", kSame},
    {28, "MDT Close", kSame},
    {29, "Ext. Trip and ARC", kSame},
    {30, "Reclose Initiated", kSame},
    {31, "CB Failed To Trip", kSame},
    {32, "CB Failed To Close", kSame},
    {33, "CB Pops Open", kSame},
    {34, "CB Pops Closed", kSame},
    {35, "CB State Unknown", kSame},
    {36, "CB Stuck Closed", kSame},
    {37, "Ext. Trip CB Stuck", kSame},
    {38, "Springs Discharged", kSame},
    {39, kNumbered, kSame},
    {40, "Manual Trip", kSame},
    {41, "Manual Close", kSame},
    {42, "Ground TC Enabled", kSame},
    {43, "Ground TC Disabled", kSame},
    {44, "Phase TC Enabled", kSame},
    {45, "Phase TC Disabled", kSame},
    {46, "Primary Set Active", kSame},
    {47, "Alt1 Set Active", kSame},
    {48, "Alt2 Set Active", kSame},
    {49, "Zone Step", kSame},
    {50, "Recloser Enabled", kSame},
    {51, "Recloser Disabled", kSame},
    {52, "Zone Seq Enabled", kSame},
    {53, "Zone Seq Disabled", kSame},
    {54, "50P/N-1 Disabled", "I>>1 Disabled"},
    {55, "50P/N-2 Disabled", "I>>2 Disabled"},
    {56, "50P/N-3 Disabled", "I>>3 Disabled"},
    {57, "50P/N-1 Enabled", "I>>1 Enabled"},
    {58, "50P/N-2 Enabled", "I>>2 Enabled"},
    {59, "50P/N-3 Enabled", "I>>3 Enabled"},
    {60, "81S-2 Trip", "f<2 Trip"},
    {61, "81R-2 Restore", "f>2 Restore"},
    {62, "81O-1 Overfreq.", "f>1 Overfreq."},
    {63, "81O-2 Overfreq", "f>2 Overfreq"},
    {64, "CloseFailed/No Sync", "CloseFailed/NoSync"},
    {65, "LBLL", kSame},
    {66, "LBDL", kSame},
    {67, "DBLL", kSame},
    {68, "DBDL", kSame},
    {69, kNumbered, kSame},
    {70, "Blown Fuse Alarm", kSame},
    {71, "OC Trip Counter", "I> Trip Counter"},
    {72, "Accumulated KSI", kSame},
    {73, "79 Counter1 Alarm", "O->I1 Counter Alarm"},
    {74, "Phase Demand Alarm", kSame},
    {75, "Neutral Demand Alm", kSame},
    {76, "Low PF Alarm", kSame},
    {77, "High PF Alarm", kSame},
    {78, "Trip Coil Failure", kSame},
    {79, "kVAR Demand Alarm", kSame},
    {80, "79 Counter2 Alarm", "O->I2 Counter Alarm"},
    {81, "Pos. kVAR Alarm", kSame},
    {82, "Neg. kVAR Alarm", kSame},
    {83, "Load Alarm", kSame},
    {84, "Cold Load Alarm", kSame},
    {85, "Pos. Watt Alarm 1", kSame},
    {86, "Pos. Watt Alarm 2", kSame},
    {87, "32P Trip", "I1-> Trip"},
    {88, "32N Trip", "I2-> Trip"},
    {89, kNumbered, kSame},
    {90, "Event Capture #1", kSame},
    {91, "Event Capture #2", kSame},
    {92, "Waveform Capture", kSame},
    {93, "BFT Operation", kSame},
    {94, "Retrip Operation", "ReTrip Operation"},
    {95, "Ext. BFI Enabled", kSame},
    {96, "Ext. BFI Disabled", kSame},
    {97, "BFI Enabled", kSame},
    {98, "BFI Disabled", kSame},
    {99, kNumbered, kSame},
    {100, "ROM Failure", kSame},
    {101, "RAM Failure", kSame},
    {102, "Self Test Failed", kSame},
    {103, "EEPROM Failure", kSame},
    {104, "BATRAM Failure", kSame},
    {105, "DSP Failure", kSame},
    {106, "Control Power Fail", kSame},
    {107, "Editor Access", kSame},
    {108, "System Reboot Init", "System Reboot Init."},
    {109, "Interrupt Overlap", kSame},
    {110, "DSP COP Status", "DSP COP status"},
    {111, "System Booting", kSame},
    {112, kNumbered, kSame},
    {113, kNumbered, kSame},
    {114, kNumbered, kSame},
    {115, "Suprvsr Stack Pointer", kSame},
    {116, "User Stack Pointer", kSame},
    {117, "Task Control Block", kSame},
    {118, "Stack Base", kSame},
    {119, "Task Address", kSame},
    {120, "SHIFT_A", kSame},
    {121, "SHIFT_B", kSame},
    {122, kNumbered, kSame},
    {123, kNumbered, kSame},
    {124, kNumbered, kSame},
    {125, kNumbered, kSame},
    {126, kNumbered, kSame},
    {127, kNumbered, kSame},
    {128, "Springs Charged", kSame},
    {129, "Springs Discharged", kSame},
    {130, "79S Input Enabled", "O->I1 Input Enabled"},
    {131, "79S Input Disabled", "O->I1 Input Disabled"},
    {132, "79M Input Enabled", "O->I Input Enabled"},
    {133, "79M Input Disabled", "O->I Input Disabled"},
    {134, "TCM Input Closed", kSame},
    {135, "TCM Input Opened", kSame},
    {136, "ALT1 Input Enabled", kSame},
    {137, "ALT1 Input Disabled", kSame},
    {138, "ALT2 Input Enabled", kSame},
    {139, "ALT2 Input Disabled", kSame},
    {140, "Ext Trip Enabled", kSame},
    {141, "Ext Trip Disabled", kSame},
    {142, "Event Cap1 Init", kSame},
    {143, "Event Cap1 Reset", kSame},
    {144, "Event Cap2 Init", kSame},
    {145, "Event Cap2 Reset", kSame},
    {146, "Wave Cap. Init", kSame},
    {147, "Wave Cap. Reset", kSame},
    {148, "Ext Close Enabled", kSame},
    {149, "Ext Close Disabled", kSame},
    {150, "52a Closed", "XO Closed"},
    {151, "52a Opened", "XO Opened"},
    {152, "52b Closed", "XI Closed"},
    {153, "52b Opened", "XI Opened"},
    {154, "43a Closed", "AR Closed"},
    {155, "43a Opened", "AR Opened"},
    {156, "46 Unit Enabled", "Insc> Unit Enabled"},
    {157, "46 Unit Disabled", "Insc> Unit Disabled"},
    {158, "67P Unit Enabled", "3I>-> Unit Enabled"},
    {159, "67P Unit Disabled", "31>-> Unit Disabled"},
    {160, "67N Unit Enabled", "IN>-> Unit Enabled"},
    {161, "67N Unit Disabled", "IN>-> Unit Disabled"},
    {162, "ULI1 Input Closed", kSame},
    {163, "ULI1 Input Opened", kSame},
    {164, "ULI2 Input Closed", kSame},
    {165, "ULI2 Input Opened", kSame},
    {166, "ULI3 Input Closed", kSame},
    {167, "ULI3 Input Opened", kSame},
    {168, "ULI4 Input Closed", kSame},
    {169, "ULI4 Input Opened", kSame},
    {170, "ULI5 Input Closed", kSame},
    {171, "ULI5 Input Opened", kSame},
    {172, "ULI6 Input Closed", kSame},
    {173, "ULI6 Input Opened", kSame},
    {174, "ULI7 Input Closed", kSame},
    {175, "ULI7 Input Opened", kSame},
    {176, "ULI8 Input Closed", kSame},
    {177, "ULI8 Input Opened", kSame},
    {178, "ULI9 Input Closed", kSame},
    {179, "ULI9 Input Opened", kSame},
    {180, "CRI Input Closed", kSame},
    {181, "CRI Input Opened", kSame},
    {182, "ARC Blocked", kSame},
    {183, "ARC Enabled", kSame},
    {184, "TARC Input Opened", kSame},
    {185, "SEF Enabled", "I0> Enabled"},
    {186, "SEF Disabled", "I0> Disabled"},
    {187, "User Display On", kSame},
    {188, "User Display Off", kSame},
    {189, "Sync Check Enabled", kSame},
    {190, "Sync Check Disabled", kSame},
    {191, "Lines Synced", kSame},
    {192, "Line Sync Lost", kSame},
    {193, "CB Slow To Trip", kSame},
    {194, "Supervisory Disable", kSame},
    {195, "Supervisory Enabled", kSame},
    {196, "Sync Bypass Enabled", kSame},
    {197, "Sync Bypass Disable", "Sync Bypass Disabled"},
    {198, "25 Sync failed", "Failed to Sync"},
    {199, kNumbered, kSame},
    {200, kNumbered, kSame},
    {201, kNumbered, kSame},
    {202, kNumbered, kSame},
    {203, kNumbered, kSame},
    {204, kNumbered, kSame},
    {205, kNumbered, kSame},
    {206, kNumbered, kSame},
    {207, kNumbered, kSame},
    {208, kNumbered, kSame},
    {209, kNumbered, kSame},
    {210, kNumbered, kSame},
    {211, kNumbered, kSame},
    {212, kNumbered, kSame},
    {213, kNumbered, kSame},
    {214, kNumbered, kSame},
    {215, "59G Alarm", "UO>Alarm"},
    {216, "TGT Enabled", kSame},
    {217, "TGT Disabled", kSame},
    {218, "SIA Enabled", kSame},
    {219, "SIA Disabled", kSame},
    {220, "LIS Asserted", kSame},
    {221, "LIR Asserted", kSame},
    {222, "LIS Deasserted", kSame},
    {223, "LIR Deasserted", kSame},
    {224, "LO Asserted", kSame},
    {225, "LO Deasserted", kSame},
    {226, "TR_SET Asserted", kSame},
    {227, "TR_RST Asserted", kSame},
    {228, "TR_SET Deasserted", kSame},
    {229, "TR_RST Deasserted", kSame},
    {230, "TR_ON  Asserted", kSame},
    {231, "TR_OFF Asserted", kSame},
    {232, "TR_TAG Asserted", kSame},
    {233, "59_3P_ALARM", kSame},
    {234, "47_ALARM", kSame},
    {235, "21P-1 Zone 1 Trip", kSame},
    {236, "21P-2 Zone 2 Trip", kSame},
    {237, "21P-3 Zone 3 Trip", kSame},
    {238, "21P-4 Zone 4 Trip", kSame},
    {239, "ULI10 Input Closed", kSame},
    {240, "ULI10 Input Opened", kSame},
    {241, "ULI11 Input Closed", kSame},
    {242, "ULI11 Input Opened", kSame},
    {243, "ULI12 Input Closed", kSame},
    {244, "ULI12 Input Opened", kSame},
    {245, "ULI13 Input Closed", kSame},
    {246, "ULI13 Input Opened", kSame},
    {247, "ULI14 Input Closed", kSame},
    {248, "ULI14 Input Opened", kSame},
    {249, "ULI15 Input Closed", kSame},
    {250, "ULI15 Input Opened", kSame},
    {251, "ULI16 Input Closed", kSame},
    {252, "ULI16 Input Opened", kSame},
    {253, "46A Trip", "Insc>A Trip"},
    {254, "46A Unit Enabled", "Insc>A Unit Enabled"},
    {255, "46A Unit Disabled", "Insc>A Unit Disabled"},
    {256, "Message 256", kNumbered},
    {257, "Message 257", kNumbered},
    {258, "Message 258", kNumbered},
    {259, "Message 259", kNumbered},
};

// Proves at compile time what EventName and RowText rely on: row i holds code i, so indexing by
// code is right, and no row has the kSame mark as its ANSI text, which would make RowText call
// itself without end.
constexpr bool EveryCodeOnce()
{
    // A missing, repeated or misplaced code fails at the first row where position and code part.
    // With code 40 left out, for example, row 40 would hold code 41 and the result would be false.
    for (size_t i = 0; i < std::size(kEventRows); ++i)
        // An empty ANSI text is the mark kSame stands for (compared by its characters: the addresses of two
        // texts cannot be compared while compiling).
        if (kEventRows[i].m_nCode != static_cast<int>(i) || kEventRows[i].m_pszAnsi[0] == '\0')
            return false;
    // The loop accepts a table that merely stops early, since its rows still match their
    // positions. Comparing the size with kEvents catches that, and EventName's upper bound depends
    // on it.
    return std::size(kEventRows) == kEvents;
}
// Fails the build when a row is added without raising kEvents, or the other way round.
static_assert(EveryCodeOnce(), "the event rows run from code 0 to 259, one row a code, each with its ANSI text");

// Indexed by bit number: bit 0 is "27", bit 11 is "59G", bit 23 is "51P". Bits 28 to 31 are filled
// with "Reserved" so that each bit of a 32-bit word has an entry.
constexpr const char* kDfrElementNames[] = {
    "27",  "59",    "79V", "81S-1", "81R-1", "81-V",  "27_3P",    "21P_Z1",   "21P_Z2",   "21P_Z3",   "21P_Z4",
    "59G", "59_3P", "47",  "32P",   "32N",   "50N-1", "50N-2",    "50N-3",    "50P-1",    "50P-2",    "50P-3",
    "51N", "51P",   "67P", "67N",   "46",    "46A",   "Reserved", "Reserved", "Reserved", "Reserved",
};
// Keeps bit 31 inside the table; as with the elements, the order of the names is not checked.
static_assert(std::size(kDfrElementNames) == kDfrElements, "one name a bit of the element words");

// Bits 4 and 5 hold empty texts, so they give an empty string and not kUnknownName, which is left
// for bits outside the table.
constexpr const char* kDfrTriggerNames[] = {"Master Trip", "52A", "WCI", "Pickup Alarm", "", ""};
static_assert(std::size(kDfrTriggerNames) == kDfrTriggers);

// Not interchangeable with the trigger names, although the words overlap: bit 2 is "WCI" there and
// "Brkr Fail Alarm" here, where "WCI" is bit 4.
constexpr const char* kDfrMiscStatusNames[] = {"Master Trip", "52A", "Brkr Fail Alarm", "Pickup Alarm", "WCI", "52B"};
static_assert(std::size(kDfrMiscStatusNames) == kDfrMiscStatus);

// Resolves the marks a row may hold in place of a text. IEC naming of code 39 passes kSame, which
// leads to the ANSI column, which holds kNumbered, which gives "Message Number 39". The recursion
// goes one level deep at most, because EveryCodeOnce rules out kSame in the ANSI column.
std::string RowText(const CEventRow& row, const char* pszText)
{
    // Compares pointers. This test also serves the second pass, when kSame has led to an ANSI
    // column that is itself kNumbered.
    if (pszText == kNumbered)
        return kNumbered + std::to_string(row.m_nCode);
    return pszText == kSame ? RowText(row, row.m_pszAnsi) : std::string(pszText);
}

// N is deduced from the array passed in, so the bound follows the table and the callers need no
// size argument.
template <size_t N> std::string BitName(const char* const (&names)[N], int nBit)
{
    // The sign is tested before the cast: -1 converted to size_t would become a huge number, and
    // the order makes that case explicit. With six names, bit 5 is the last one accepted and bit 6
    // gives kUnknownName.
    return nBit >= 0 && static_cast<size_t>(nBit) < N ? std::string(names[nBit]) : std::string(kUnknownName);
}
} // namespace

// Both bounds are checked before the table is indexed, because the index comes from recorded data.
// The two failures differ on purpose in their result: a negative index gives an empty string, one
// that is too high gives a visible placeholder.
std::string FaultElementName(int32_t nIndex, bool bIec)
{
    if (nIndex < 0)
        return {};
    // Index 16 is the last with a row; 17 already ends here.
    if (nIndex >= kFaultElements)
        return kUnknownName;
    const CElementRow& row = kElementRows[nIndex];
    return bIec ? row.m_pszIec : row.m_pszAnsi;
}

// Chooses the column first and leaves the marks in it to RowText. Code 0 gives "51P Trip" in ANSI
// and "3I> Trip" in IEC naming; code 20 gives "External Trip" in both.
std::string EventName(int32_t nCode, bool bIec, bool bSpecialFirmware)
{
    // Has to come before the table access below, which uses the code as an index unchecked.
    if (nCode < 0)
        return {};
    if (nCode >= kEvents)
        return kUnknownName;
    // Two special firmware releases name their self-test events the other way round.
    const bool bIecTable = bIec ? !(!bSpecialFirmware && nCode >= 110 && nCode <= 113)
                                : (bSpecialFirmware && nCode >= 110 && nCode <= 114);
    // The swapped column shows only for code 110, "DSP COP Status" against "DSP COP status". Codes
    // 111 to 114 have kSame in the IEC column and read alike either way, so the different upper
    // limits, 113 and 114, do not change a text.
    const CEventRow& row = kEventRows[nCode];
    return RowText(row, bIecTable ? row.m_pszIec : row.m_pszAnsi);
}

// Takes a bit number, not a mask: for the word value 8 the caller passes 3 and gets "81S-1".
std::string DfrElementName(int nBit)
{
    return BitName(kDfrElementNames, nBit);
}

std::string DfrTriggerName(int nBit)
{
    return BitName(kDfrTriggerNames, nBit);
}

std::string DfrMiscStatusName(int nBit)
{
    return BitName(kDfrMiscStatusNames, nBit);
}
} // namespace HistoryNames
