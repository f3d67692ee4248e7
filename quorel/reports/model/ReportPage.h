#pragma once

#include "ReportLine.h"
#include "ReportLogicTerms.h"

#include <cstdint>
#include <string>
#include <vector>

class CQuorelDoc;

// One page of a report: its lines in output order, and one maker per kind of line. The makers fix the column
// layout of every report (labels padded to 41 or 21 characters, the common report header, the two expression
// layouts of programmable logic). Labels and values given by string number are looked up with LoadString.
class CReportPage : public CTextReportPage
{
public:
    // "# %-21s%s\r\n" of the label and the value.
    void AddHeaderLine(const std::string& strValue, unsigned nLabel);
    // "%-41s%s\r\n" of the label and the value after the value rules: a value that is exactly the text
    // IDS_RPT_DISABLE becomes the text IDS_RPT_DISABLED; leading blanks go, but a value of blanks keeps one. A
    // longer label is not cut.
    void AddSettingLine(const std::string& strValue, unsigned nLabel);
    void AddSettingLine(const std::string& strValue, const std::string& strLabel);
    // The same with the value given by number and the label indented by two blanks before it is padded.
    void AddIndentedSettingLine(unsigned nValue, unsigned nLabel);
    // "%-41s%s\r\n" of the label and the value, without the value rules.
    void AddTextPairLine(const std::string& strLabel, const std::string& strValue);
    void AddStringPairLine(unsigned nLabel, unsigned nValue);
    // "%39s%25s\r\n" of the two titles, then a blank line.
    void AddColumnTitleLine(unsigned nFirstTitle, unsigned nSecondTitle);
    // "%-30s  %7.2f                    %4ld" of the label, magnitude and angle; no line end.
    void AddPhasorLine(unsigned nLabel, float fMagnitude, int32_t lAngle);
    // "%s:  %-10s%-13s     %s:  %s\r\n" of the first label, a, c, the second label and b.
    void AddTwoColumnLine(unsigned nFirstLabel, unsigned nSecondLabel, const std::string& a, const std::string& b,
                          const std::string& c);
    // The output's name, " = " and the used terms joined by "  *  " (AND) or "  +  " (OR), four terms a line;
    // a continuation line starts with three blanks and the connective. Each line is followed by a blank line,
    // and no used term gives no line.
    void AddLogicLine(const CReportLogicTerms& terms);
    // The output's name, " = " and the used source numbers of the three groups ("I3", "(FB2)", "C1") joined by
    // " * " (AND) or " + " (OR), eight terms a line; a continuation line starts with thirteen blanks and the
    // group's connective. The sources a group shows: 13 on relay type 1, 8 on types 2 to 5, 6 on types 6 to 8
    // and from the first control group on. A group of an unknown source is emptied (its source set to 0).
    void AddIoMapLine(CReportIoMapEntry& entry, int nRelayType);
    // The common report header: two blank lines, the title line ("#", the character 7 and the title, with two
    // line ends), the unit's identity, the print date and time from the time service, the versions, and the
    // data source of nDataState (20 default, 22 file, 23 relay; -1 leaves that line out); then two line ends.
    void AddReportHeader(const std::string& strTitle, int nDataState, const CQuorelDoc& doc);
};

// The model name of a relay type in report headers ("KZR6100" for a code outside 1 to 8).
const char* ReportModelText(int nRelayType);
