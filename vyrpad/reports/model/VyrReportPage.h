#pragma once

#include "quorel/common/TextReport.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyr
{
class CVyrRelayState;

// What a VYR report header tells of the unit, taken from the relay state when the header is built.
struct CVyrReportSource
{
    int m_nRelayType = 0; // the relay type code (2 to 5 and 10 for the 6100X models)
    bool m_bConnected = false;
    bool m_bRemote = false;
    std::string m_strCatalog;     // of the relay, or of the model chosen off line
    std::string m_strFileCatalog; // as the settings file read last gives it
    std::string m_strUnitName;
    std::string m_strSerialNumber;
    std::string m_strUnitAddress;
    std::string m_strFirmwareText; // as a settings file gives it
    float m_fFirmware = 0.0f;      // as the relay gives it

    static CVyrReportSource From(const CVyrRelayState& state);
};

// The data state of a report section: where the section's data came from (the settings sheet's tab states).
enum EVyrReportDataState : int
{
    kVyrReportNoSource = -1, // a report without a data source: its header names no data source
    kVyrReportDefaults = 20,
    kVyrReportEdited = 21,
    kVyrReportFromFile = 22,
    kVyrReportFromRelay = 23,
    kVyrReportNotAvailable = 24,
};

// A logic expression of a report: the names of the elements that take part, joined by the logic type's
// connective.
struct CVyrLogicLineSpec
{
    std::string m_strLogicType; // "AND" joins by "  *  ", anything else by "  +  "
    std::vector<std::string> m_astrNames;
    std::array<int32_t, 32> m_anSelected{}; // non-zero: the name of that index takes part
    std::string m_strLabel;
};

// An input-map expression of a report: the physical inputs or feedbacks that take part.
struct CVyrInputMapLineSpec
{
    std::string m_strLogicType; // "AND" joins by " * ", anything else by " + "
    std::string m_strLabel;
    std::array<int32_t, 13> m_anEntries{}; // negative: not used; 0: used inverted; other: used
    int32_t m_nKind = 0;                   // 1 physical inputs ("I"), 2 feedbacks ("FB"), other no prefix
};

// One page of a VYR report and its line makers. Every line maker but the logic lines ends its line with
// "\r\n"; the widths are minimum widths (a longer label or value is not cut).
class CVyrReportPage : public CTextReportPage
{
public:
    // "# %-21s%s\r\n" of the label and the value.
    void AddHeaderLine(const std::string& strValue, const std::string& strLabel);
    // "%-41s%s\r\n" of the label and the value, unchanged.
    void AddTextPairLine(const std::string& strLabel, const std::string& strValue);
    // "%39s%25s\r\n" of the two titles, then a blank line.
    void AddColumnTitles(const std::string& strLeft, const std::string& strRight);
    // "%-41s%s\r\n" of two blanks and the label, and the value after the value rules.
    void AddChoiceLine(const std::string& strValue, const std::string& strLabel);
    // "%-41s%s\r\n" of the label and the value after the value rules: "Disable  " becomes "Disabled", and
    // leading blanks go while more than one character is left.
    void AddSettingLine(const std::string& strValue, const std::string& strLabel);
    // The label and "%34d %26d" of the two counts; no line end.
    void AddCountsLine(const std::string& strLabel, int32_t nFirst, int32_t nSecond);
    // "%s:  %-10s%-13s     %s:  %s\r\n" of the first label, first value, first unit, second label, second value.
    void AddTwoColumnLine(const std::string& strFirstLabel, const std::string& strSecondLabel,
                          const std::string& strFirstValue, const std::string& strSecondValue,
                          const std::string& strFirstUnit);
    // The label, " = " and the taking-part names, four to a line; a continuation line starts with three
    // blanks. The lines carry no line end; a blank line closes the expression. Nothing when no name takes part.
    void AddLogicLines(const CVyrLogicLineSpec& request);
    // The label, " = " and the used terms ("I3", "(FB2)"), seven to a line; a continuation line starts with 13
    // blanks. nTermCount terms are looked at (9 on the VYR6100, 8 on the others). As the logic lines otherwise.
    void AddInputMapLines(const CVyrInputMapLineSpec& request, int nTermCount);
    // The common report header: two blank lines, the title line ("#", the character 7, the title and two line
    // ends), the unit's identity, access mode, the print date and time of the time service's clock, the
    // versions and, unless nDataState is kVyrReportNoSource, where the data came from; then two line ends.
    void AddReportHeader(const std::string& strTitle, int nDataState, const CVyrReportSource& source);
};

// A VYR report: its pages in output order; the list owns them.
class CVyrReportPageList : public CTextReportPageList
{
public:
    int AddPage(std::unique_ptr<CVyrReportPage> page) { return CTextReportPageList::AddPage(std::move(page)); }
    CVyrReportPage& GetPage(int nIndex) { return static_cast<CVyrReportPage&>(CTextReportPageList::GetPage(nIndex)); }
};

// The value rules of the setting lines.
std::string VyrReportSettingValue(std::string strValue);
// The model text of a relay type code in report headers read from a file.
const char* VyrReportModelText(int nRelayType);
} // namespace vyr
