#pragma once

#include "ReportLogicTerms.h"
#include "ReportPageList.h"
#include "ReportSelection.h"
#include "SettingsSection.h"

#include <memory>
#include <string>

class CQuorelDoc;
class CSettings;

// The text of a subtitle line: level 0 the label, 1 and 2 indented by as many blanks, -1 a rule of twenty dashes,
// the label and dashes to column 39, any other level empty; bDisabled gives "%-42s%s" of the label and
// strDisabled at any level.
std::string SubTitleText(const std::string& strLabel, int nLevel, bool bDisabled, const std::string& strDisabled);

// The KZR settings report: the document's settings as pages of text, one page per section, each with the common
// report header. Construction builds the report for a selection; printing it or writing it to a file is the
// caller's (SettingsReportOutput.h). bToFile marks a report meant for a file: its subtitles get blank lines
// around them, which end their lines there.
class CSettingsReport
{
public:
    CSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, bool bToFile);

    CReportPageList& GetPages() { return m_pages; }
    bool IsToFile() const { return m_bToFile; }
    // The number of logical-output names this relay's firmware knows; an index at or above it shows "----".
    int GetLogicalOutputNameLimit() const { return m_nLogicalOutputNameLimit; }

private:
    // Writes the sections the selection asks for.
    void Build(const CReportSelection& selection);
    // The report header of the title and the data state on the page of the section being written.
    void AddSectionHeader(unsigned nTitle, int nDataState);
    // One subtitle line of string nText (SubTitleText) on that page; in a report for a file with a blank line
    // before and after.
    void AddSubTitle(unsigned nText, int nLevel, bool bDisabled = false);

    // The sections of user registers, counters, alarm thresholds and breaker fail.
    void AddUserRegisters();
    void AddCounters();
    void AddAlarmThresholds();
    void AddBreakerFail();
    // The sections of the digital fault recorder and the waveform capture.
    void AddFaultRecorder();
    void AddWaveformCapture();

    // The sections of the configuration, the miscellaneous settings, the global register mapping and the master
    // trip output.
    void AddConfiguration();
    void AddMiscellaneous();
    void AddGlobalRegisterMapping();
    void AddMasterTripOutput();

    // The sections of the serial ports and network parameters and of the UCA network profile; the port lines of
    // one port word under the port's label.
    void AddCommunications();
    void AddUcaCommunications();
    void AddPortLines(int nLabel, int nPortValue);

    // The DNP section: its parameters block and its point map block.
    void AddDnpSettings();
    void AddDnpParameters();
    void AddDnpPointMap();

    // The power quality section and its unit blocks, each written only when its unit is enabled.
    void AddPowerQuality();
    void AddSagUnit();
    void AddSwellUnit();
    void AddInterruptionUnit();
    void AddUnderVoltageUnit();
    void AddOverVoltageUnit();
    void AddCurrentTddUnit();
    void AddVoltageThdUnit();

    // The sections of the ULO names, the FLI index user names and the ULI/ULO configuration (no page on the
    // KZR4300X relays).
    void AddUloNames();
    void AddFliNames();
    void AddUliUloConfiguration();

    // The "Programmable I/O" section and its blocks: the inputs, the outputs, the feedbacks (relay types 2 to 5)
    // and the LED targets (firmware 5.1 with the front-panel option).
    void AddProgrammableIo();
    void AddPgmInputsBlock();
    void AddPgmOutputsBlock();
    void AddPgmFeedbacksBlock();
    void AddPgmTargetsBlock();
    // The equation of one output, feedback or LED over the first nColumns map columns (32: column k uses bit k;
    // fewer: bit 1 is never used), its map word, label string and gate.
    CReportLogicTerms PgmLogicTerms(int nColumns, uint32_t dwMask, unsigned nLabel, bool bAnd) const;
    // Timer lines: nPickups from pnTimers labelled from nFirstLabel, then, when there are any, "Dropout After
    // Operate" and nDropouts more labelled from nFirstLabel again.
    void AddPgmTimers(const int32_t* pnTimers, int nPickups, int nDropouts, unsigned nFirstLabel);

    // The settings-group sections, one page per group: the overcurrent block, then the voltage and distance,
    // recloser, directional, frequency and synchronism check blocks of the group that m_pGroup points to.
    void AddPrimarySettings();
    void AddAlternate1Settings();
    void AddAlternate2Settings();
    void AddGroupSettings(ESettingsSection eSection, const CSettings& group);
    void AddOvercurrentBlock();
    void AddVoltageBlock();
    void AddRecloserBlock();
    void AddDirectionalBlock();
    void AddFrequencyBlock();
    void AddSyncCheckBlock();
    // A group value through the range row its index names: plain, multiplied by the row's scale (torque
    // angles), or "Disable" when the value lies outside its row.
    std::string GroupValueText(int nValue) const;
    std::string GroupProductText(int nValue) const;
    std::string GroupGuardedText(int nValue) const;
    bool GroupValueOutside(int nValue) const;
    // A select line: the single line "Select" "Disabled" when the choice is "Disable" (false: the element's value
    // lines are left out), else "Select" and the choice (true).
    bool AddGroupSelect(const std::string& strChoice);
    // A time line of an overcurrent or directional element: "Time Delay" of the definite-time value when the
    // curve is "Definite T.", else "Time Dial" of the time dial, with bIecDial through the IEC time-multiplier
    // row of the second range table.
    void AddGroupTimeLine(const std::string& strCurve, int nTimeDial, int nTimeDelay, bool bIecDial = false);
    // The element lines of one reclose shot under its label.
    void AddShotLines(unsigned nLabel, int32_t nShotWord);

    // Opens a top-level section's page, and appends it to the report.
    void BeginSection(ESettingsSection eSection);
    void EndSection();
    void AddSection(ESettingsSection eSection);

    const CQuorelDoc& m_doc;
    std::string m_strTitle;               // the last section title loaded
    std::unique_ptr<CReportPage> m_pPage; // the page of the section being written
    CReportPage* m_pCurrentPage = nullptr;
    std::string m_strDisabled; // "Disabled", which the sections share
    // "Disable", "Standard" and "Definite T.", which the settings-group sections compare choices with.
    std::string m_strDisable;
    std::string m_strStandard;
    std::string m_strDefiniteTime;
    const CSettings* m_pGroup = nullptr; // the settings group being written
    CReportPageList m_pages;
    bool m_bToFile;
    int m_nLogicalOutputNameLimit;
};
