/*
 * Turns the numeric codes in history records into the names shown for them. Both functions look a
 * code up by its position in a constant table, after range tests that keep the index inside it.
 * Event names depend on the relay kind: both kinds share one table, a two-winding relay has a
 * lower limit, and one code has a different name there. Names are not unique, as "150G-2 Enabled"
 * stands at codes 53 and 193, so a name cannot be turned back into its code.
 */
#include "VyrHistoryNames.h"

#include "quorel/records/HistoryNames.h"

#include <array>
#include <string_view>

namespace vyr::VyrHistoryNames
{
namespace
{
// Entries 0 to 29 follow the order of event codes 0 to 29 in the table below: index 9 is "51P-2"
// here and "51P-2 Trip" there. The blanks at the end of "51G-2 " and "50G-2 " belong to the texts
// and are returned with them. The last entry is empty but still a valid index.
constexpr std::array<std::string_view, kFaultElements> kFaultElementNames = {
    "87T",   "87H",    "51P-1",  "51N-1",  "50P-1", "50N-1", "150P-1", "150N-1",   "46-1",      "51P-2", "51G-2 ",
    "50P-2", "50G-2 ", "150P-2", "150G-2", "46-2",  "ECI-1", "ECI-2",  "Thru Flt", "Harm Rest", "51P-3", "51N-3",
    "50P-3", "50N-3",  "150P-3", "150N-3", "46-3",  "51G",   "50G",    "150G",     "",
};

// Three-winding relays; two-winding relays read the first 186 entries, except code 71.
constexpr std::array<std::string_view, kEventsThreeWindings> kEvents = {
    "87T Trip",            // 0
    "87H Trip",            // 1
    "51P-1 Trip",          // 2
    "51N-1 Trip",          // 3
    "50P-1 Trip",          // 4
    "50N-1 Trip",          // 5
    "150P-1 Trip",         // 6
    "150N-1 Trip",         // 7
    "46-1 Trip",           // 8
    "51P-2 Trip",          // 9
    "51G-2 Trip",          // 10
    "50P-2 Trip",          // 11
    "50G-2 Trip",          // 12
    "150P-2 Trip",         // 13
    "150G-2 Trip",         // 14
    "46-2 Trip",           // 15
    "ECI-1",               // 16
    "ECI-2",               // 17
    "Thru Flt",            // 18
    "Harm Rest",           // 19
    "51P-3 Trip",          // 20
    "51N-3 Trip",          // 21
    "50P-3 Trip",          // 22
    "50N-3 Trip",          // 23
    "150P-3 Trip",         // 24
    "150N-3 Trip",         // 25
    "46-3 Trip",           // 26
    "51G Trip",            // 27
    "50G Trip",            // 28
    "150G Trip",           // 29
    "",                    // 30
    "Fault Clear Failed",  // 31
    "Fault Cleared",       // 32
    "Harmonic Restraint",  // 33
    "Manual Trip",         // 34
    "Manual Trip Failed",  // 35
    "",                    // 36
    "",                    // 37
    "",                    // 38
    "",                    // 39
    "87T Enabled",         // 40
    "87H Enabled",         // 41
    "51P-1 Enabled",       // 42
    "51P-2 Enabled",       // 43
    "51N-1 Enabled",       // 44
    "51G Enabled",         // 45
    "50P-1 Enabled",       // 46
    "50P-2 Enabled",       // 47
    "50N-1 Enabled",       // 48
    "50G Enabled",         // 49
    "150P-1 Enabled",      // 50
    "150P-2 Enabled",      // 51
    "150N-1 Enabled",      // 52
    "150G-2 Enabled",      // 53
    "46-1 Enabled",        // 54
    "46-2 Enabled",        // 55
    "ALT1 Input Closed",   // 56
    "ALT2 Input Closed",   // 57
    "Event Cap1 Init",     // 58
    "Event Cap2 Init",     // 59
    "Wave Cap. Init",      // 60
    "Trip Input Closed",   // 61
    "SPR Input Closed",    // 62
    "TCM Input Closed",    // 63
    "Primary Set Active",  // 64
    "Alt1 Set Active",     // 65
    "Alt2 Set Active",     // 66
    "",                    // 67
    "",                    // 68
    "",                    // 69
    "Thru Flt Cntr Alm",   // 70
    "Thru Flt kASum Alm2", // 71
    "Thru Flt Cycle Alm",  // 72
    "OC Trip Cntr Alarm",  // 73
    "Diff Trip Cntr Alm",  // 74
    "Phase Demand Alarm",  // 75
    "Neutral Demand Alm",  // 76
    "Load Current Alarm",  // 77
    "Trip Coil Failure",   // 78
    "High PF Alarm",       // 79
    "Low PF Alarm",        // 80
    "kVAR Demand Alarm",   // 81
    "Pos. kVAR Alarm",     // 82
    "Neg. kVAR Alarm",     // 83
    "Pos. Watt Alarm 1",   // 84
    "Pos. Watt Alarm 2",   // 85
    "",                    // 86
    "",                    // 87
    "",                    // 88
    "",                    // 89
    "Event Capture #1",    // 90
    "Event Capture #2",    // 91
    "Waveform Capture",    // 92
    "Level-1 High",        // 93
    "Level-1 Low",         // 94
    "Level-2 High",        // 95
    "Level-2 Low",         // 96
    "",                    // 97
    "",                    // 98
    "",                    // 99
    "ROM Failure",         // 100
    "RAM Failure",         // 101
    "Self Test Failed",    // 102
    "EEPROM Failure",      // 103
    "BATRAM Failure",      // 104
    "DSP Failure",         // 105
    "Control Power Fail",  // 106
    "Editor Access",       // 107
    "System Reboot Init.", // 108
    "Interrupt Overlap",   // 109
    "DSP COP Status",      // 110
    "System Booting",      // 111
    "",                    // 112
    "",                    // 113
    "",                    // 114
    "",                    // 115
    "",                    // 116
    "",                    // 117
    "",                    // 118
    "",                    // 119
    "87T Disabled",        // 120
    "87H Disabled",        // 121
    "51P-1 Disabled",      // 122
    "51P-2 Disabled",      // 123
    "51N-1 Disabled",      // 124
    "51G-2 Disabled",      // 125
    "50P-1 Disabled",      // 126
    "50P-2 Disabled",      // 127
    "50N-1 Disabled",      // 128
    "50G-2 Disabled",      // 129
    "150P-1 Disabled",     // 130
    "150P-2 Disabled",     // 131
    "150N-1 Disabled",     // 132
    "150G-2 Disabled",     // 133
    "46-1 Disabled",       // 134
    "46-2 Disabled",       // 135
    "ALT1 Input Opened",   // 136
    "ALT2 Input Opened",   // 137
    "Event Cap1 Reset",    // 138
    "Event Cap2 Reset",    // 139
    "Wave Cap. Reset",     // 140
    "Trip Input Opened",   // 141
    "SPR Input Opened",    // 142
    "TCM Input Opened",    // 143
    "",                    // 144
    "",                    // 145
    "",                    // 146
    "",                    // 147
    "",                    // 148
    "",                    // 149
    "",                    // 150
    "",                    // 151
    "",                    // 152
    "",                    // 153
    "",                    // 154
    "",                    // 155
    "",                    // 156
    "",                    // 157
    "",                    // 158
    "",                    // 159
    "",                    // 160
    "",                    // 161
    "ULI1 Input Closed",   // 162
    "ULI1 Input Opened",   // 163
    "ULI2 Input Closed",   // 164
    "ULI2 Input Opened",   // 165
    "ULI3 Input Closed",   // 166
    "ULI3 Input Opened",   // 167
    "ULI4 Input Closed",   // 168
    "ULI4 Input Opened",   // 169
    "ULI5 Input Closed",   // 170
    "ULI5 Input Opened",   // 171
    "ULI6 Input Closed",   // 172
    "ULI6 Input Opened",   // 173
    "ULI7 Input Closed",   // 174
    "ULI7 Input Opened",   // 175
    "ULI8 Input Closed",   // 176
    "ULI8 Input Opened",   // 177
    "ULI9 Input Closed",   // 178
    "ULI9 Input Opened",   // 179
    "CRI Input Closed",    // 180
    "CRI Input Opened",    // 181
    "User Display On",     // 182
    "User Display Off",    // 183
    "",                    // 184
    "",                    // 185
    "51P-3 Enabled",       // 186
    "51G-2 Enabled",       // 187
    "51N-3 Enabled",       // 188
    "50P-3 Enabled",       // 189
    "50G-2 Enabled",       // 190
    "50N-3 Enabled",       // 191
    "150P-3 Enabled",      // 192
    "150G-2 Enabled",      // 193
    "150N-3 Enabled",      // 194
    "46-3 Enabled",        // 195
    "51P-3 Disabled",      // 196
    "51G-2 Disabled",      // 197
    "51N-3 Disabled",      // 198
    "50P-3 Disabled",      // 199
    "50G-2 Disabled",      // 200
    "50N-3 Disabled",      // 201
    "150P-3 Disabled",     // 202
    "150G-2 Disabled",     // 203
    "150N-3 Disabled",     // 204
    "46-3 Disabled",       // 205
    "",                    // 206
    "Level-3 High",        // 207
    "Level-3 Low",         // 208
    "Thru Flt kASum Alm3", // 209
    "Pos. Watt Alarm 3",   // 210
};
// The table holds the three-winding name at this code, "Thru Flt kASum Alm2", which has a
// counterpart for the third winding at code 209. A two-winding relay gets the name without a
// number instead.
constexpr int kTwoWindingAlarm = 71;
constexpr std::string_view kTwoWindingAlarmName = "Thru Flt kASum Alm";
// EventName tests against one of the two limits but indexes the same table, so the two-winding
// limit must not reach past the table's end.
static_assert(kEventsTwoWindings <= kEventsThreeWindings);
// A std::array accepts too few initializers and fills the rest with empty texts, so a lost row
// would compile and shift every later name by one code. Checking one entry in the middle and the
// last one catches such a shift. The first check also ties the replaced name to its code.
static_assert(kEvents[kTwoWindingAlarm] == "Thru Flt kASum Alm2" && kEvents[210] == "Pos. Watt Alarm 3");
// The same guard for the fault elements: entry 12 pins the first part of the list together with
// its trailing blank, entry 29 the last name before the empty one.
static_assert(kFaultElementNames[12] == "50G-2 " && kFaultElementNames[29] == "150G");
} // namespace

// The text starts with a blank, for a known element and for the unknown name alike; only a
// negative index gives a text with nothing in it.
std::string FaultElementText(int32_t nIndex)
{
    // Negative values must leave before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (nIndex < 0)
        return {};
    if (nIndex >= kFaultElements)
        return std::string(" ") + HistoryNames::kUnknownName;
    // Index 0 gives " 87T", index 10 gives " 51G-2 " with a blank at both ends, and index 30 gives
    // a single blank.
    return std::string(" ").append(kFaultElementNames[size_t(nIndex)]);
}

// The caller must pass the relay kind the record came from, as the same code can read differently:
// 186 is "51P-3 Enabled" with three windings and the unknown name with two.
std::string EventName(int32_t nCode, bool bThreeWindings)
{
    // A negative code gives an empty text, not the unknown name, so the two cases stay apart for
    // the caller.
    if (nCode < 0)
        return {};
    // The limit is the first code that is out of range. Codes inside it without a name, such as 30
    // or 185, pass this test and give the empty text of their entry, not the unknown name.
    if (nCode >= (bThreeWindings ? kEventsThreeWindings : kEventsTwoWindings))
        return HistoryNames::kUnknownName;
    // This has to come before the table lookup, which would return the three-winding name for code
    // 71.
    if (!bThreeWindings && nCode == kTwoWindingAlarm)
        return std::string(kTwoWindingAlarmName);
    // The view is copied into a string of its own, so the caller may keep or change the result
    // without touching the table.
    return std::string(kEvents[size_t(nCode)]);
}
} // namespace vyr::VyrHistoryNames
