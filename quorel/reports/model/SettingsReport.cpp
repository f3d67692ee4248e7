/*
 * Builds the whole settings report during construction. Build loads the shared texts, lets
 * ChooseSettingsSections pick the sections and passes them one by one to AddSection, which calls
 * the writer of each. BeginSection opens a page with its header and EndSection moves it into
 * m_pages, so pages end up in the order of the chosen sections. AddSectionHeader and AddSubTitle
 * write through m_pCurrentPage and may run only between those two calls.
 */
#include "SettingsReport.h"

#include "ReportFormat.h"
#include "ReportTexts.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

namespace
{
constexpr int kRuleDashes = 20;
constexpr int kRuleWidth = 40;
} // namespace

// The name limit is set before the body runs Build, so section writers can already read it. The
// document is held by reference and must outlive the report.
CSettingsReport::CSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, bool bToFile)
    : m_doc(doc), m_bToFile(bToFile),
      m_nLogicalOutputNameLimit(LogicalOutputNameLimit(doc.GetRelayType(), doc.GetFirmwareVersion(),
                                                       doc.IsSpecialFirmware(),
                                                       doc.GetCatalogFlags().m_bCatalogOption6 != 0))
{
    Build(selection);
}

void CSettingsReport::Build(const CReportSelection& selection)
{
    // Lives until Build returns, so its scope covers every section written below.
    CClassicLocaleScope locale;
    // These members must be filled before the loop, since the section writers use them;
    // AddSubTitle, for one, prints m_strDisabled.
    m_strDisabled = LoadString(IDS_RPT_DISABLED);
    m_strDisable = LoadString(IDS_RPT_DISABLE);
    m_strStandard = LoadString(IDS_RPT_STANDARD);
    m_strDefiniteTime = LoadString(IDS_RPT_DEFINITE_TIME);
    for (ESettingsSection eSection : ChooseSettingsSections(selection, m_doc))
        AddSection(eSection);
}

void CSettingsReport::AddSection(ESettingsSection eSection)
{
    // There is no default case: a section without a case here adds no page, so a new section needs
    // its own.
    switch (eSection)
    {
    case kSectionUserDefinableRegisters:
        AddUserRegisters();
        break;
    case kSectionCounters:
        AddCounters();
        break;
    case kSectionAlarmThresholds:
        AddAlarmThresholds();
        break;
    case kSectionBreakerFail:
        AddBreakerFail();
        break;
    case kSectionDigitalFaultRecord:
        AddFaultRecorder();
        break;
    case kSectionWaveformCapture:
        AddWaveformCapture();
        break;
    case kSectionConfiguration:
        AddConfiguration();
        break;
    case kSectionMiscellaneous:
        AddMiscellaneous();
        break;
    case kSectionGlobalRegisterMapping:
        AddGlobalRegisterMapping();
        break;
    case kSectionMasterTripOutput:
        AddMasterTripOutput();
        break;
    case kSectionCommunications:
        AddCommunications();
        break;
    case kSectionUcaCommunications:
        AddUcaCommunications();
        break;
    case kSectionDnp:
        AddDnpSettings();
        break;
    case kSectionPowerQuality:
        AddPowerQuality();
        break;
    case kSectionUloNames:
        AddUloNames();
        break;
    case kSectionFliIndexNames:
        AddFliNames();
        break;
    case kSectionUliUloConfiguration:
        AddUliUloConfiguration();
        break;
    case kSectionProgrammableIo:
        AddProgrammableIo();
        break;
    case kSectionPrimary:
        AddPrimarySettings();
        break;
    case kSectionAlternate1:
        AddAlternate1Settings();
        break;
    case kSectionAlternate2:
        AddAlternate2Settings();
        break;
    }
}

void CSettingsReport::AddSectionHeader(unsigned nTitle, int nDataState)
{
    m_strTitle = LoadString(nTitle);
    m_pCurrentPage->AddReportHeader(m_strTitle, nDataState, m_doc);
}

// The section's enum value doubles as the string number of its title. The page pointer has to be
// set before the header is added, because AddSectionHeader writes through it.
void CSettingsReport::BeginSection(ESettingsSection eSection)
{
    m_pPage = std::make_unique<CReportPage>();
    m_pCurrentPage = m_pPage.get();
    AddSectionHeader(eSection, m_doc.m_model.m_anTabState[static_cast<size_t>(SectionDataStateTab(eSection))]);
}

void CSettingsReport::EndSection()
{
    // The move leaves m_pPage empty; the plain pointer is cleared too, so it does not go on naming
    // a page the list now owns.
    m_pages.AddPage(std::move(m_pPage));
    m_pCurrentPage = nullptr;
}

std::string SubTitleText(const std::string& strLabel, int nLevel, bool bDisabled, const std::string& strDisabled)
{
    // Takes precedence over the level. "Breaker Fail Unit" has 17 characters and gets 25 blanks,
    // so the second text starts at column 43; a label longer than 42 is not cut.
    if (bDisabled)
        return FormatReportText("%-42s%s", strLabel.c_str(), strDisabled.c_str());
    switch (nLevel)
    {
    case 0:
        return strLabel;
    case 1:
        return " " + strLabel;
    case 2:
        return "  " + strLabel;
    case -1:
    {
        // Dashes to column 40, less the last one.
        const int nDashes = kRuleWidth - static_cast<int>(strLabel.size()) - 1;
        // For "TIMERS:", 7 characters, nDashes is 32 and the line is 20 + 7 + 32 = 59 long. Longer
        // labels stop at 0 dashes, since a negative count cast to size_t would become huge.
        return std::string(kRuleDashes, '-') + strLabel +
               std::string(nDashes > 0 ? static_cast<size_t>(nDashes) : 0, '-');
    }
    default:
        return {};
    }
}

void CSettingsReport::AddSubTitle(unsigned nText, int nLevel, bool bDisabled)
{
    const std::string strText = SubTitleText(LoadString(nText), nLevel, bDisabled, m_strDisabled);
    // On paper every line is a row; in a file the blank lines end the subtitle's line.
    if (m_bToFile)
        m_pCurrentPage->AddBlankLine();
    m_pCurrentPage->AddLine(strText);
    if (m_bToFile)
        m_pCurrentPage->AddBlankLine();
}
