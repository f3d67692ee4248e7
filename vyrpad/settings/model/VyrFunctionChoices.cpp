#include "VyrFunctionChoices.h"

#include "vyrpad/records/VyrModel.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace vyr
{
namespace
{
// An entry of the two-winding list and the entry that takes its place on the three-winding relays.
struct CChoiceReplacement
{
    const char* m_szOld;
    const char* m_szNew;
};

// The logical-input entries of the two-winding relays.
constexpr const char* kInputChoices2W[] = {
    "----: Entry not used",
    "87T: Restrained Diff. Trip",
    "87H: High Set Inst Diff. Trip",
    "51P-1: Wdg1 Phase Time OC Trip",
    "51P-2: Wdg2 Phase Time OC Trip",
    "51N-1: Wdg1 Neutral Time OC Trip",
    "51G-2: Wdg2 Ground Time OC Trip",
    "50P-1: 1st Wdg1 Phase Inst OC Trip",
    "50P-2: 1st Wdg2 Phase Inst OC Trip",
    "50N-1: 1st Wdg1 Neutral Inst OC Trip",
    "50G-2: 1st Wdg2 Ground Inst OC Trip",
    "150P-1: 2nd Wdg1 Phase Inst OC Trip",
    "150P-2: 2nd Wdg2 Phase Inst OC Trip",
    "150N-1: 2nd Wdg1 Neutral Inst OC Trip",
    "150G-2: 2nd Wdg2 Ground Inst OC Trip",
    "46-1: Wdg1 Neg Seq Time OC Trip",
    "46-2: Wdg2 Neg Seq Time OC Trip",
    "ALT1: Enables Alt 1 Settings",
    "ALT2: Enables Alt 2 Settings",
    "ECI1: Event-1 Capture Initiated",
    "ECI2: Event-2 Capture Initiated",
    "WCI: Waveform Capture Initiated",
    "TRIP: Initiates Diff Trip Output",
    "SPR: Sudden Pressure Input",
    "TCM: Trip Coil Monitoring",
    "ULI1: User Logical Input 1",
    "ULI2: User Logical Input 2",
    "ULI3: User Logical Input 3",
    "ULI4: User Logical Input 4",
    "ULI5: User Logical Input 5",
    "ULI6: User Logical Input 6",
    "ULI7: User Logical Input 7",
    "ULI8: User Logical Input 8",
    "ULI9: User Logical Input 9",
    "CRI: Clears Reclose and OC Counters",
    "UDI: User Display Input",
};

// The three-winding relays name the winding-2 ground elements as neutral elements and add the winding-3 and
// ground elements.
constexpr CChoiceReplacement kInputChoiceReplacements3W[] = {
    {"51G-2: Wdg2 Ground Time OC Trip", "51N-2: Wdg2 Ground Time OC Trip"},
    {"50G-2: 1st Wdg2 Ground Inst OC Trip", "50N-2: 1st Wdg2 Ground Inst OC Trip"},
    {"150G-2: 2nd Wdg2 Ground Inst OC Trip", "150N-2: 2nd Wdg2 Ground Inst OC Trip"},
};
constexpr const char* kInputChoicesAdded3W[] = {
    "51P-3: Wdg3 Phase Time OC",      "51N-3: Wdg3 Neutral Time OC",
    "50P-3: 1st Wdg3 Phase Inst OC",  "50N-3: 1st Wdg3 Netural Inst OC",
    "150P-3: 2nd Wdg3 Phase Inst OC", "150N-3: 2nd Wdg3 Ground Inst OC",
    "46-3: Wdg3 Neg Seq Time OC",     "51G: Ground Time OC",
    "50G: 1st Ground Inst OC",        "150G: 2nd Ground Inst OC",
};

// The logical-output entries of the two-winding relays.
constexpr const char* kOutputChoices2W[] = {
    "----:   Entry not used",
    "DIFF: Diff Trip, 87T or 87H",
    "ALARM: Self Check Alarm",
    "87T: Percentage Differential Trip",
    "87H: High Set Inst Differential Trip",
    "2HROA: 2nd Harm Restraint Output Alarm",
    "5HROA: 5th Harm Restraint Alarm",
    "AHROA: All Harm Restraint Alarm",
    "TCFA: Trip Circuit Failure Alarm",
    "TFA: Trip Failure Alarm",
    "51P-1: Wdg1 Phase Time OC Trip",
    "51P-2: Wdg2 Phase Time OC Trip",
    "50P-1: 1st Wdg1 Phase Inst OC Trip",
    "150P-1: 2nd Wdg1 Phase Inst OC Trip",
    "50P-2: 1st Wdg2 Phase Inst OC Trip",
    "150P-2: 2nd Wdg2 Phase Inst OC Trip",
    "51N-1: Wdg1 Neutral Time OC Trip",
    "51G-2: Wdg2 Ground Time OC Trip",
    "50N-1:  Enables 1st Wdg1 Neutral Inst OC Function",
    "150N-1:  Enables 2nd Wdg1 Neutral Inst OC Function",
    "50G-2: 1st Wdg2 Ground Inst OC Trip",
    "150G-2: 2nd Wdg2 Ground Inst OC Trip",
    "46-1:  Enables Wdg1 Neg Seq Time OC Function",
    "46-2:  Enables Wdg2 Neg Seq Time OC Function",
    "87T-D:  Percentage Diff Disabled Alarm",
    "87H-D:  High Set Inst Diff Disabled Alarm",
    "51P-1D:  Wdg1 Phase Time OC Disabled Alarm",
    "51P-1*:  Wdg1 Phase Time OC Sealed In Alarm",
    "51P-2*:  Wdg2 Phase Time OC Sealed In Alarm",
    "51P-2D:  Wdg2 Phase Time OC Disabled Alarm",
    "51N-1D:  Wdg1 Neutral Time OC Disabled Alarm",
    "51G-2D:  Wdg2 Ground Time OC Disabled Alarm",
    "50P-1D:  1st Wdg1 Phase Inst OC Disabled Alarm",
    "50P-2D:  1st Wdg2 Phase Inst OC Disabled Alarm",
    "50N-1D:  1st Wdg1 Neutral Inst OC Disabled Alarm",
    "50G-2D: 1st Wdg2 Ground Inst OC Disabled Alarm",
    "150P-1D:  2nd Wdg1 Phase Inst Disabled Alarm",
    "150P-2D:  2nd Wdg2 Phase Inst Disabled Alarm",
    "150N-1D:  2nd Wdg1 Neutral Inst Disabled Alarm",
    "150G-2D: 2nd Wdg2 Ground Inst Disabled Alarm",
    "46-1D:  Wdg1 Neg Sequence Time OC Disabled Alarm",
    "46-2D:  Wdg2 Neg Sequence Time OC Disabled Alarm",
    "PATA:  Phase A LED Alarm",
    "PBTA:  Phase B LED Alarm",
    "PCTA:  Phase C LED Alarm",
    "PUA:  Pickup Alarm",
    "63:  Sudden Pressure Input Alarm",
    "THRUFA:  Through Fault Alarm",
    "TFCA:  Through Fault Counter Alarm",
    "TFKA:  Through Fault KAmp Summation Alarm",
    "TFSCA:  Through Fault Cycle Summation Alarm",
    "DTC:  Differential Trip Counter Alarm",
    "OCTC:  Overcurrent Trip Counter Alarm",
    "PDA:  Phase Current Demand Alarm",
    "NDA:  Neutral Current Demand Alarm",
    "PRIM:  Primary Set Enabled Alarm",
    "ALT1:  Alt1 Set Enabled Alarm",
    "ALT2:  ALT2 Set Enabled Alarm",
    "STCA:  Settings Table Changed Alarm",
    "87T*:  Percentage Diff Sealed In Alarm",
    "87H*:  High Set Inst Diff Sealed In Alarm",
    "2HROA*:  2nd Harm Restraint Sealed In Alarm",
    "5HROA*:  5th Harm Restraint Sealed In Alarm",
    "AHROA*:  All Harm Restraint Sealed In Alarm",
    "50P-1*:  1st Wdg1 Phase Inst OC Sealed In Alarm",
    "150P-1*:  2nd Wdg1 Phase Inst OC Sealed In Alarm",
    "50P-2*:  1st Wdg2 Phase Inst OC Sealed In Alarm",
    "150P-2*:  2nd Wdg2 Phase Inst OC Sealed In Alarm",
    "51N-1*:  Wdg1 Netural Time OC Sealed In Alarm",
    "51G-2*:  Wdg2 Ground Time OC Sealed In Alarm",
    "50N-1*:  1st Wdg1 Neutral Inst OC Sealed In Alarm",
    "150N-1*:  2nd Wdg1 Netural Inst OC Sealed In Alarm",
    "50G-2*:  1st Wdg2 Ground Inst OC Sealed In Alarm",
    "150G-2*:  2nd Wdg2 Ground Inst OC Sealed In Alarm",
    "46-1*:  Wdg1 Neg Sequence time OC Sealed In Alarm",
    "46-2*:  Wdg2 Neg Sequence Time OC Sealed In Alarm",
    "63*:  Sudden Pressure Input Sealed In Alarm",
    "ULO1:  User Logical Output 1",
    "ULO2:  User Logical Output 2",
    "ULO3:  User Logical Output 3",
    "ULO4:  User Logical Output 4",
    "ULO5:  User Logical Output 5",
    "ULO6:  User Logical Output 6",
    "ULO7:  User Logical Output 7",
    "ULO8:  User Logical Output 8",
    "ULO9:  User Logical Output 9",
    "LOADA:  Load Current Alarm",
    "OCA-1:  Overcurrent Alarm Wdg1",
    "OCA-2:  Overcurrent Alarm Wdg2",
    "HLDA-1:  High Level Detection Alarm Wdg1",
    "HLDA-2:  High Level Detection Alarm Wdg2",
    "LLDA-1:  Low Level Detection Alarm Wdg1",
    "LLDA-2:  Low Level Detection Alarm Wdg2",
    "HPFA:  High Power Factor Alarm",
    "LPFA:  Low Power Factor Alarm",
    "VarDA:  Three Phase kVar Demand Alarm",
    "PVArA:  Pos 3 Phase kiloVAr Alarm",
    "NVArA:  Neg 3 Phase kiloVAr Alarm",
    "PWatt1:  Positive Watt Alarm 1",
    "PWatt2:  Positive Watt Alarm 2",
};

constexpr CChoiceReplacement kOutputChoiceReplacements3W[] = {
    {"51G-2: Wdg2 Ground Time OC Trip", "51N-2: Wdg2 Ground Time OC Trip"},
    {"50G-2: 1st Wdg2 Ground Inst OC Trip", "50N-2: 1st Wdg 2 Ground Inst OC Trip"},
    {"150G-2: 2nd Wdg2 Ground Inst OC Trip", "150N-2: 2nd Wdg2 Ground Inst OC Trip"},
    {"51G-2D:  Wdg2 Ground Time OC Disabled Alarm", "51N-2D: Wdg2 Ground Time OC Disabled Alarm"},
    {"50G-2D: 1st Wdg2 Ground Inst OC Disabled Alarm", "50N-2D: 1st Wdg2 Ground Inst OC Disabled Alarm"},
    {"150G-2D: 2nd Wdg2 Ground Inst Disabled Alarm", "150N-2D: 2nd Wdg2 Ground Inst Disabled Alarm"},
    {"51G-2*:  Wdg2 Ground Time OC Sealed In Alarm", "51N-2*: Wdg2 Ground Time OC Trip"},
    {"50G-2*:  1st Wdg2 Ground Inst OC Sealed In Alarm", "50N-2*: 1st Wdg 2 Greound Inst OC Trip"},
    {"150G-2*:  2nd Wdg2 Ground Inst OC Sealed In Alarm", "150N-2*: 2nd Wdg2 Ground Inst OC Trip"},
};
constexpr const char* kOutputChoicesAdded3W[] = {
    "51P-3: Wdg3 Phase Time OC Trip",
    "50P-3: 1st Wdg3 Phase Inst OC Trip",
    "150P-3: 2nd Wdg3 Phase Inst OC Trip",
    "51N-3: Wdg3 Neutral Time OC Trip",
    "50N-3: 1st Wdg3 Neutral Inst OC Trip",
    "150N-3: 2nd Wdg3 Neutral Inst OC Trip",
    "46-3: Wdg3 Neg Sequence Time OC Trip",
    "51G: Ground Time OC Trip",
    "50G: Ground Inst OC Trip",
    "150G: 2nd Ground Inst OC Trip",
    "51P-3D: Wdg3 Phase Time OC Disabled Alarm",
    "50P-3D: 1st Wdg3 Phse Inst OC Disabled Alarm",
    "150P-3D: 2nd Wdg3 Phse Inst Disabled Alarm",
    "51N-3D: Wdg3 Neutral Time OC Disabled Alarm",
    "50N-3D: 1st Wdg3 Phase Inst OC Disabled Alarm",
    "150N-3D: 2nd Wdg3  Netural Inst Disabled Alarm",
    "46-3D: Wdg3 Neg Sequence Time OC Disabled Alarm",
    "51G-D: Ground Time OC Disabled Alarm",
    "50G-D: Ground Inst OC Disabled Alarm",
    "150G-D: 2nd Ground Inst OC Disabled Alarm",
    "51P-3*: Wdg3 Phase Time OC Sealed In Alarm",
    "50P-3*: 1st Wdg3 Phase Inst OC Sealed In Alarm",
    "150P-3*: 2nd Wdg3 Phase Inst OC Sealed In Alarm",
    "51N-3*: Wdg3 Neutral Time OC Sealed In Alarm",
    "50N-3*: 1st Wdg3 Neutral Inst OC Sealed In Alarm",
    "150N-3*: 2nd Wdg3 Neutral Inst OC Sealed In Alarm",
    "46-3*: Wdg3 Neg Sequence Time OC Sealed In Alarm",
    "51G*: Ground Time OC Sealed In Alarm",
    "50G*: Ground Inst OC Sealed In Alarm",
    "150G*: 2nd Ground Inst OC Sealed In Alarm",
    "TFKA-3: Wdg3 Through Fault KAmp Summation Alarm",
    "HLDA-3: Wdg3 High Level Detection Alarm",
    "LLDA-3: Wdg3 Low Level Detection Alarm",
    "OCA-3: Overcurrent Alarm Wdg3",
    "PWatt3: Positive Watt Alarm 3",
    "OCG: ",
};

char ChoiceFold(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool ChoiceBeginsWith(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return ChoiceFold(a) == ChoiceFold(b); });
}

template <size_t NBase, size_t NReplaced, size_t NAdded>
std::vector<std::string> BuildFunctionChoices(const char* const (&base)[NBase],
                                              const CChoiceReplacement (&replaced)[NReplaced],
                                              const char* const (&added)[NAdded], bool bThreeWindings)
{
    std::vector<std::string> entries(std::begin(base), std::end(base));
    std::stable_sort(entries.begin(), entries.end(), ChoiceTextBefore);
    if (!bThreeWindings)
        return entries;
    for (const CChoiceReplacement& r : replaced)
    {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&r](const std::string& e) { return ChoiceBeginsWith(e, r.m_szOld); });
        if (it != entries.end())
            *it = r.m_szNew;
    }
    for (const char* szAdded : added)
    {
        const std::string entry(szAdded);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&entry](const std::string& e) { return ChoiceTextBefore(entry, e); });
        entries.insert(it, entry);
    }
    return entries;
}
} // namespace

bool ChoiceTextBefore(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        const char fa = ChoiceFold(a[i]);
        const char fb = ChoiceFold(b[i]);
        if (fa != fb)
            return static_cast<unsigned char>(fa) < static_cast<unsigned char>(fb);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::string ChoiceShortName(const std::string& entry)
{
    return entry.substr(0, entry.find(':'));
}

std::vector<std::string> InputFunctionChoices(int relayType)
{
    return BuildFunctionChoices(kInputChoices2W, kInputChoiceReplacements3W, kInputChoicesAdded3W,
                                IsThreeWindingModel(relayType));
}

std::vector<std::string> OutputFunctionChoices(int relayType)
{
    return BuildFunctionChoices(kOutputChoices2W, kOutputChoiceReplacements3W, kOutputChoicesAdded3W,
                                IsThreeWindingModel(relayType));
}

void CVyrFunctionChoice::Open(const std::string& shown)
{
    m_nCurrent = -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (ChoiceBeginsWith(m_entries[i], shown))
        {
            m_nCurrent = static_cast<int>(i);
            break;
        }
    m_nInitial = m_nCurrent;
}

std::string CVyrFunctionChoice::SelectedText() const
{
    if (m_nCurrent < 0 || static_cast<size_t>(m_nCurrent) >= m_entries.size())
        return {};
    return m_entries[static_cast<size_t>(m_nCurrent)];
}
} // namespace vyr
