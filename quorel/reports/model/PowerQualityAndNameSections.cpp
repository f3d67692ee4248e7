// The settings report's sections of the power quality units and of the user names of the logical inputs and
// outputs: ULO names, FLI index user names and the ULI/ULO configuration.
#include "ReportChoice.h"
#include "ReportFormat.h"
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/common/UlioPairs.h"
#include "quorel/records/LogicalInputNames.h"
#include "quorel/shell/QuorelDoc.h"

#include <array>
#include <iterator>

namespace
{
// One formatted line of a power quality unit: the value and the row of the range table that bounds it.
struct CPqmValueLine
{
    // The label alone does not tell the unit, since several tables share labels; the unit's title
    // printed above the lines does.
    EReportString m_eLabel;
    // A pointer to member names the field without needing a settings object, so the tables can be
    // constants; it is applied to the document's settings when the line is printed.
    int32_t CPqmSettings::*m_pValue;
    // Has the same type as the value pointer, so swapping the two or pairing a value with another
    // setting's row still compiles.
    int32_t CPqmSettings::*m_pRow;
};

// Lines are printed in table order, each voltage followed by its longest time.
constexpr CPqmValueLine kPqmSagLines[] = {
    {IDS_RPT_PQ_INST_VOLTAGE, &CPqmSettings::m_SagInstVoltage, &CPqmSettings::m_SagInstVoltageIndex},
    {IDS_RPT_PQ_INST_TIME_MAX, &CPqmSettings::m_SagInstTimeMax, &CPqmSettings::m_SagInstTimeMaxIndex},
    {IDS_RPT_PQ_MOM_VOLTAGE, &CPqmSettings::m_SagMomVoltage, &CPqmSettings::m_SagMomVoltageIndex},
    {IDS_RPT_PQ_MOM_TIME_MAX, &CPqmSettings::m_SagMomTimeMax, &CPqmSettings::m_SagMomTimeMaxIndex},
    {IDS_RPT_PQ_TEMP_VOLTAGE, &CPqmSettings::m_SagTempVoltage, &CPqmSettings::m_SagTempVoltageIndex},
    {IDS_RPT_PQ_TEMP_TIME_MAX, &CPqmSettings::m_SagTempTimeMax, &CPqmSettings::m_SagTempTimeMaxIndex},
};
// Uses the same labels as the sag table, in the same order, with the swell fields behind them.
constexpr CPqmValueLine kPqmSwellLines[] = {
    {IDS_RPT_PQ_INST_VOLTAGE, &CPqmSettings::m_SwellInstVoltage, &CPqmSettings::m_SwellInstVoltageIndex},
    {IDS_RPT_PQ_INST_TIME_MAX, &CPqmSettings::m_SwellInstTimeMax, &CPqmSettings::m_SwellInstTimeMaxIndex},
    {IDS_RPT_PQ_MOM_VOLTAGE, &CPqmSettings::m_SwellMomVoltage, &CPqmSettings::m_SwellMomVoltageIndex},
    {IDS_RPT_PQ_MOM_TIME_MAX, &CPqmSettings::m_SwellMomTimeMax, &CPqmSettings::m_SwellMomTimeMaxIndex},
    {IDS_RPT_PQ_TEMP_VOLTAGE, &CPqmSettings::m_SwellTempVoltage, &CPqmSettings::m_SwellTempVoltageIndex},
    {IDS_RPT_PQ_TEMP_TIME_MAX, &CPqmSettings::m_SwellTempTimeMax, &CPqmSettings::m_SwellTempTimeMaxIndex},
};
// One voltage serves the whole unit, followed by three time limits.
constexpr CPqmValueLine kPqmInterruptionLines[] = {
    {IDS_RPT_PQ_VOLTAGE, &CPqmSettings::m_InterruptionVoltage, &CPqmSettings::m_InterruptionVoltageIndex},
    {IDS_RPT_PQ_MOM_TIME_MAX, &CPqmSettings::m_InterruptionMomTimeMax, &CPqmSettings::m_InterruptionMomTimeMaxIndex},
    {IDS_RPT_PQ_TEMP_TIME_MAX, &CPqmSettings::m_InterruptionTempTimeMax, &CPqmSettings::m_InterruptionTempTimeMaxIndex},
    {IDS_RPT_PQ_SUST_TIME_MAX, &CPqmSettings::m_InterruptionSustTimeMax, &CPqmSettings::m_InterruptionSustTimeMaxIndex},
};
// A single threshold and a single time limit, with labels shared by the overvoltage table.
constexpr CPqmValueLine kPqmUnderVoltageLines[] = {
    {IDS_RPT_PQ_VOLTAGE, &CPqmSettings::m_UnderVoltageThreshold, &CPqmSettings::m_UnderVoltageThresholdIndex},
    {IDS_RPT_PQ_TIME_MAX, &CPqmSettings::m_UnderVoltageTimeMax, &CPqmSettings::m_UnderVoltageTimeMaxIndex},
};
constexpr CPqmValueLine kPqmOverVoltageLines[] = {
    {IDS_RPT_PQ_VOLTAGE, &CPqmSettings::m_OverVoltageThreshold, &CPqmSettings::m_OverVoltageThresholdIndex},
    {IDS_RPT_PQ_TIME_MAX, &CPqmSettings::m_OverVoltageTimeMax, &CPqmSettings::m_OverVoltageTimeMaxIndex},
};

// "ULI1" to "ULI9", "ULI10" to "ULI16"; "ULO 1" to "ULO 9", "ULO10" to "ULO16"; nPair from 0.
unsigned UliLabelOfPair(int nPair)
{
    // The ids form two runs, so each run must stay consecutive: pair 8 gives IDS_RPT_ULI_1 + 8,
    // the label ULI9, and pair 9 gives IDS_RPT_ULI_10 itself.
    return nPair < 9 ? IDS_RPT_ULI_1 + static_cast<unsigned>(nPair) : IDS_RPT_ULI_10 + static_cast<unsigned>(nPair - 9);
}
unsigned UloLabelOfPair(int nPair)
{
    // The same two runs for the outputs; pair 15 gives IDS_RPT_ULO_10 + 6, the label ULO16.
    return nPair < 9 ? IDS_RPT_ULO_1 + static_cast<unsigned>(nPair) : IDS_RPT_ULO_10 + static_cast<unsigned>(nPair - 9);
}

// How many entries of the FLI table are listed for relay types below kKzr4300X.
constexpr int kFliNamesFamily6100 = 32;
// The count for kKzr4300X and the types above it.
constexpr int kFliNamesFamily4300X = 29;
// Shown in place of an input name when the entry's index is kLogicalInputNotUsed or higher.
constexpr const char* kFliNotMapped = "--------";

// The lines of one unit, each the value formatted with its own range row.
template <size_t N> void AddPqmValueLines(CReportPage& page, const CQuorelDoc& doc, const CPqmValueLine (&lines)[N])
{
    // N is deduced from the table passed in, so a line added to a table is printed without a count
    // to update here.
    const CPqmSettings& pqm = doc.m_pqmSettings;
    for (const CPqmValueLine& line : lines)
        page.AddSettingLine(doc.GetRangeTable().FormatSettingValue(pqm.*(line.m_pValue), pqm.*(line.m_pRow)),
                            line.m_eLabel);
}

// A unit's title, then a line end of its own.
void AddPqmUnitTitle(CReportPage& page, unsigned nTitle)
{
    page.AddLine(LoadString(nTitle));
    page.AddLine("\r\n");
}
} // namespace

// Prints the list of enabled units, each as a block of its own. The unit functions write to
// m_pCurrentPage, so they have to run between BeginSection and EndSection.
void CSettingsReport::AddPowerQuality()
{
    BeginSection(kSectionPowerQuality);
    m_pCurrentPage->AddLine(LoadString(IDS_RPT_PQ_UNITS_ENABLED));
    m_pCurrentPage->AddLine("\r\n");
    // A bit mask in which bit n stands for entry n of kPqmUnitBlocks; reordering that array would
    // print the wrong units.
    const int32_t lUnits = m_doc.m_pqmSettings.m_UnitsEnabled;
    using AddUnit = void (CSettingsReport::*)();
    // A std::array rather than a built-in one: GCC 12's bounds check misreads an index into a built-in array of
    // member-function pointers (it reported index 32767 for bit 0).
    constexpr std::array<AddUnit, 7> kPqmUnitBlocks = {
        &CSettingsReport::AddSagUnit,          &CSettingsReport::AddSwellUnit,
        &CSettingsReport::AddInterruptionUnit, &CSettingsReport::AddUnderVoltageUnit,
        &CSettingsReport::AddOverVoltageUnit,  &CSettingsReport::AddCurrentTddUnit,
        &CSettingsReport::AddVoltageThdUnit,
    };
    // For a mask of 5 bits 0 and 2 are set, so the sag and interruption blocks are printed. Bits
    // above 6 are ignored, and a mask of 0 leaves the heading with no blocks.
    for (int nBit = 0; nBit < static_cast<int>(std::size(kPqmUnitBlocks)); ++nBit)
        if ((lUnits >> nBit) & 1)
            (this->*kPqmUnitBlocks[nBit])();
    EndSection();
}

// Like the other unit functions it takes no arguments and returns nothing, so that it fits the
// AddUnit pointer type; page and settings come from the members.
void CSettingsReport::AddSagUnit()
{
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_SAG_UNIT);
    AddPqmValueLines(*m_pCurrentPage, m_doc, kPqmSagLines);
}

void CSettingsReport::AddSwellUnit()
{
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_SWELL_UNIT);
    AddPqmValueLines(*m_pCurrentPage, m_doc, kPqmSwellLines);
}

void CSettingsReport::AddInterruptionUnit()
{
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_INTERRUPTION_UNIT);
    AddPqmValueLines(*m_pCurrentPage, m_doc, kPqmInterruptionLines);
}

void CSettingsReport::AddUnderVoltageUnit()
{
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_UNDERVOLTAGE_UNIT);
    AddPqmValueLines(*m_pCurrentPage, m_doc, kPqmUnderVoltageLines);
}

void CSettingsReport::AddOverVoltageUnit()
{
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_OVERVOLTAGE_UNIT);
    AddPqmValueLines(*m_pCurrentPage, m_doc, kPqmOverVoltageLines);
}

// Written out without a line table, because the last line is a choice between two texts and has no
// range row.
void CSettingsReport::AddCurrentTddUnit()
{
    const CPqmSettings& pqm = m_doc.m_pqmSettings;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_CURRENT_TDD_UNIT);
    m_pCurrentPage->AddSettingLine(table.FormatSettingValue(pqm.m_CurrentTDDThreshold, pqm.m_CurrentTDDThresholdIndex),
                                   IDS_RPT_PQ_THRESHOLD);
    m_pCurrentPage->AddSettingLine(table.FormatSettingValue(pqm.m_InitialPeakCurrent, pqm.m_InitialPeakCurrentIndex),
                                   IDS_RPT_PQ_INITIAL_PEAK_CURRENT);
    // Zero is Off; any other stored value prints as On.
    m_pCurrentPage->AddSettingLine(pqm.m_PeakUpdateMode == 0 ? "Off" : "On", IDS_RPT_PQ_PEAK_UPDATE_MODE);
}

// The threshold is formatted through the range table, while the window type and demand interval
// are shown as choices.
void CSettingsReport::AddVoltageThdUnit()
{
    const CPqmSettings& pqm = m_doc.m_pqmSettings;
    AddPqmUnitTitle(*m_pCurrentPage, IDS_RPT_PQ_VOLTAGE_THD_UNIT);
    m_pCurrentPage->AddSettingLine(
        m_doc.GetRangeTable().FormatSettingValue(pqm.m_VoltageTHDThreshold, pqm.m_VoltageTHDThresholdIndex),
        IDS_RPT_PQ_THRESHOLD);
    // Zero is Sliding; any other stored value prints as Profile.
    m_pCurrentPage->AddSettingLine(pqm.m_THDWindowType == 0 ? "Sliding" : "Profile", IDS_RPT_PQ_WINDOW_TYPE);
    // Takes both the interval's stored text and its number, and does not use the range table.
    m_pCurrentPage->AddSettingLine(ReportChoiceText(pqm.m_DemandIntervalText, pqm.m_DemandInterval),
                                   IDS_RPT_PQ_DEMAND_INTERVAL);
}

// One line for each pair, including those whose name is empty, so the list has the same length in
// every report.
void CSettingsReport::AddUloNames()
{
    const CUserLogicalIO& ulio = m_doc.m_userLogicalIO;
    BeginSection(kSectionUloNames);
    // The line end is part of the formatted text here, not a separate entry as in the power
    // quality titles.
    m_pCurrentPage->AddLine(FormatReportText("%s                    %s\r\n",
                                             LoadString(IDS_RPT_USER_LOGICAL_OUTPUT).c_str(),
                                             LoadString(IDS_RPT_USER_NAME).c_str()));
    // The slot size goes along with each name, which lets SlotText know where the fixed-size field
    // ends.
    for (int nPair = 0; nPair < CUserLogicalIO::kPairs; ++nPair)
        m_pCurrentPage->AddSettingLine(UlioPairs::SlotText(ulio.m_aszUloName[nPair], CUserLogicalIO::kUloNameSize),
                                       UloLabelOfPair(nPair));
    EndSection();
}

// Lists the FLI entries in index order, each as the mapped logical input and the user's name for
// it. Entries without an input are listed too, so the row position still tells the index.
void CSettingsReport::AddFliNames()
{
    const CFli& fli = m_doc.m_fli;
    const int nRelayType = m_doc.GetRelayType();
    // An ordered comparison: it relies on all relay types of this family being numbered from
    // kKzr4300X upward.
    const bool bFamily4300X = nRelayType >= kKzr4300X;
    BeginSection(kSectionFliIndexNames);
    m_pCurrentPage->AddStringPairLine(IDS_RPT_LOGICAL_INPUTS, IDS_RPT_USER_NAME);
    const int nEntries = bFamily4300X ? kFliNamesFamily4300X : kFliNamesFamily6100;
    for (int n = 0; n < nEntries; ++n)
    {
        // The stored code of the logical input mapped to entry n. It leads to one of three texts:
        // the dashes, the input's name or \"?\".
        const int32_t lIndex = fli.m_alIndex[n];
        std::string strInput = kFliNotMapped;
        if (lIndex < kLogicalInputNotUsed)
        {
            // A code the relay's name table lacks shows "?"; the stored code stays.
            const char* pszName = LogicalInputName(nRelayType, lIndex);
            // The null test is needed because a std::string must not be assigned a null pointer.
            strInput = pszName ? pszName : "?";
        }
        std::string strName = UlioPairs::SlotText(fli.m_aszName[n], CFli::kNameSize);
        // Cuts the name at its first parenthesis: \"PUMP (A)\" becomes \"PUMP \", with the blank
        // kept. Without a parenthesis find gives npos and the whole name stays.
        if (!bFamily4300X)
            strName = strName.substr(0, strName.find('('));
        m_pCurrentPage->AddTextPairLine(strInput, strName);
    }
    EndSection();
}

// For relays without pairs it returns before BeginSection, so no empty section is started.
void CSettingsReport::AddUliUloConfiguration()
{
    // The KZR4300X relays have no ULI/ULO pairs to connect.
    if (m_doc.GetRelayType() >= kKzr4300X)
        return;
    const CUserLogicalIO& ulio = m_doc.m_userLogicalIO;
    BeginSection(kSectionUliUloConfiguration);
    // Loaded once ahead of the loop, as the same two texts serve every pair.
    const UlioPairs::CConnectionTexts texts{LoadString(IDS_RPT_CONNECTION), LoadString(IDS_RPT_NO_CONNECTION)};
    // Each line joins the two labels, the two user names and the connection text of one pair.
    // ConnectionText gets the whole configuration value together with the pair number, so the
    // pair's state is worked out there.
    for (int nPair = 0; nPair < CUserLogicalIO::kPairs; ++nPair)
        m_pCurrentPage->AddTwoColumnLine(UliLabelOfPair(nPair), UloLabelOfPair(nPair),
                                         UlioPairs::SlotText(ulio.m_aszUliName[nPair], CUserLogicalIO::kUliNameSize),
                                         UlioPairs::SlotText(ulio.m_aszUloName[nPair], CUserLogicalIO::kUloNameSize),
                                         UlioPairs::ConnectionText(ulio.m_nUlioConfig, nPair, texts));
    EndSection();
}
