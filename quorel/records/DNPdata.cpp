/*
 * Translates DNP point type indexes to codes and names and back, looks up control names, and owns
 * the process-wide master lists. The tables are indexed directly, so row order must match the
 * header's numbering; lookups by index check the range first and give nullptr outside it.
 */
#include "DNPdata.h"

namespace
{
struct CPointTypeRow
{
    const char* m_pszCode;
    const char* m_pszName;
};
// Row n belongs to EPointType n, so "CNT" in row 3 is kCounter. A missing row still compiles but
// leaves a null code, which TypeIndex would then compare.
constexpr CPointTypeRow kPointTypeRows[CDNPdata::kPointTypes] = {
    {"BI", "Binary Inputs"},
    {"BOS", "Binary Output Status"},
    {"EVBI", "Binary Input Change Event"},
    {"CNT", "Counter"},
    {"CO", "Control Relay Output Block"},
    {"FCNT", "Frozen Counter"},
    {"AO", "Analog Output"},
    {"AI", "Analog Input"},
    {"EVAI", "Analog Change Event"},
    {"EVCNT", "Counter Event"},
};

constexpr const char* kControlNameTexts[CDNPdata::kControlNames] = {
    "NONE",
    "Trip Contact",
    "Close Contact",
    "Output 1 Contact",
    "Output 2 Contact",
    "Output 3 Contact",
    "Output 4 Contact",
    "Output 5 Contact",
    "Output 6 Contact",
    "Output 7 Contact",
    "Output 8 Contact",
    "Trip Operate",
    "Close Operate",
    "Reset Alarms/Target",
    "Reset Peak Demand Currents",
    "ULO1",
    "ULO2",
    "ULO3",
    "ULO4",
    "ULO5",
    "ULO6",
    "ULO7",
    "ULO8",
};

bool IsType(int type)
{
    return type >= 0 && type < CDNPdata::kPointTypes;
}
} // namespace

int CDNPdata::m_nShownType = 0;

const char* CDNPdata::TypeCode(int type)
{
    return IsType(type) ? kPointTypeRows[type].m_pszCode : nullptr;
}

const char* CDNPdata::TypeName(int type)
{
    return IsType(type) ? kPointTypeRows[type].m_pszName : nullptr;
}

int CDNPdata::TypeIndex(std::string_view code)
{
    for (int type = 0; type < kPointTypes; ++type)
        if (code == kPointTypeRows[type].m_pszCode)
            return type;
    return -1;
}

const char* CDNPdata::ControlName(int index)
{
    return index >= 0 && index < kControlNames ? kControlNameTexts[index] : nullptr;
}

CPointMapData::CList* CDNPdata::MasterList(int type)
{
    // Built on the first call and kept until the program ends; callers get the shared list itself,
    // so their changes are seen everywhere.
    static CPointMapData::CList lists[kPointTypes];
    return IsType(type) ? &lists[type] : nullptr;
}
