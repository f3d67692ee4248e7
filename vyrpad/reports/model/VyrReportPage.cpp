/*
 * Turns setting values, logic expressions and unit data into the fixed-width text lines of a
 * report page. Choice lines pass through the setting line maker, which applies the value rules and
 * hands the result to the text pair maker, so the value column is set in one place. The page reads
 * no relay state itself: a source struct is filled from it beforehand and passed to the header
 * maker. Labels come from the string table at the time a line is made, and lines print in the
 * order of the calls.
 */
#include "VyrReportPage.h"

#include "platform/TimeService.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include <algorithm>

namespace vyr
{
namespace
{
// Labels of up to 41 characters put the value in column 42; a longer label pushes its value to the
// right.
constexpr const char* kVyrSettingLineFormat = "%-41s%s\r\n";
// The texts of the plug-in's string table the pages use.
enum EVyrReportPageString : unsigned
{
    IDS_RPT_DISABLED = 45517,        // what a setting line prints for a disabled choice (IDS_DISABLE_TEXT)
    IDS_RPT_AND = 45220,             // the logic type of an AND expression
    IDS_RPT_PROGRAM_VERSION = 32823, // the program version the headers name
    // The header lines' labels.
    IDS_RPT_PROGRAM_VERSION_LABEL = 32824,
    IDS_RPT_UNIT_NAME = 40020,
    IDS_RPT_CPU_VERSION = 50000,
    IDS_RPT_PRINT_DATE = 50002,
    IDS_RPT_PRINT_TIME = 50096,
    IDS_RPT_DATA_LOADED_FROM = 50112,
    IDS_RPT_CATALOG_NUMBER = 59142,
    IDS_RPT_SERIAL_NUMBER = 59148,
    IDS_RPT_UNIT_NUMBER = 59149,
    IDS_RPT_ACCESS_MODE = 59150,
};
// The logic type of an AND input map.
constexpr const char* kVyrInputMapAnd = "AND";
} // namespace

// Copies the values, so a header built from the result does not follow later changes of the relay
// state.
CVyrReportSource CVyrReportSource::From(const CVyrRelayState& state)
{
    CVyrReportSource source;
    source.m_nRelayType = state.GetRelayType();
    source.m_bConnected = state.IsOnLine();
    source.m_bRemote = state.IsRemote();
    source.m_strCatalog = state.m_strCatalog;
    source.m_strFileCatalog = state.m_strFileCatalog;
    source.m_strUnitName = state.m_strUnitName;
    source.m_strSerialNumber = state.m_strSerialNumber;
    source.m_strUnitAddress = state.m_strUnitAddress;
    source.m_strFirmwareText = state.GetFirmwareText();
    source.m_fFirmware = state.GetFirmwareVersion();
    return source;
}

std::string VyrReportSettingValue(std::string strValue)
{
    // The comparison is exact and has to come before the trimming, as trailing blanks count in it.
    // Any other value keeps its text.
    if (strValue == LoadVyrString(IDS_DISABLE_TEXT))
        strValue = LoadVyrString(IDS_RPT_DISABLED);
    size_t nCut = 0;
    // Stopping at one character keeps an all-blank value from becoming empty: "   5" gives "5",
    // three blanks give one blank. An empty value skips the loop, since 0 > 1 fails. Trailing
    // blanks stay.
    while (strValue.size() - nCut > 1 && strValue[nCut] == ' ')
        ++nCut;
    return strValue.substr(nCut);
}

// Codes without a case of their own, 0 among them, get the plain model text. The result points to
// a literal, so the caller must not free it.
const char* VyrReportModelText(int nRelayType)
{
    switch (nRelayType)
    {
    case 2:
        return "VYR6100X - TWOWDGS";
    case 3:
        return "VYR6100X - THREEWDGS";
    case 4:
        return "VYR6100X - VOLTS2WDGS";
    case 5:
        return "VYR6100X - VOLTS3WDGS";
    case 10:
        return "VYR6100X";
    default:
        return "VYR6100";
    }
}

void CVyrReportPage::AddHeaderLine(const std::string& strValue, const std::string& strLabel)
{
    // The value is the first parameter but prints second; swapped arguments would compile
    // unnoticed.
    AddLine(FormatReportText("# %-21s%s\r\n", strLabel.c_str(), strValue.c_str()));
}

void CVyrReportPage::AddTextPairLine(const std::string& strLabel, const std::string& strValue)
{
    AddLine(FormatReportText(kVyrSettingLineFormat, strLabel.c_str(), strValue.c_str()));
}

void CVyrReportPage::AddColumnTitles(const std::string& strLeft, const std::string& strRight)
{
    AddLine(FormatReportText("%39s%25s\r\n", strLeft.c_str(), strRight.c_str()));
    AddBlankLine();
}

void CVyrReportPage::AddChoiceLine(const std::string& strValue, const std::string& strLabel)
{
    // The two blanks count towards the label's 41 columns, so choice values line up with those of
    // unindented settings.
    AddSettingLine(strValue, "  " + strLabel);
}

void CVyrReportPage::AddSettingLine(const std::string& strValue, const std::string& strLabel)
{
    AddTextPairLine(strLabel, VyrReportSettingValue(strValue));
}

void CVyrReportPage::AddCountsLine(const std::string& strLabel, int32_t nFirst, int32_t nSecond)
{
    // The label is not padded, so its length moves both numbers: after a 5-character label the
    // first count ends in column 39 and the second in column 66.
    AddLine(strLabel + FormatReportText("%34d %26d", nFirst, nSecond));
}

void CVyrReportPage::AddTwoColumnLine(const std::string& strFirstLabel, const std::string& strSecondLabel,
                                      const std::string& strFirstValue, const std::string& strSecondValue,
                                      const std::string& strFirstUnit)
{
    AddLine(FormatReportText("%s:  %-10s%-13s     %s:  %s\r\n", strFirstLabel.c_str(), strFirstValue.c_str(),
                             strFirstUnit.c_str(), strSecondLabel.c_str(), strSecondValue.c_str()));
}

void CVyrReportPage::AddLogicLines(const CVyrLogicLineSpec& request)
{
    // The AND text is taken from the string table here, while the input maps compare with a fixed
    // literal.
    const char* pszJoin = request.m_strLogicType == LoadVyrString(IDS_RPT_AND) ? "  *  " : "  +  ";
    std::string strLine = request.m_strLabel + " = ";
    int nItems = 0;
    bool bWritten = false;
    // Stops at the shorter of the two, so names past the 32 flags are ignored and flags without a
    // name are not read.
    const size_t nNames = std::min(request.m_astrNames.size(), request.m_anSelected.size());
    for (size_t k = 0; k < nNames; ++k)
    {
        if (request.m_anSelected[k] == 0)
            continue;
        // A continuation line opens with the connective too: with five names the second line is
        // three blanks, the connective and the fifth name.
        if (nItems > 0 || bWritten)
            strLine += pszJoin;
        strLine += request.m_astrNames[k];
        if (++nItems == 4)
        {
            AddLine(strLine);
            strLine = "   ";
            nItems = 0;
            bWritten = true;
        }
    }
    if (nItems > 0)
    {
        AddLine(strLine);
        bWritten = true;
    }
    // An expression that filled its last line exactly is closed too.
    if (bWritten)
        AddBlankLine();
}

void CVyrReportPage::AddInputMapLines(const CVyrInputMapLineSpec& request, int nTermCount)
{
    // Any logic type other than exactly "AND" joins with a plus sign.
    const char* pszJoin = request.m_strLogicType == kVyrInputMapAnd ? " * " : " + ";
    const char* pszPrefix = request.m_nKind == 1 ? "I" : request.m_nKind == 2 ? "FB" : "";
    std::string strLine = request.m_strLabel + " = ";
    int nTerms = 0;
    bool bWritten = false;
    // The cap at the array's 13 entries keeps a larger nTermCount from reading past its end.
    const int nCount = std::min(nTermCount, static_cast<int>(request.m_anEntries.size()));
    for (int k = 0; k < nCount; ++k)
    {
        const int32_t nEntry = request.m_anEntries[static_cast<size_t>(k)];
        // Zero means used inverted, so a default-filled spec prints its terms in brackets; unused
        // entries must be set negative. With kind 1 and "AND", the entries 1, -1, 0 give "I1 *
        // (I3)", as the term number is the index plus one.
        if (nEntry < 0)
            continue;
        if (nTerms > 0 || bWritten)
            strLine += pszJoin;
        const std::string strName = pszPrefix + std::to_string(k + 1);
        strLine += nEntry == 0 ? "(" + strName + ")" : strName;
        if (++nTerms == 7)
        {
            AddLine(strLine);
            strLine = std::string(13, ' ');
            nTerms = 0;
            bWritten = true;
        }
    }
    if (nTerms > 0)
    {
        AddLine(strLine);
        bWritten = true;
    }
    // Seven terms exactly are written inside the loop and leave nTerms at 0, so the closing blank
    // line depends on bWritten.
    if (bWritten)
        AddBlankLine();
}

void CVyrReportPage::AddReportHeader(const std::string& strTitle, int nDataState, const CVyrReportSource& source)
{
    // One clock reading serves both texts, so date and time cannot fall on different sides of
    // midnight.
    const std::tm local = LocalTime(CTimeService::Instance().WallClock());
    const std::string strDate = ReportClockText(local, "%B %d, %Y");
    const std::string strTime = ReportClockText(local, "%X");

    AddBlankLine();
    AddBlankLine();
    AddLine(FormatReportText("#%c%s\r\n\r\n", 7, strTitle.c_str()));
    // Data from a file is identified by the file's own catalog text and the model text of the type
    // code, other data by the catalog and unit name in the source.
    if (nDataState == kVyrReportFromFile)
    {
        AddHeaderLine(VyrReportModelText(source.m_nRelayType), LoadVyrString(IDS_RPT_UNIT_NAME));
        AddHeaderLine(source.m_strFileCatalog, LoadVyrString(IDS_RPT_CATALOG_NUMBER));
    }
    else
    {
        AddHeaderLine(source.m_strCatalog, LoadVyrString(IDS_RPT_CATALOG_NUMBER));
        AddHeaderLine(source.m_strUnitName, LoadVyrString(IDS_RPT_UNIT_NAME));
    }
    AddHeaderLine(source.m_strSerialNumber, LoadVyrString(IDS_RPT_SERIAL_NUMBER));
    AddHeaderLine(source.m_strUnitAddress, LoadVyrString(IDS_RPT_UNIT_NUMBER));
    // Remote is tested first, so a unit that is both remote and connected prints "REMOTE".
    AddHeaderLine(source.m_bRemote      ? "REMOTE"
                  : source.m_bConnected ? "ONLINE"
                                        : "OFFLINE",
                  LoadVyrString(IDS_RPT_ACCESS_MODE));
    AddHeaderLine(strDate, LoadVyrString(IDS_RPT_PRINT_DATE));
    AddHeaderLine(strTime, LoadVyrString(IDS_RPT_PRINT_TIME));
    // Stays empty for the edited, not available and no-source states; the version line is printed
    // all the same.
    std::string strCpu;
    if (nDataState == kVyrReportDefaults)
        strCpu = "OFFLINE ";
    else if (nDataState == kVyrReportFromFile)
        strCpu = source.m_strFirmwareText;
    else if (nDataState == kVyrReportFromRelay)
        strCpu = FormatReportText("%2.2f", static_cast<double>(source.m_fFirmware));
    AddHeaderLine(strCpu, LoadVyrString(IDS_RPT_CPU_VERSION));
    AddHeaderLine(LoadVyrString(IDS_RPT_PROGRAM_VERSION), LoadVyrString(IDS_RPT_PROGRAM_VERSION_LABEL));
    if (nDataState != kVyrReportNoSource)
    {
        // Edited and not available data also print "Default" here.
        const char* pszSource = nDataState == kVyrReportFromFile    ? "File"
                                : nDataState == kVyrReportFromRelay ? "Box"
                                                                    : "Default";
        AddHeaderLine(pszSource, LoadVyrString(IDS_RPT_DATA_LOADED_FROM));
    }
    AddLine("\r\n\r\n");
}
} // namespace vyr
