#pragma once

#include "VyrReportPage.h"

#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyr
{
class CSettingsSheetModel;
class CVyrRelayState;
struct CVyrSettingsRecords;

// The sections of the VYR settings report, each named by the number of its title in the plug-in's string table;
// every section is one report page with its own header.
enum EVyrSettingsSection : unsigned
{
    kVyrSectionPrimary = 50004,
    kVyrSectionAlternate1 = 50051,
    kVyrSectionAlternate2 = 50065,
    kVyrSectionConfiguration = 50001,
    kVyrSectionProgrammableIo = 50178,
    kVyrSectionWaveform = 50113,
    kVyrSectionCounters = 50067,
    kVyrSectionAlarms = 50071,
    kVyrSectionFli = 50114,
    kVyrSectionCommunications = 50208,
    kVyrSectionUliUlo = 50099,
    kVyrSectionUloNames = 50098,
    kVyrSectionGlobalRegisters = 45169,
    kVyrSectionUserRegisters = 50066,
    kVyrSectionMiscellaneous = 45212,
};

// The sheet's tab whose data a section reports (its page state heads the section).
int VyrSectionTab(EVyrSettingsSection eSection);
// The sections the sheet asks for, in report order: on the first page (nActiveTab 0) every ticked page's that
// the relay has, in the report's fixed order; on another page that page's own; none for a page without a section.
std::vector<EVyrSettingsSection> ChooseVyrSettingsSections(const CSettingsSheetModel& sheet, int nActiveTab);

// The text of a heading line of style 0 (the title), 1 and 2 (indented by as many blanks), -1 (a rule of twenty
// dashes, the title and dashes to 59 characters in all); any other style is an empty text.
std::string VyrHeadingText(const std::string& strTitle, int nStyle);

// The VYR settings report: the settings sheet's records as pages of text, one page per section, each opened by
// the common report header with the data state of its page. Construction builds the report for the sheet's
// active page; it reads the records and the relay's state and changes neither. Printing it or writing it to a
// file is the caller's (VyrSettingsReportOutput.h). bToFile marks a report meant for a text file: its headings
// get a blank line before and after, and each output expression a blank line after it.
class CVyrSettingsReport
{
public:
    CVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab, bool bToFile);

    CVyrReportPageList& GetPages() { return m_pages; }
    bool IsToFile() const { return m_bToFile; }

private:
    void Build(const std::vector<EVyrSettingsSection>& sections);
    void AddSection(EVyrSettingsSection eSection);
    // A new page for the section, opened by the report header with the page's data state.
    void StartSection(EVyrSettingsSection eSection);
    void EndSection();
    // One heading line; in a report for a file with a blank line before and after it.
    void AddHeading(const std::string& strTitle, int nStyle);
    // "%-41s%s" of the label and the value after the value rules.
    void AddSetting(const std::string& strValue, const std::string& strLabel);
    // A value formatted through its scale row.
    std::string Formatted(int32_t lValue, int nRow) const { return m_ranges.FormatSettingValue(lValue, nRow); }
    std::string Product(int32_t lValue, int nRow) const { return m_ranges.FormatSettingProduct(lValue, nRow); }

    // The settings group sections and their blocks, over the report's private copy of the group.
    void AddGroupSection(EVyrSettingsSection eSection, const CVyrSettings& group);
    void AddDifferentialLines();
    void AddWinding1Lines();
    void AddWinding2Lines();
    void AddWinding3Lines();
    void AddGroundLines();
    // The element blocks of one winding's values; nWinding 1 to 3.
    void AddWindingElements(int nWinding);
    // One time-overcurrent element block; false when its curve is "Disable  ", so that the instantaneous and
    // high-set elements of its family are left out.
    bool AddTimeElement(const std::string& strName, int32_t lCurve, int32_t lPickup, int nPickupRow,
                        const char* pszPickupLabel, int32_t lTimeDial, int nTimeDialRow, int32_t lDelay, int nDelayRow);
    void AddInstantaneousElement(const std::string& strName, int32_t lCurve, int32_t lPickup, int nPickupRow,
                                 const char* pszPickupLabel, int32_t lTimeDial, int nTimeDialRow, int32_t lDelay,
                                 int nDelayRow);
    void AddHighSetElement(const std::string& strName, int32_t lEnable, int32_t lPickup, int nPickupRow,
                           const char* pszPickupLabel, int32_t lDelay, int nDelayRow);
    void AddLevelDetectElement(const std::string& strName, int32_t lPickup, int nRow);
    void AddDisturbanceElement(const std::string& strName, int32_t lPickup, int nRow);

    // The sections of the other pages.
    void AddConfigurationSection();
    void AddProgrammableIoSection();
    void AddProgrammableInputs();
    void AddProgrammableInputFeedbacks();
    void AddProgrammableOutputs();
    void AddProgrammableOutputFeedbacks();
    void AddWaveformSection();
    void AddCountersSection();
    void AddAlarmSection();
    void AddFliSection();
    void AddCommunicationsSection();
    // A port block: the title as a heading, then the baud and frame lines of the port word that name a known
    // setting.
    void AddPortLines(const std::string& strTitle, int32_t nPortCode);
    void AddUliUloSection();
    void AddUloNamesSection();
    void AddGlobalRegisterSection();
    void AddUserRegisterSection();
    void AddMiscellaneousSection();

    const CSettingsSheetModel& m_sheet;
    const CVyrSettingsRecords& m_records;
    const CVyrRelayState& m_state;
    CVyrReportSource m_source;
    int m_nRelayType; // the relay type code of the model at hand
    bool m_bThreeWindings;
    bool m_bVoltageInputs;
    std::string m_strCatalog;
    // The choice texts the group sections compare the curves and enables with, from the plug-in's table.
    std::string m_strDisable;
    std::string m_strDefiniteTime;
    std::string m_strStandard;
    std::string m_strPercentSlope;
    std::string m_strTitle;                 // the title of the section being written
    std::unique_ptr<CVyrReportPage> m_page; // the page of the section being written
    CVyrReportPage* m_pPage = nullptr;
    CVyrSettings m_group; // the settings group being reported, with its own range rows
    CSettingRangeTable m_ranges;
    CVyrReportPageList m_pages;
    bool m_bToFile;
};
} // namespace vyr
