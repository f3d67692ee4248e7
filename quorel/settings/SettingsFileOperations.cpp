#include "SettingsFileOperations.h"

#include "InitSettingsPage.h"
#include "SettingsPage.h"
#include "SettingsSheet.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/reports/SettingsReportOutput.h"
#include "quorel/settings/model/DnpPointFiles.h"
#include "quorel/settings/model/FileCompatibility.h"
#include "quorel/settings/model/SettingsFileGroups.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/SettingsStreams.h"
#include "resources/quorel/Resource.h"

#include "platform/CompoundFile.h"
#include "platform/ResourceModule.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <filesystem>
#include <system_error>

namespace
{
constexpr const char* kSaveAsTextQuestion = "Do you want to save as a text file?";

// The settings report's page of each sheet page, in ESettingsPage order.
constexpr ESettingsReportPage kReportPages[] = {
    ESettingsReportPage::kSettings,
    ESettingsReportPage::kPrimary,
    ESettingsReportPage::kAlternate1,
    ESettingsReportPage::kAlternate2,
    ESettingsReportPage::kConfiguration,
    ESettingsReportPage::kCounters,
    ESettingsReportPage::kProgrammableIo,
    ESettingsReportPage::kFliIndexNames,
    ESettingsReportPage::kUloNames,
    ESettingsReportPage::kUliUloConfiguration,
    ESettingsReportPage::kMasterTripOutput,
    ESettingsReportPage::kBreakerFail,
    ESettingsReportPage::kGlobalRegisterMapping,
    ESettingsReportPage::kMiscellaneous,
    ESettingsReportPage::kAlarmThresholds,
    ESettingsReportPage::kCommunications,
    ESettingsReportPage::kUcaCommunications,
    ESettingsReportPage::kDigitalFaultRecorder,
    ESettingsReportPage::kWaveformCapture,
    ESettingsReportPage::kUserDefinableRegisters,
    ESettingsReportPage::kPowerQuality,
    ESettingsReportPage::kDnpParameters,
};
static_assert(std::size(kReportPages) == kSettingsPageCount, "one report page a sheet page");

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

CCompatIdentity RelayIdentity(const CQuorelDoc& doc)
{
    return {doc.m_model.m_strCatalog, doc.m_strFirmware, doc.m_model.m_fFirmware};
}

CCompatIdentity FileIdentity(const CQuorelDoc& doc)
{
    const CFileDoc& file = doc.m_fileDoc;
    return {file.m_astrText[kFileTextCatalog], file.m_astrText[kFileTextFirmware], file.m_fFirmware};
}

// Reads the file's identity into the document's file identity; an unreadable one leaves it empty, so that the
// streams of that file are read as the document's firmware lays them out. A file that is not a settings file
// at all is reported by the read (bReport) or only answered false.
bool ReadFileIdentity(CQuorelDoc& doc, const std::string& path, bool bReport)
{
    doc.m_fileDoc = CFileDoc();
    if (!bReport && !CCompoundFile::IsCompoundFile(path))
        return false;
    return doc.ReadStreamFromFile(path, kHeaderStreamName, &doc.m_fileDoc) != 0;
}

CSheetFileState FileState(const CSettingsSheet& sheet)
{
    const CQuorelDoc& doc = sheet.GetDocument();
    CSheetFileState state;
    state.m_nActivePage = sheet.GetActivePageId();
    state.m_selection = sheet.GetInitPage().m_selection;
    state.m_anTabState = doc.m_model.m_anTabState;
    state.m_bUcaOption = doc.m_model.m_flags.m_bUcaOption != 0;
    state.m_bDnpOption = doc.m_model.m_flags.m_bDnpLevel2 != 0;
    state.m_bDfrCapture = sheet.TabOf(kPageDfrCapture) >= 0;
    return state;
}

CCompatGroups AllowedOf(const CSettingsSheet& sheet)
{
    CCompatGroups allowed;
    for (size_t n = 0; n < allowed.size(); ++n)
        allowed.set(n, sheet.m_abFileReadAllowed[n] != 0);
    return allowed;
}

// A message of the file checks: the warning beep, then the box.
int Warn(CSettingsSheet& sheet, const std::string& text, unsigned nButtons)
{
    MessageBeep(MB_ICONEXCLAMATION);
    return MessageBox(text, {}, nButtons | MB_ICONEXCLAMATION, &sheet);
}

// The first page's file line names the file when every group was chosen with Select All.
void ShowFirstPageFile(CSettingsSheet& sheet, const std::string& path)
{
    CQuorelDoc& doc = sheet.GetDocument();
    CInitSettingsPage& first = sheet.GetInitPage();
    const bool bShown = first.m_selection.m_bSelectAll != 0;
    if (bShown)
    {
        // The groups still read from the file opened at start-up go on naming it, whichever this read leaves.
        for (const CSettingsPageRow& row : SettingsPageRows())
            PageFileName(doc, row);
        doc.SetFilePath(first.GetRow().m_nFileSlot, path);
    }
    for (int nID : {IDC_PAGE_FILE_LABEL, IDC_PAGE_FILE_NAME})
    {
        first.ShowDlgItem(nID, bShown);
        first.EnableDlgItem(nID, bShown);
    }
    if (bShown)
        first.SetDlgItemText(IDC_PAGE_FILE_NAME, path);
}
} // namespace

CReportSelection SheetReportSelection(const CSettingsSheet& sheet)
{
    CReportSelection selection;
    selection.m_eActivePage = kReportPages[static_cast<size_t>(sheet.GetActivePageId())];
    const CInitSettingsSelection& ticks = sheet.GetInitPage().m_selection;
    for (int nBox : CInitSettingsSelection::kBoxes)
        if (ticks.IsSelected(nBox))
            selection.Tick(nBox);
    return selection;
}

std::string AskFileName(CSettingsSheet& sheet, bool bOpen)
{
    CFileChoice choice;
    choice.m_bOpen = bOpen;
    choice.m_strFilter = LoadString(IDS_RELAY_FILE_FILTER);
    choice.m_strDefExt = LoadString(IDS_RELAY_FILE_EXTENSION);
    if (bOpen)
        choice.m_strTitle = LoadString(IDS_SELECT_RELAY_FILE);
    else
        choice.m_strFileName = sheet.GetDocument().GetDocTitle();
    return ChooseFile(choice, bOpen ? &sheet : nullptr).value_or(std::string());
}

int CheckFileCompatibility(CSettingsSheet& sheet, const std::string& path)
{
    CQuorelDoc& doc = sheet.GetDocument();
    sheet.m_abFileReadAllowed.fill(1);
    // A file without an identity is read without any rule.
    if (!ReadFileIdentity(doc, path, true))
        return 1;
    const CFileCompatibility rules(RelayIdentity(doc), doc.m_model.m_nRelayType, FileIdentity(doc));
    CCompatGroups allowed;
    const int nResult = rules.CheckRead(AffectedGroups(FileState(sheet)), allowed,
                                        [&](const CReadWarning& warning)
                                        {
                                            CIncompatibleFileDlg dlg;
                                            dlg.m_strFileCatalog = rules.FileCatalogLine();
                                            dlg.m_strFileFirmware = rules.FileFirmwareLine();
                                            dlg.m_strWarning = warning.m_strWarning;
                                            return dlg.DoModal() == IDOK;
                                        });
    for (size_t n = 0; n < allowed.size(); ++n)
        sheet.m_abFileReadAllowed[n] = allowed.test(n) ? 1 : 0;
    return nResult;
}

int CheckSaveCompatibility(CSettingsSheet& sheet, const std::string& path, bool& bReplace)
{
    bReplace = false;
    // A file that does not exist yet is made with the document's identity.
    if (!FileExists(path))
        return 1;
    CQuorelDoc& doc = sheet.GetDocument();
    const ESettingsPage nActive = sheet.GetActivePageId();
    CSaveDecision decision;
    if (!ReadFileIdentity(doc, path, false))
        decision = CFileCompatibility::CheckSaveWithoutIdentity();
    else
        decision = CFileCompatibility(RelayIdentity(doc), doc.m_model.m_nRelayType, FileIdentity(doc))
                       .CheckSave(nActive == kPageInitSettings, AffectedGroupOf(nActive));
    for (const std::string& message : decision.m_astrMessages)
        Warn(sheet, message, MB_OK);
    switch (decision.m_eOutcome)
    {
    case CSaveDecision::kWrite:
        return 1;
    case CSaveDecision::kRefuse:
        return 0;
    case CSaveDecision::kAskReplace:
        // The old file stays until the new one is complete: it is written anew beside it and renamed over it.
        bReplace = Warn(sheet, decision.m_strQuestion, MB_YESNO) == IDYES;
        return bReplace ? 1 : 0;
    }
    return 0;
}

void SaveSettingsFile(CSettingsSheet& sheet)
{
    CQuorelDoc& doc = sheet.GetDocument();
    std::string path = AskFileName(sheet, false);
    // A read-only file is never written: the user picks another.
    while (!path.empty() && FileExists(path) && CCompoundFile::IsReadOnlyFile(path))
        path = AskFileName(sheet, false);
    if (path.empty())
        return;
    bool bReplace = false;
    if (!CheckSaveCompatibility(sheet, path, bReplace))
        return;
    const CSheetFileState state = FileState(sheet);
    doc.SaveStreamsToFile(path, StreamsToSave(state), bReplace);

    if (MessageBox(kSaveAsTextQuestion, {}, MB_OKCANCEL, &sheet) == IDOK)
    {
        sheet.m_bReportToFile = 1;
        sheet.OnPrint();
    }
}

void ReadSettingsFile(CSettingsSheet& sheet)
{
    CQuorelDoc& doc = sheet.GetDocument();
    const std::string path = AskFileName(sheet, true);
    if (path.empty())
        return;
    if (!CheckFileCompatibility(sheet, path))
        return;
    // A file that is not a settings file at all has been reported by the identity read; nothing is read from it.
    const bool bSettingsFile = CCompoundFile::IsCompoundFile(path);
    if (bSettingsFile)
        doc.ReadSettingsVersion(path);
    ShowFirstPageFile(sheet, path);

    const CSheetFileState state = FileState(sheet);
    const std::vector<CPageRead> pages =
        bSettingsFile ? PagesToRead(state, AllowedOf(sheet)) : std::vector<CPageRead>{};
    for (const CPageRead& read : pages)
    {
        bool bRead = false;
        for (const std::string& name : read.m_astrStreams)
            if (const CSettingsStream* stream = FindSettingsStream(name))
                bRead = doc.ReadStreamFromFile(path, name, &stream->m_pfnRecord(doc)) != 0 || bRead;
        if (!bRead)
            continue;
        // The mapped points of a DNP stream leave the master point list again and take back its columns.
        if (read.m_nPage == kPageDnpParameters)
            for (const std::string& message : ReloadMasterPointList(doc.m_dnpParameters))
                MessageBox(message, {}, MB_OK, &sheet);
        const CSettingsPageRow& row = SettingsPageRow(read.m_nPage);
        doc.MarkPageReadFromFile(row.m_nState, row.m_nFileSlot, path);
        // A page read alone shows its new data now; the pages of a multi-group read when they are next shown.
        if (state.m_nActivePage != kPageInitSettings)
            if (CSettingsPage* page = sheet.FindPage(read.m_nPage))
                page->UpdateDisplay();
    }
    sheet.UpdateTabStates(1);
    doc.SetModifiedFlag(true);
}

void PrintSettingsSheet(CSettingsSheet& sheet)
{
    const CReportSelection selection = SheetReportSelection(sheet);
    if (sheet.m_bReportToFile)
        SaveSettingsReport(sheet.GetDocument(), selection, &sheet);
    else
        PrintSettingsReport(sheet.GetDocument(), selection, &sheet);
}
