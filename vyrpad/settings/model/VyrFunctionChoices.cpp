/*
 * Builds the sorted entry lists of the two function choosers for a relay model and keeps the
 * selection made in one. The two list functions gather the two-winding entries and pass them to
 * BuildFunctionChoices, which sorts them and adapts them to a three-winding model.
 * CVyrFunctionChoice holds a list of entries, and its Open sets the initial entry that ResultOfOk
 * compares with. Sorting and matching both compare letters through ChoiceFold.
 */
#include "VyrFunctionChoices.h"

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/records/VyrModel.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <span>
#include <utility>

namespace vyr
{
namespace
{
// An entry of the two-winding list and the entry that takes its place on the three-winding relays.
// The old entry is a text of the dialog template, or (m_szOld null) a string of the table.
struct CChoiceReplacement
{
    const char* m_szOld;
    unsigned m_nOld;
    unsigned m_nNew;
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
    {"51G-2: Wdg2 Ground Time OC Trip", 0, 40087},
    {"50G-2: 1st Wdg2 Ground Inst OC Trip", 0, 40088},
    {"150G-2: 2nd Wdg2 Ground Inst OC Trip", 0, 40089},
};
constexpr unsigned kInputChoicesAdded3W[] = {
    40090, 40091, 40092, 40093, 40094, 40095, 40096, 40097, 40098, 40099,
};

// The logical-output entries of the two-winding relays: those of the dialog template, then those of the string
// table, by number.
constexpr const char* kOutputTemplateChoices2W[] = {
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
};
// The order of these numbers does not reach the list shown: BuildFunctionChoices sorts the loaded
// texts, and ChoiceTextBefore ranks two texts as equal only when they are identical.
constexpr unsigned kOutputTableChoices2W[] = {
    40116, 40059, 40063, 40060, 40064, 40065, 40066, 40123, 40124, 40125, 40161, 40162, 40126, 40127,
    40128, 40129, 40130, 40131, 40132, 40133, 40134, 40135, 40136, 40137, 40138, 40139, 40140, 40141,
    40142, 40143, 40144, 40145, 40146, 40147, 40148, 40149, 40150, 40151, 40152, 40153, 40154, 40155,
    40156, 40157, 40158, 40159, 40160, 40163, 40164, 40165, 40166, 40167, 40168, 40169, 40170, 40171,
    40172, 40173, 40174, 40175, 40176, 40177, 40178, 40179, 40180, 40181, 40182, 40183, 40184, 40185,
    40186, 40187, 40188, 40189, 40190, 40191, 40192, 40193, 40194, 40195, 40196, 40197, 40198,
};

// Each old number here also stands in kOutputTableChoices2W. The text of a number missing there
// may match no entry, and the replacement is then skipped silently.
constexpr CChoiceReplacement kOutputChoiceReplacements3W[] = {
    {nullptr, 40116, 40276}, {nullptr, 40060, 40277}, {nullptr, 40064, 40278},
    {nullptr, 40128, 40279}, {nullptr, 40132, 40280}, {nullptr, 40136, 40281},
    {nullptr, 40168, 40320}, {nullptr, 40171, 40319}, {nullptr, 40172, 40318},
};
constexpr unsigned kOutputChoicesAdded3W[] = {
    40282, 40283, 40284, 40285, 40286, 40287, 40288, 40289, 40290, 40291, 40292, 40293,
    40294, 40295, 40296, 40297, 40298, 40299, 40300, 40301, 40302, 40303, 40304, 40305,
    40306, 40307, 40308, 40309, 40310, 40311, 40312, 40313, 40314, 40315, 40316, 40317,
};

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF. Folding to capitals also decides where the characters between the two letter ranges
// sort: '_' (95) comes after 'Z' (90).
char ChoiceFold(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool ChoiceBeginsWith(const std::string& text, const std::string& prefix)
{
    // The std::equal below reads as many characters from text as prefix has, so a longer prefix is
    // refused first. An empty prefix matches every text.
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return ChoiceFold(a) == ChoiceFold(b); });
}

// The list sorted as the combo box sorts it; on the three-winding relays with the replacements in place and the
// added entries at their sorted places.
std::vector<std::string> BuildFunctionChoices(std::vector<std::string> entries,
                                              std::span<const CChoiceReplacement> replaced,
                                              std::span<const unsigned> added, bool bThreeWindings)
{
    // Sorting comes before the replacements, so a replaced entry keeps the place of its old text
    // even where the new text would sort elsewhere.
    std::stable_sort(entries.begin(), entries.end(), ChoiceTextBefore);
    if (!bThreeWindings)
        return entries;
    for (const CChoiceReplacement& r : replaced)
    {
        const std::string old = r.m_szOld ? std::string(r.m_szOld) : LoadVyrString(r.m_nOld);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&old](const std::string& e) { return ChoiceBeginsWith(e, old); });
        if (it != entries.end())
            *it = LoadVyrString(r.m_nNew);
    }
    for (const unsigned nAdded : added)
    {
        const std::string entry = LoadVyrString(nAdded);
        // Searched from the front and not by bisection, since the replacements may have left the
        // list out of order. The entry goes before the first one that sorts after it, or to the
        // end when there is none.
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&entry](const std::string& e) { return ChoiceTextBefore(entry, e); });
        entries.insert(it, entry);
    }
    return entries;
}
} // namespace

// The first differing folded character decides: "ECI1" comes before "ECI2" because '1' is below
// '2' at index 3.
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
    // When one text begins with the other, the shorter comes first: "TRIP" before "TRIP:".
    if (a.size() != b.size())
        return a.size() < b.size();
    // Texts differing only in case fall back to their raw characters: "TRIP" comes before "Trip",
    // 'R' being 82 and 'r' 114. Identical texts yield false, as std::stable_sort requires of its
    // comparison.
    return a < b;
}

// Without a colon find returns npos, and the whole text is the short name. "87T: Restrained Diff.
// Trip" gives "87T".
std::string ChoiceShortName(const std::string& entry)
{
    return entry.substr(0, entry.find(':'));
}

std::vector<std::string> InputFunctionChoices(int relayType)
{
    return BuildFunctionChoices({std::begin(kInputChoices2W), std::end(kInputChoices2W)}, kInputChoiceReplacements3W,
                                kInputChoicesAdded3W, IsThreeWindingModel(relayType));
}

std::vector<std::string> OutputFunctionChoices(int relayType)
{
    std::vector<std::string> entries(std::begin(kOutputTemplateChoices2W), std::end(kOutputTemplateChoices2W));
    for (const unsigned nID : kOutputTableChoices2W)
        entries.push_back(LoadVyrString(nID));
    return BuildFunctionChoices(std::move(entries), kOutputChoiceReplacements3W, kOutputChoicesAdded3W,
                                IsThreeWindingModel(relayType));
}

void CVyrFunctionChoice::Open(const std::string& shown)
{
    // Cleared first, so that a text no entry begins with does not leave the previous selection
    // standing. In the two-winding input list "ALT" selects the ALT1 entry, the first of two
    // matches, and an empty text selects the first entry of all.
    m_nCurrent = -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (ChoiceBeginsWith(m_entries[i], shown))
        {
            m_nCurrent = static_cast<int>(i);
            break;
        }
    // Both selections start equal, so ResultOfOk gives 2 until Select moves to another entry.
    m_nInitial = m_nCurrent;
}

std::string CVyrFunctionChoice::SelectedText() const
{
    // Select stores its index unchecked, so both ends are tested here before the vector is read.
    if (m_nCurrent < 0 || static_cast<size_t>(m_nCurrent) >= m_entries.size())
        return {};
    return m_entries[static_cast<size_t>(m_nCurrent)];
}
} // namespace vyr
