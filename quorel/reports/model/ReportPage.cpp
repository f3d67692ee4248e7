/*
 * Turns report values into fixed-column text and passes each line to AddLine in the order of the
 * calls. Labels given by number are looked up with LoadString, values go through FileText where
 * they may hold stored text, and FormatReportText does the layout; setting values are first put
 * through SettingValue. The two expression makers collect terms and send a line whenever it is
 * full. The report header draws on the document, the clock and the caller's data state.
 */
#include "ReportPage.h"

#include "ReportFormat.h"
#include "ReportTexts.h"

#include "platform/TimeService.h"
#include "quorel/common/FileText.h"
#include "quorel/shell/QuorelDoc.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
// The value rules of the setting lines.
std::string SettingValue(std::string strValue)
{
    // The comparison is with the whole text and comes before the trimming, so a value with a blank
    // in front of the word is not replaced.
    if (strValue == LoadString(IDS_RPT_DISABLE))
        strValue = LoadString(IDS_RPT_DISABLED);
    size_t nCut = 0;
    // Stopping one character before the end turns "  5" into "5" and three blanks into one, and
    // leaves an empty value alone.
    while (nCut + 1 < strValue.size() && strValue[nCut] == ' ')
        ++nCut;
    return strValue.substr(nCut);
}

constexpr const char* kSettingFormat = "%-41s%s\r\n";
constexpr int kSettingLabelColumns = 41;

// The field width that pads a label to 41 columns: a character of several bytes (the degree sign of the reverse
// distance zones' angle) takes one column.
int SettingLabelWidth(const std::string& strLabel)
{
    // printf pads by bytes. Each UTF-8 continuation byte (10xxxxxx) therefore widens the field by
    // one: a label with one degree sign, two bytes long, gets width 42.
    int nWidth = kSettingLabelColumns;
    for (char c : strLabel)
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            ++nWidth;
    return nWidth;
}

// Model names by relay type code 1 to 8.
constexpr const char* kModelTexts[] = {"KZR6100",      "KZR6100X", "KZR6100XSE", "KZR6100XSEV",
                                       "KZR6100XSYCH", "KZR4300X", "KZR4300XSE", "KZR4300XSEV"};

constexpr const char* kSourceFile = "File";
constexpr const char* kSourceBox = "Box";
constexpr const char* kSourceDefault = "Default";
constexpr const char* kAccessRemote = "REMOTE";
constexpr const char* kAccessOnline = "ONLINE";
constexpr const char* kAccessOffline = "OFFLINE";
constexpr const char* kCpuVersionDefault = "OFFLINE "; // with its trailing blank
} // namespace

const char* ReportModelText(int nRelayType)
{
    if (nRelayType < kKzr6100 || nRelayType > kKzr4300XSEV)
        return kModelTexts[0];
    // Codes start at 1 and the table at 0, so code 6 reads entry 5, KZR4300X. The table must keep
    // the order of the type codes.
    return kModelTexts[nRelayType - 1];
}

void CReportPage::AddHeaderLine(const std::string& strValue, unsigned nLabel)
{
    // Values from the relay (unit name, catalog and serial numbers) cannot break the line.
    AddLine(FormatReportText("# %-21s%s\r\n", LoadString(nLabel).c_str(), FileText(strValue).c_str()));
}

void CReportPage::AddSettingLine(const std::string& strValue, unsigned nLabel)
{
    AddSettingLine(strValue, LoadString(nLabel));
}

void CReportPage::AddSettingLine(const std::string& strValue, const std::string& strLabel)
{
    // The width is worked out from the label for each line, where the fixed kSettingFormat would
    // come up one column short per extra byte.
    AddLine(FormatReportText("%-*s%s\r\n", SettingLabelWidth(strLabel), strLabel.c_str(),
                             FileText(SettingValue(strValue)).c_str()));
}

void CReportPage::AddIndentedSettingLine(unsigned nValue, unsigned nLabel)
{
    const std::string strLabel = "  " + LoadString(nLabel);
    AddLine(FormatReportText(kSettingFormat, strLabel.c_str(), SettingValue(LoadString(nValue)).c_str()));
}

void CReportPage::AddTextPairLine(const std::string& strLabel, const std::string& strValue)
{
    AddLine(FormatReportText(kSettingFormat, strLabel.c_str(), FileText(strValue).c_str()));
}

void CReportPage::AddStringPairLine(unsigned nLabel, unsigned nValue)
{
    AddTextPairLine(LoadString(nLabel), LoadString(nValue));
}

void CReportPage::AddColumnTitleLine(unsigned nFirstTitle, unsigned nSecondTitle)
{
    AddLine(FormatReportText("%39s%25s\r\n", LoadString(nFirstTitle).c_str(), LoadString(nSecondTitle).c_str()));
    AddBlankLine();
}

void CReportPage::AddPhasorLine(unsigned nLabel, float fMagnitude, int32_t lAngle)
{
    AddLine(FormatReportText("%-30s  %7.2f                    %4ld", LoadString(nLabel).c_str(),
                             static_cast<double>(fMagnitude), static_cast<long>(lAngle)));
}

void CReportPage::AddTwoColumnLine(unsigned nFirstLabel, unsigned nSecondLabel, const std::string& a,
                                   const std::string& b, const std::string& c)
{
    AddLine(FormatReportText("%s:  %-10s%-13s     %s:  %s\r\n", LoadString(nFirstLabel).c_str(), FileText(a).c_str(),
                             FileText(c).c_str(), LoadString(nSecondLabel).c_str(), FileText(b).c_str()));
}

void CReportPage::AddLogicLine(const CReportLogicTerms& terms)
{
    constexpr int kTermsPerLine = 4;
    const std::string strConnective = terms.m_strGateType == LoadString(IDS_RPT_AND) ? "  *  " : "  +  ";
    std::string strLine = LoadString(terms.m_nOutputLabel) + " = ";
    int nTerms = 0;
    int nLineNumber = 1;
    // The flags are a fixed array of kMaxTerms while the names are a vector of free length, so the
    // smaller count bounds the loop.
    const size_t nNames = std::min(terms.m_astrTermName.size(), CReportLogicTerms::kMaxTerms);
    for (size_t k = 0; k < nNames; ++k)
    {
        if (terms.m_anTermUsed[k] == 0)
            continue;
        // Only the very first term goes without a connective. nTerms is back at 0 on a
        // continuation line, so the line number tells that case apart: five used terms give four
        // on the first line, and the second starts with the connective and the fifth.
        if (nTerms > 0 || nLineNumber > 1)
            strLine += strConnective;
        strLine += FileText(terms.m_astrTermName[k]);
        if (++nTerms == kTermsPerLine)
        {
            ++nLineNumber;
            nTerms = 0;
            AddLine(strLine);
            AddBlankLine();
            strLine = "   ";
        }
    }
    // With exactly four or eight used terms the last full line has already been sent, and the
    // prepared blanks are dropped here.
    if (nTerms > 0)
    {
        AddLine(strLine);
        AddBlankLine();
    }
}

// The entry is not const because a group with an unknown source has that source reset to 0.
void CReportPage::AddIoMapLine(CReportIoMapEntry& entry, int nRelayType)
{
    constexpr int kTermsPerLine = 8;
    constexpr int kControlNumbers = 6;
    const bool bAnd = entry.m_strGateType == LoadString(IDS_RPT_AND);
    std::string strLine = FileText(entry.m_strOutputName) + " = ";
    int nTerms = 0;
    // Upper bound of the source numbers read from a group; 13 is also the size of m_anValue, so no
    // count here may exceed it.
    int nNumbers = nRelayType == kKzr6100 ? 13 : (nRelayType < kKzr4300X ? 8 : 6);
    for (CReportIoMapEntry::CGroup& group : entry.m_aGroup)
    {
        const char* pszPrefix = nullptr;
        switch (group.m_nSource)
        {
        case CReportIoMapEntry::kSourceInputs:
            pszPrefix = "I";
            break;
        case CReportIoMapEntry::kSourceFeedbacks:
            pszPrefix = "FB";
            break;
        case CReportIoMapEntry::kSourceControls:
            pszPrefix = "C";
            nNumbers = kControlNumbers; // for this group and every later one
            break;
        default:
            group.m_nSource = 0;
            continue;
        }
        // Starts empty for each group but is set by the time a line fills up: the eighth term of a
        // line always has a term before it.
        std::string strConnective; // the group's remembered connective
        for (int n = 1; n <= nNumbers; ++n)
        {
            const int32_t nValue = group.m_anValue[static_cast<size_t>(n - 1)];
            if (nValue < 0)
                continue;
            // A term that opens a continuation line follows the connective the line starts with.
            if (nTerms > 0)
            {
                strConnective = bAnd ? " * " : " + ";
                strLine += strConnective;
            }
            const std::string strTerm = pszPrefix + std::to_string(n);
            strLine += nValue == 0 ? "(" + strTerm + ")" : strTerm;
            if (++nTerms == kTermsPerLine)
            {
                nTerms = 0;
                AddLine(strLine);
                // The connective is written ahead of the next term, even if that term belongs to
                // the next group, which then adds none of its own because nTerms is 0.
                strLine = std::string(13, ' ') + strConnective;
                AddBlankLine();
            }
        }
    }
    // If the eighth term was also the last, nTerms is 0 and the prepared line with its dangling
    // connective is not printed.
    if (nTerms > 0)
    {
        AddLine(strLine);
        AddBlankLine();
    }
}

void CReportPage::AddReportHeader(const std::string& strTitle, int nDataState, const CQuorelDoc& doc)
{
    // The clock is read once, so the date and the time belong to the same moment even around
    // midnight.
    const std::tm local = LocalTime(CTimeService::Instance().WallClock());
    const std::string strDate = ReportClockText(local, "%B %d, %Y");
    const std::string strTime = ReportClockText(local, "%X");

    AddBlankLine();
    AddBlankLine();
    AddLine(FormatReportText("#%c%s\r\n\r\n", 7, strTitle.c_str()));

    const bool bFromFile = nDataState == kDataFromFile;
    // For file data the unit name line shows the model of the relay type, and the catalog number
    // comes from the file's texts; serial number and unit address come from the document in either
    // case.
    AddHeaderLine(bFromFile ? ReportModelText(doc.m_model.m_nRelayType) : doc.m_strUnitName, IDS_RPT_UNIT_NAME);
    AddHeaderLine(bFromFile ? doc.m_fileDoc.m_astrText[kFileTextCatalog] : doc.m_model.m_strCatalog,
                  IDS_RPT_CATALOG_NUMBER);
    AddHeaderLine(doc.m_strSerial, IDS_RPT_SERIAL_NUMBER);
    AddHeaderLine(doc.m_strUnitAddress, IDS_RPT_UNIT_NUMBER);
    // Remote access takes precedence: a remote unit shows REMOTE whether or not it is on line.
    AddHeaderLine(doc.m_bRemote ? kAccessRemote : (doc.m_model.m_bOnLine ? kAccessOnline : kAccessOffline),
                  IDS_RPT_ACCESS_MODE);
    AddHeaderLine(strDate, IDS_RPT_PRINT_DATE);
    AddHeaderLine(strTime, IDS_RPT_PRINT_TIME);
    // Stays empty for a data state other than the three tested below, and the line is then printed
    // without a version.
    std::string strCpu;
    if (nDataState == kDataDefault)
        strCpu = kCpuVersionDefault;
    else if (bFromFile)
        strCpu = doc.m_fileDoc.m_astrText[kFileTextFirmware];
    else if (nDataState == kDataFromRelay)
        strCpu = FormatReportText("%.2f", static_cast<double>(doc.m_model.m_fFirmware));
    AddHeaderLine(strCpu, IDS_RPT_CPU_VERSION);
    AddHeaderLine(LoadString(IDS_RPT_PROGRAM_VERSION), IDS_RPT_QUOREL_VERSION);
    if (nDataState != -1)
    {
        const char* pszSource = bFromFile ? kSourceFile : (nDataState == kDataFromRelay ? kSourceBox : kSourceDefault);
        // Relay data shown while off line is reported as defaults.
        if (!doc.m_model.m_bOnLine && !bFromFile)
            pszSource = kSourceDefault;
        // The switch to defaults above touches this line only; relay data shown off line still
        // prints its firmware number as the CPU version.
        AddHeaderLine(pszSource, IDS_RPT_DATA_LOADED_FROM);
    }
    AddLine("\r\n\r\n");
}
