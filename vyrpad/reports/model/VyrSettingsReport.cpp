// The VYR settings report: choosing the sections, the section pages and their headings, and the settings group
// sections. The sections of the other pages are in VyrSettingsReportSections.cpp.
#include "VyrSettingsReport.h"

#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "resources/vyrpad/Resource.h"

#include <iterator>
#include <span>

namespace vyr
{
namespace
{
// Every section with its page, in the order a report of the first page's ticks writes them.
struct CVyrSectionTab
{
    EVyrSettingsSection m_eSection;
    int m_nTab;
};
constexpr CVyrSectionTab kVyrSectionOrder[] = {
    {kVyrSectionWaveform, kTabWaveCapture},
    {kVyrSectionFli, kTabFli},
    {kVyrSectionGlobalRegisters, kTabGlobalRegisters},
    {kVyrSectionPrimary, kTabPrimary},
    {kVyrSectionAlternate1, kTabAlternate1},
    {kVyrSectionAlternate2, kTabAlternate2},
    {kVyrSectionUserRegisters, kTabUserRegisters},
    {kVyrSectionConfiguration, kTabConfiguration},
    {kVyrSectionCounters, kTabCounters},
    {kVyrSectionUliUlo, kTabUlioConfig},
    {kVyrSectionMiscellaneous, kTabMiscellaneous},
    {kVyrSectionProgrammableIo, kTabProgrammableIO},
    {kVyrSectionAlarms, kTabAlarmThresholds},
    {kVyrSectionUloNames, kTabUloNames},
    {kVyrSectionCommunications, kTabCommunications},
};
// Only the count is checked, so a page listed twice in place of another would still compile. The
// one page left out is kTabSelection, the first page, which has no section of its own.
static_assert(std::size(kVyrSectionOrder) == kSheetTabCount - 1, "one section a page");

constexpr int kVyrRuleDashes = 20;
constexpr int kVyrRuleTitleWidth = 39;

constexpr const char* kVyrGroupNoChoice = "----";

// A choice list's text for a stored value; one the list does not hold shows the placeholder.
std::string VyrGroupChoice(std::span<const char* const> choices, int32_t lValue)
{
    // The bounds are tested before the lookup because the value comes straight from a record: with
    // a list of four, 3 gives the last text, and 4 or -1 gives "----".
    return lValue >= 0 && static_cast<size_t>(lValue) < choices.size() ? choices[static_cast<size_t>(lValue)]
                                                                       : kVyrGroupNoChoice;
}

// The index entries of one winding's values.
struct CVyrWindingEntries
{
    // Each field is a subscript into the group's m_index.m_anRow, not a scale row itself:
    // AddWindingElements reads rows[e.m_n51PPickup] to get the row that formats the value.
    int m_n51PPickup, m_n51PTimeDial, m_n51PDelay;
    int m_n50PPickupX, m_n50PTimeDial, m_n50PDelay;
    int m_n150PPickupX, m_n150PDelay;
    int m_n46Pickup, m_n46TimeDial, m_n46Delay;
    int m_n51NPickup, m_n51NTimeDial, m_n51NDelay;
    int m_n50NPickupX, m_n50NTimeDial, m_n50NDelay;
    int m_n150NPickupX, m_n150NDelay;
    int m_nLevelDetect;
    int m_nDisturb; // -1: the winding has no disturbance detector
};
using CVyrReportGroup = CVyrSettings;
// Winding n is at subscript n - 1. The initialisers are matched to the fields by position and are
// all plain integers, so a swapped pair would compile and silently format a value with the wrong
// scale row.
constexpr CVyrWindingEntries kVyrWindingEntries[] = {
    {CVyrReportGroup::kIx51PPickupW1,   CVyrReportGroup::kIx51PTimeDialW1,       CVyrReportGroup::kIx51PDelayW1,
     CVyrReportGroup::kIx50PPickupXW1,  CVyrReportGroup::kIx50PTimeDialW1,       CVyrReportGroup::kIx50PDelayW1,
     CVyrReportGroup::kIx150PPickupXW1, CVyrReportGroup::kIx150PDelayW1,         CVyrReportGroup::kIx46PickupW1,
     CVyrReportGroup::kIx46TimeDialW1,  CVyrReportGroup::kIx46DelayW1,           CVyrReportGroup::kIx51NPickupW1,
     CVyrReportGroup::kIx51NTimeDialW1, CVyrReportGroup::kIx51NDelayW1,          CVyrReportGroup::kIx50NPickupXW1,
     CVyrReportGroup::kIx50NTimeDialW1, CVyrReportGroup::kIx50NDelayW1,          CVyrReportGroup::kIx150NPickupXW1,
     CVyrReportGroup::kIx150NDelayW1,   CVyrReportGroup::kIxLevelDetect1PickupX, -1},
    {CVyrReportGroup::kIx51PPickupW2,   CVyrReportGroup::kIx51PTimeDialW2,       CVyrReportGroup::kIx51PDelayW2,
     CVyrReportGroup::kIx50PPickupXW2,  CVyrReportGroup::kIx50PTimeDialW2,       CVyrReportGroup::kIx50PDelayW2,
     CVyrReportGroup::kIx150PPickupXW2, CVyrReportGroup::kIx150PDelayW2,         CVyrReportGroup::kIx46PickupW2,
     CVyrReportGroup::kIx46TimeDialW2,  CVyrReportGroup::kIx46DelayW2,           CVyrReportGroup::kIx51NPickupW2,
     CVyrReportGroup::kIx51NTimeDialW2, CVyrReportGroup::kIx51NDelayW2,          CVyrReportGroup::kIx50NPickupXW2,
     CVyrReportGroup::kIx50NTimeDialW2, CVyrReportGroup::kIx50NDelayW2,          CVyrReportGroup::kIx150NPickupXW2,
     CVyrReportGroup::kIx150NDelayW2,   CVyrReportGroup::kIxLevelDetect2PickupX, CVyrReportGroup::kIxDisturb2PickupX},
    {CVyrReportGroup::kIx51PPickupW3,   CVyrReportGroup::kIx51PTimeDialW3,       CVyrReportGroup::kIx51PDelayW3,
     CVyrReportGroup::kIx50PPickupXW3,  CVyrReportGroup::kIx50PTimeDialW3,       CVyrReportGroup::kIx50PDelayW3,
     CVyrReportGroup::kIx150PPickupXW3, CVyrReportGroup::kIx150PDelayW3,         CVyrReportGroup::kIx46PickupW3,
     CVyrReportGroup::kIx46TimeDialW3,  CVyrReportGroup::kIx46DelayW3,           CVyrReportGroup::kIx51NPickupW3,
     CVyrReportGroup::kIx51NTimeDialW3, CVyrReportGroup::kIx51NDelayW3,          CVyrReportGroup::kIx50NPickupXW3,
     CVyrReportGroup::kIx50NTimeDialW3, CVyrReportGroup::kIx50NDelayW3,          CVyrReportGroup::kIx150NPickupXW3,
     CVyrReportGroup::kIx150NDelayW3,   CVyrReportGroup::kIxLevelDetect3PickupX, CVyrReportGroup::kIxDisturb3PickupX},
};

// The names and pickup labels of a winding's element blocks, in report order: phase, neutral (or ground), 46.
struct CVyrWindingNames
{
    const char* m_psz51P;
    const char* m_psz50P;
    const char* m_psz150P;
    const char* m_psz51N;
    const char* m_psz50N;
    const char* m_psz150N;
    const char* m_psz46;
    const char* m_pszLevelDetect;
    const char* m_pszDisturb;
    const char* m_psz150PPickup; // "Pickup" or "PickupX"
};
// The null disturbance name belongs with the -1 in this winding's kVyrWindingEntries row.
// AddDisturbanceElement takes a std::string, which must not be built from a null pointer, so the
// two have to change together.
constexpr CVyrWindingNames kVyrWinding1Names = {"51P-1",  "50P-1", "150P-1",         "51N-1", "50N-1",
                                                "150N-1", "46-1",  "Level Detect-1", nullptr, "Pickup"};
constexpr CVyrWindingNames kVyrWinding2NeutralNames = {"51P-2",  "50P-2", "150P-2",         "51N-2",     "50N-2",
                                                       "150N-2", "46-2",  "Level Detect-2", "Disturb 2", "PickupX"};
// Used with two windings, when AddGroundLines is not called: the values stored as k51NPickup and
// its neighbours are then printed for winding 2 under the G names.
constexpr CVyrWindingNames kVyrWinding2GroundNames = {"51P-2",  "50P-2", "150P-2",         "51G-2",     "50G-2",
                                                      "150G-2", "46-2",  "Level Detect-2", "Disturb 2", "PickupX"};
constexpr CVyrWindingNames kVyrWinding3Names = {"51P-3",  "50P-3 ", "150P-3",         "51N-3",     "50N-3",
                                                "150N-3", "46-3",   "Level Detect-3", "Disturb-3", "PickupX"};
} // namespace

// Searches the order table from the top; StartSection uses the result to fetch the page state. A
// section missing from the table gives kTabSelection rather than an invalid tab number.
int VyrSectionTab(EVyrSettingsSection eSection)
{
    for (const CVyrSectionTab& row : kVyrSectionOrder)
        if (row.m_eSection == eSection)
            return row.m_nTab;
    return kTabSelection;
}

// The rows are walked in table order, so the order in which pages were ticked has no influence. An
// active tab that matches no row leaves the list empty, and so does a first page from which no
// page takes part; Build then produces no pages at all.
std::vector<EVyrSettingsSection> ChooseVyrSettingsSections(const CSettingsSheetModel& sheet, int nActiveTab)
{
    std::vector<EVyrSettingsSection> sections;
    for (const CVyrSectionTab& row : kVyrSectionOrder)
    {
        // On the first page the ticked pages are reported. Select All marks the pages the relay lacks as well,
        // whose boxes are greyed and stay clear: those take no part, as in the batch transfers.
        const bool bWanted = nActiveTab == kTabSelection ? sheet.TakesPart(row.m_nTab) : row.m_nTab == nActiveTab;
        if (bWanted)
            sections.push_back(row.m_eSection);
    }
    return sections;
}

std::string VyrHeadingText(const std::string& strTitle, int nStyle)
{
    switch (nStyle)
    {
    case 0:
        return strTitle;
    case 1:
        return " " + strTitle;
    case 2:
        return "  " + strTitle;
    case -1:
    {
        // The size is cast to int so that a long title gives a negative count instead of wrapping
        // round. "Differential" has 12 characters, so 39 - 12 = 27 dashes follow it and the line
        // is 20 + 12 + 27 = 59 long. Beyond 39 characters no dashes follow and the line grows past
        // 59.
        const int nDashes = kVyrRuleTitleWidth - static_cast<int>(strTitle.size());
        return std::string(kVyrRuleDashes, '-') + strTitle +
               std::string(nDashes > 0 ? static_cast<size_t>(nDashes) : 0, '-');
    }
    default:
        return {};
    }
}

// The references to the sheet, its records and the relay state are used only while the constructor
// runs; the two public getters afterwards touch just m_pages and m_bToFile. The choice texts are
// loaded once here because the group writers decide which lines to print by comparing displayed
// texts with them.
CVyrSettingsReport::CVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab,
                                       bool bToFile)
    : m_sheet(sheet), m_records(sheet.Records()), m_state(state), m_source(CVyrReportSource::From(state)),
      m_nRelayType(state.GetRelayType()), m_bThreeWindings(state.HasThreeWindings()),
      m_bVoltageInputs(state.HasVoltageInputs()), m_strCatalog(state.GetCatalogNumber()),
      m_strDisable(LoadVyrString(IDS_CHOICE_DISABLE)), m_strDefiniteTime(LoadVyrString(IDS_CURVE_DEFINITE_TIME)),
      m_strStandard(LoadVyrString(IDS_CURVE_STANDARD)), m_strPercentSlope(LoadVyrString(IDS_CURVE_PERCENT_SLOPE)),
      m_bToFile(bToFile)
{
    // Build is called from the body because it needs m_ranges, m_pages and m_bToFile, which are
    // declared last and so are initialised last.
    Build(ChooseVyrSettingsSections(sheet, nActiveTab));
}

void CVyrSettingsReport::Build(const std::vector<EVyrSettingsSection>& sections)
{
    // Setting values print with a decimal point whatever the program's locale.
    CClassicLocaleScope locale;
    for (EVyrSettingsSection eSection : sections)
        AddSection(eSection);
}

// Writes one page from start to finish: StartSection opens it, the writer chosen here fills it
// through m_pPage and EndSection hands it to the list. There is no default, so a new section
// without a case would give a page with the header alone.
void CVyrSettingsReport::AddSection(EVyrSettingsSection eSection)
{
    StartSection(eSection);
    switch (eSection)
    {
    case kVyrSectionPrimary:
        AddGroupSection(eSection, m_records.m_primary);
        break;
    case kVyrSectionAlternate1:
        AddGroupSection(eSection, m_records.m_alternate1);
        break;
    case kVyrSectionAlternate2:
        AddGroupSection(eSection, m_records.m_alternate2);
        break;
    case kVyrSectionConfiguration:
        AddConfigurationSection();
        break;
    case kVyrSectionProgrammableIo:
        AddProgrammableIoSection();
        break;
    case kVyrSectionWaveform:
        AddWaveformSection();
        break;
    case kVyrSectionCounters:
        AddCountersSection();
        break;
    case kVyrSectionAlarms:
        AddAlarmSection();
        break;
    case kVyrSectionFli:
        AddFliSection();
        break;
    case kVyrSectionCommunications:
        AddCommunicationsSection();
        break;
    case kVyrSectionUliUlo:
        AddUliUloSection();
        break;
    case kVyrSectionUloNames:
        AddUloNamesSection();
        break;
    case kVyrSectionGlobalRegisters:
        AddGlobalRegisterSection();
        break;
    case kVyrSectionUserRegisters:
        AddUserRegisterSection();
        break;
    case kVyrSectionMiscellaneous:
        AddMiscellaneousSection();
        break;
    }
    EndSection();
}

namespace
{
// A section's title: its number is the title's in the plug-in's string table.
std::string VyrSectionTitle(EVyrSettingsSection eSection)
{
    return LoadVyrString(eSection);
}
} // namespace

void CVyrSettingsReport::StartSection(EVyrSettingsSection eSection)
{
    m_page = std::make_unique<CVyrReportPage>();
    // m_page keeps the ownership while the section is written; this is a plain pointer to the same
    // object for the writers.
    m_pPage = m_page.get();
    m_strTitle = VyrSectionTitle(eSection);
    // The state in the header is that of the page this section reports, not of the page that is
    // active on the sheet; the two differ in a report made from the first page.
    m_pPage->AddReportHeader(m_strTitle, m_sheet.GetPageState(VyrSectionTab(eSection)), m_source);
}

// The move empties m_page, so the plain pointer is cleared with it. AddHeading and AddSetting use
// m_pPage unchecked and may therefore run only between StartSection and EndSection.
void CVyrSettingsReport::EndSection()
{
    m_pages.AddPage(std::move(m_page));
    m_pPage = nullptr;
}

void CVyrSettingsReport::AddHeading(const std::string& strTitle, int nStyle)
{
    // On paper every line is a row; in a file the blank lines end the heading's line.
    if (m_bToFile)
        m_pPage->AddBlankLine();
    m_pPage->AddLine(VyrHeadingText(strTitle, nStyle));
    if (m_bToFile)
        m_pPage->AddBlankLine();
}

// The value comes first in the argument list although the label is printed first; both are
// strings, so swapped arguments would compile.
void CVyrSettingsReport::AddSetting(const std::string& strValue, const std::string& strLabel)
{
    m_pPage->AddSettingLine(strValue, strLabel);
}

// ---- Settings groups -------------------------------------------------------------------------------------------

void CVyrSettingsReport::AddGroupSection(EVyrSettingsSection, const CVyrSettings& group)
{
    // The group's rows follow its own option flags.
    m_group.CopySettings(group);
    // SetIndex has to follow the copy and precede the lines, because the writers take their scale
    // rows from m_group.m_index. The same m_group serves each settings group in turn, so both
    // steps are repeated for every one.
    m_group.SetIndex();
    AddDifferentialLines();
    AddWinding1Lines();
    AddWinding2Lines();
    if (m_bThreeWindings)
    {
        AddWinding3Lines();
        AddGroundLines();
    }
}

void CVyrSettingsReport::AddDifferentialLines()
{
    const CVyrSettings& g = m_group;
    const int32_t* rows = g.m_index.m_anRow;
    AddHeading("Differential", -1);
    const std::string strCurve = VyrGroupChoice(CVyrSettings::GetDifferentialCurves(false), g.m_l87TCurve);
    AddSetting(strCurve, "87T Curve Select");
    // These two lines are printed for the percent slope curve alone; another curve, or a number
    // outside the list, goes straight on to the restraint mode.
    if (strCurve == m_strPercentSlope)
    {
        AddSetting(Formatted(g.m_l87TMinIOperate, rows[CVyrReportGroup::kIx87TMinIOperate]), "87T Min I Operate");
        AddSetting(Formatted(g.m_l87TPercentSlope, rows[CVyrReportGroup::kIx87TPercentSlope]), "87T Percent Slope");
    }
    // The tests below read entries 1 to 3, so the list must hold at least four modes.
    const std::span<const char* const> modes = CVyrSettings::GetRestraintModes();
    const std::string strMode = VyrGroupChoice(modes, g.m_l87TRestraintMode);
    AddSetting(strMode, "87T Restraint Mode");
    // Formatted ahead of the tests because two branches print it: mode 1 shows the 2nd harmonic,
    // mode 2 the 2nd and the 5th, mode 3 the all-harmonic value, and mode 0 or an unlisted number
    // shows none of them.
    const std::string str2nd = Formatted(g.m_l87T2ndHarmonic, rows[CVyrReportGroup::kIx87T2ndHarmonic]);
    if (strMode == modes[1])
        AddSetting(str2nd, "87T 2nd Harm Rest ( %) ");
    else if (strMode == modes[2])
    {
        AddSetting(str2nd, "87T 2nd Harm Rest ( %) ");
        AddSetting(Formatted(g.m_l87T5thHarmonic, rows[CVyrReportGroup::kIx87T5thHarmonic]), "87T 5th Harm Rest (%)");
    }
    else if (strMode == modes[3])
        AddSetting(Formatted(g.m_l87TAllHarmonic, rows[CVyrReportGroup::kIx87TAllHarmonic]), "87T All Harm Rest (%)");
    AddSetting(Formatted(g.m_l87T1Tap, rows[CVyrReportGroup::kIx87TTapW1]), "87T-1 Tap Amp");
    AddSetting(Formatted(g.m_l87T2Tap, rows[CVyrReportGroup::kIx87TTapW2]), "87T-2 Tap Amp");
    if (m_bThreeWindings)
        AddSetting(Formatted(g.m_l87T3Tap, rows[CVyrReportGroup::kIx87TTapW3]), "87T-3 Tap Amp");
    AddSetting(Formatted(g.m_l87HIOperate, rows[CVyrReportGroup::kIx87HIOperate]), "87H I Operate");
}

void CVyrSettingsReport::AddWinding1Lines()
{
    AddHeading("Winding 1 Overcurrent", -1);
    AddWindingElements(1);
}

void CVyrSettingsReport::AddWinding2Lines()
{
    AddHeading("Winding 2 Overcurrent", -1);
    AddWindingElements(2);
}

void CVyrSettingsReport::AddWinding3Lines()
{
    AddHeading("Winding 3 Overcurrent", -1);
    AddWindingElements(3);
}

// Brings three parallel sources together for one winding: the row subscripts in e, the texts in n
// and the stored values in b. nWinding is not checked here, and 0 or 4 would read outside
// kVyrWindingEntries.
void CVyrSettingsReport::AddWindingElements(int nWinding)
{
    const CVyrSettings& g = m_group;
    const int32_t* rows = g.m_index.m_anRow;
    const CVyrWindingEntries& e = kVyrWindingEntries[nWinding - 1];
    const CVyrWindingNames& n = nWinding == 1      ? kVyrWinding1Names
                                : nWinding == 3    ? kVyrWinding3Names
                                : m_bThreeWindings ? kVyrWinding2NeutralNames
                                                   : kVyrWinding2GroundNames;
    const int32_t* b = nWinding == 1 ? g.m_alWinding1 : nWinding == 2 ? g.m_alWinding2 : g.m_alWinding3;

    // A disabled 51P prints its heading and curve line and returns false; 50P and 150P are then
    // left out without even a heading, whatever their own curves hold.
    if (AddTimeElement(n.m_psz51P, b[CVyrReportGroup::k51PCurve], b[CVyrReportGroup::k51PPickup], rows[e.m_n51PPickup],
                       "Pickup", b[CVyrReportGroup::k51PTimeDial], rows[e.m_n51PTimeDial],
                       b[CVyrReportGroup::k51PDelay], rows[e.m_n51PDelay]))
    {
        AddInstantaneousElement(n.m_psz50P, b[CVyrReportGroup::k50PCurve], b[CVyrReportGroup::k50PPickupX],
                                rows[e.m_n50PPickupX], "Pickup", b[CVyrReportGroup::k50PTimeDial],
                                rows[e.m_n50PTimeDial], b[CVyrReportGroup::k50PDelay], rows[e.m_n50PDelay]);
        // The pickup label comes from the name table because it differs by winding: "Pickup" on
        // winding 1, "PickupX" on 2 and 3.
        AddHighSetElement(n.m_psz150P, b[CVyrReportGroup::k150PCurve], b[CVyrReportGroup::k150PPickupX],
                          rows[e.m_n150PPickupX], n.m_psz150PPickup, b[CVyrReportGroup::k150PTimeDelay],
                          rows[e.m_n150PDelay]);
    }
    // This family is decided by its own 51N curve, so it can appear in full while the phase family
    // is cut short, and the reverse.
    if (AddTimeElement(n.m_psz51N, b[CVyrReportGroup::k51NCurve], b[CVyrReportGroup::k51NPickup], rows[e.m_n51NPickup],
                       "Pickup", b[CVyrReportGroup::k51NTimeDial], rows[e.m_n51NTimeDial],
                       b[CVyrReportGroup::k51NDelay], rows[e.m_n51NDelay]))
    {
        AddInstantaneousElement(n.m_psz50N, b[CVyrReportGroup::k50NCurve], b[CVyrReportGroup::k50NPickupX],
                                rows[e.m_n50NPickupX], "PickupX", b[CVyrReportGroup::k50NTimeDial],
                                rows[e.m_n50NTimeDial], b[CVyrReportGroup::k50NDelay], rows[e.m_n50NDelay]);
        AddHighSetElement(n.m_psz150N, b[CVyrReportGroup::k150NCurve], b[CVyrReportGroup::k150NPickupX],
                          rows[e.m_n150NPickupX], "PickupX", b[CVyrReportGroup::k150NTimeDelay], rows[e.m_n150NDelay]);
    }
    AddTimeElement(n.m_psz46, b[CVyrReportGroup::k46Curve], b[CVyrReportGroup::k46Pickup], rows[e.m_n46Pickup],
                   "PickupX", b[CVyrReportGroup::k46TimeDial], rows[e.m_n46TimeDial], b[CVyrReportGroup::k46Delay],
                   rows[e.m_n46Delay]);
    // The level detect and disturbance pickups are members of the group itself and not entries of
    // the winding arrays, so they are chosen by winding number.
    const int32_t lLevelDetect = nWinding == 1   ? g.m_lLevelDetect1PickupX
                                 : nWinding == 2 ? g.m_lLevelDetect2PickupX
                                                 : g.m_lLevelDetect3PickupX;
    AddLevelDetectElement(n.m_pszLevelDetect, lLevelDetect, rows[e.m_nLevelDetect]);
    // Winding 1 has -1 here; the test keeps that from being used as a subscript and keeps the null
    // name out of AddDisturbanceElement. Only windings 2 and 3 remain, so a two-way choice is
    // enough.
    if (e.m_nDisturb >= 0)
        AddDisturbanceElement(n.m_pszDisturb, nWinding == 2 ? g.m_lDisturb2PickupX : g.m_lDisturb3PickupX,
                              rows[e.m_nDisturb]);
}

// Follows the pattern of a winding's families: a disabled 51G suppresses 50G and 150G. The values
// are single members of the group instead of entries of an array.
void CVyrSettingsReport::AddGroundLines()
{
    const CVyrSettings& g = m_group;
    const int32_t* rows = g.m_index.m_anRow;
    AddHeading("Ground OverCurrent", -1);
    if (AddTimeElement("51G", g.m_l51GCurve, g.m_l51GPickup, rows[CVyrReportGroup::kIx51GPickup], "Pickup",
                       g.m_l51GTimeDial, rows[CVyrReportGroup::kIx51GTimeDial], g.m_l51GDelay,
                       rows[CVyrReportGroup::kIx51GDelay]))
    {
        AddInstantaneousElement("50G", g.m_l50GCurve, g.m_l50GPickupX, rows[CVyrReportGroup::kIx50GPickupX], "Pickup",
                                g.m_l50GTimeDial, rows[CVyrReportGroup::kIx50GTimeDial], g.m_l50GDelay,
                                rows[CVyrReportGroup::kIx50GDelay]);
        AddHighSetElement("150G", g.m_l150GCurve, g.m_l150GPickupX, rows[CVyrReportGroup::kIx150GPickupX], "PickupX",
                          g.m_l150GTimeDelay, rows[CVyrReportGroup::kIx150GDelay]);
    }
}

bool CVyrSettingsReport::AddTimeElement(const std::string& strName, int32_t lCurve, int32_t lPickup, int nPickupRow,
                                        const char* pszPickupLabel, int32_t lTimeDial, int nTimeDialRow, int32_t lDelay,
                                        int nDelayRow)
{
    AddHeading(strName, 0);
    // The curve list depends on the user curve flag, which must come from the same group as the
    // stored number, or the number would be looked up in the wrong list.
    const std::string strCurve =
        VyrGroupChoice(CVyrSettings::GetTimeOvercurrentCurves(m_group.m_bUserCurves != 0), lCurve);
    AddSetting(strCurve, "Curve");
    // A number outside the list shows "----", which is not the disable text, so the element counts
    // as enabled: its pickup and time dial are printed, and the caller goes on with the rest of
    // the family.
    if (strCurve == m_strDisable)
        return false;
    AddSetting(Formatted(lPickup, nPickupRow), pszPickupLabel);
    // The delay is printed for definite time and the dial for the other enabled curves; the value
    // that is not printed may still be stored.
    if (strCurve == m_strDefiniteTime)
        AddSetting(Formatted(lDelay, nDelayRow), "Time Delay");
    else
        AddSetting(Formatted(lTimeDial, nTimeDialRow), "Time Dial");
    return true;
}

void CVyrSettingsReport::AddInstantaneousElement(const std::string& strName, int32_t lCurve, int32_t lPickup,
                                                 int nPickupRow, const char* pszPickupLabel, int32_t lTimeDial,
                                                 int nTimeDialRow, int32_t lDelay, int nDelayRow)
{
    AddHeading(strName, 0);
    const std::string strCurve =
        VyrGroupChoice(CVyrSettings::GetInstantaneousCurves(m_group.m_bUserCurves != 0), lCurve);
    AddSetting(strCurve, "Curve");
    if (strCurve == m_strDisable)
        return;
    AddSetting(Formatted(lPickup, nPickupRow), pszPickupLabel);
    // The standard curve ends after the pickup: neither a delay nor a dial is printed for it.
    if (strCurve == m_strStandard)
        return;
    if (strCurve == m_strDefiniteTime)
        AddSetting(Formatted(lDelay, nDelayRow), "Time Delay");
    else
        AddSetting(Formatted(lTimeDial, nTimeDialRow), "Time Dial");
}

// The enable choice is printed under the label "Curve", as in the other element blocks. An enabled
// element has a pickup and a delay with no further choice between lines, and an unlisted choice
// shows "----" and is treated as enabled.
void CVyrSettingsReport::AddHighSetElement(const std::string& strName, int32_t lEnable, int32_t lPickup, int nPickupRow,
                                           const char* pszPickupLabel, int32_t lDelay, int nDelayRow)
{
    AddHeading(strName, 0);
    const std::string strEnable = VyrGroupChoice(CVyrSettings::GetEnableChoices(), lEnable);
    AddSetting(strEnable, "Curve");
    if (strEnable == m_strDisable)
        return;
    AddSetting(Formatted(lPickup, nPickupRow), pszPickupLabel);
    AddSetting(Formatted(lDelay, nDelayRow), "Time Delay");
}

void CVyrSettingsReport::AddLevelDetectElement(const std::string& strName, int32_t lPickup, int nRow)
{
    AddHeading(strName, 0);
    // The disabled marker is a stored value of its own, so it is tested before formatting and
    // would otherwise be printed as a pickup. The word is a literal here and not the table's
    // m_strDisable.
    AddSetting(lPickup == CVyrSettings::kLevelDetectDisabled ? std::string("Disabled") : Formatted(lPickup, nRow),
               "PickupX");
}

void CVyrSettingsReport::AddDisturbanceElement(const std::string& strName, int32_t lPickup, int nRow)
{
    AddHeading(strName, 0);
    // No disabled value is recognised here: whatever is stored is printed as a pickup.
    AddSetting(Formatted(lPickup, nRow), "PickupX");
}
} // namespace vyr
