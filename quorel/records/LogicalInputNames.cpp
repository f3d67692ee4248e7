/*
 * Holds two read-only tables of input function names and translates between a name and its code,
 * the code being the position in the table. LogicalInputName goes from code to name and picks the
 * table by relay type. LogicalInputCode goes back and searches only the larger table; a real name
 * found in both tables has the same code in each, so one search serves both.
 */
#include "LogicalInputNames.h"

#include <string_view>

// Inserting or moving an entry changes the meaning of the codes after it.
const char* const g_LogicalInputNames[kLogicalInputNames] = {
    "52A",
    "52B",
    "43A (AR)",
    "PH3 (3I)",
    "GRD (IN)",
    "SCC",
    "79S (O->I1)",
    "79M (O->I)",
    "TCM (TCS)",
    "50-1 (I>>1)",
    "50-2 (I>>2)",
    "50-3 (I>>3)",
    "ALT1",
    "ALT2",
    "ECI1",
    "ECI2",
    "WCI",
    "ZSC",
    "OPEN",
    "CLOSE",
    "46 (Insc>)",
    "67P (3I>->)",
    "67N (IN>->)",
    "ULI 1",
    "ULI 2",
    "ULI 3",
    "ULI 4",
    "ULI 5",
    "ULI 6",
    "ULI 7",
    "ULI 8",
    "ULI 9",
    "CRI",
    "ARCI",
    "TARC",
    "SEF (IO>)",
    "EXTBFI",
    "BFI",
    "UDI",
    "25 (SYNC)",
    "25 byp (SYNC byp)",
    "LOCAL",
    "TGT",
    "SIA",
    "LIS1",
    "LIS2",
    "LIS3",
    "LIS4",
    "LIS5",
    "LIS6",
    "LIS7",
    "LIS8",
    "LIR1",
    "LIR2",
    "LIR3",
    "LIR4",
    "LIR5",
    "LIR6",
    "LIR7",
    "LIR8",
    "TR_SET",
    "TR_RST",
    "ULI10",
    "ULI11",
    "ULI12",
    "ULI13",
    "ULI14",
    "ULI15",
    "ULI16",
    "46A (Insc>A)",
    "SWSET",
    "SHIFT_A",
    "SHIFT_B",
    "--------",
};

const char* const g_LogicalInputNames4300X[kLogicalInputNames4300X] = {
    "52A",       "52B",         "43A (AR)",    "PH3 (3I)",    "GRD (IN)",   "SCC",  "79S (O->I1)", "79M (O->I)",
    "TCM (TCS)", "50-1 (I>>1)", "50-2 (I>>2)", "50-3 (I>>3)", "ALT1",       "ALT2", "ECI1",        "ECI2",
    "WCI",       "ZSC",         "OPEN",        "CLOSE",       "46 (Insc>)", "    ", "    ",        "    ",
    "    ",      "    ",        "    ",        "    ",        "    ",       "    ", "    ",        "    ",
    "CRI",       "ARCI",        "TARC",        "SEF (IO>)",   "EXTBFI",     "BFI",  "UDI",         "\t\t",
    "     ",     "LOCAL",       "TGT",         "SIA",
};

const char* LogicalInputName(int relayType, int code)
{
    // A code the family lacks still yields its blank text; null means only that the code lies
    // outside the table, as 44 does here.
    if (relayType >= 6 && relayType <= 8)
        return code >= 0 && code < kLogicalInputNames4300X ? g_LogicalInputNames4300X[code] : nullptr;
    return code >= 0 && code < kLogicalInputNames ? g_LogicalInputNames[code] : nullptr;
}

int LogicalInputCode(const char* text, int searchLength)
{
    // Null must be caught before the string_view is built, which would read through it.
    if (text == nullptr || text[0] == '-')
        return kLogicalInputNotUsed;
    const std::string_view name(text);
    // The cap keeps the loop inside the table. A length of 62 stops after TR_RST at code 61, so
    // ULI10 gives 255.
    const int nSearch = searchLength < kLogicalInputNames ? searchLength : kLogicalInputNames;
    for (int code = 0; code < nSearch; ++code)
        if (name == g_LogicalInputNames[code])
            return code;
    return kLogicalInputNotUsed;
}
