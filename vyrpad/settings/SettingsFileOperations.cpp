#include "SettingsFileOperations.h"

#include "BasePropertyPage.h"
#include "PrimaryInitial.h"
#include "SettingsManager.h"
#include "SettingsManagerWnd.h"

#include "quorel/common/ProposedFileName.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrFileDoc.h"
#include "vyrpad/records/VyrFileVersion.h"
#include "vyrpad/settings/model/VyrFileChecks.h"
#include "vyrpad/shell/VYRDocument.h"
#include "vyrpad/shell/VyrRelayState.h"
#include "vyrpad/shell/VyrSettingsFileOwner.h"
#include "vyrpad/shell/VyrSettingsStreams.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/RegularFile.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace vyr
{
namespace
{
using namespace VyrFileCheckTexts;

// A page's streams in a settings file, in the order Save File writes and Read File reads the ticked pages, and
// whether the first page's batch leaves the page out while the relay lacks it. The two ULI/ULO pages share one
// stream.
struct CFileGroup
{
    int m_nTab;
    EVyrStream m_aeStream[2];
    bool m_bSkipUnavailable;
};
constexpr CFileGroup kFileGroups[] = {
    {kTabPrimary, {kStreamPrimary, kVyrStreams}, false},
    {kTabConfiguration, {kStreamConfig, kVyrStreams}, false},
    {kTabProgrammableIO, {kStreamPgmInputs, kStreamPgmOutputs}, false},
    {kTabWaveCapture, {kStreamWaveCapture, kVyrStreams}, true},
    {kTabAlternate1, {kStreamAlt1, kVyrStreams}, false},
    {kTabCounters, {kStreamCounter, kVyrStreams}, false},
    {kTabAlarmThresholds, {kStreamAlarm, kVyrStreams}, false},
    {kTabFli, {kStreamFli, kVyrStreams}, true},
    {kTabAlternate2, {kStreamAlt2, kVyrStreams}, false},
    {kTabUlioConfig, {kStreamUlio, kVyrStreams}, true},
    {kTabUloNames, {kStreamUlio, kVyrStreams}, true},
    {kTabCommunications, {kStreamCommunication, kVyrStreams}, false},
    {kTabGlobalRegisters, {kStreamGlobRegMap, kVyrStreams}, true},
    {kTabUserRegisters, {kStreamUserReg, kVyrStreams}, true},
    {kTabMiscellaneous, {kStreamUserDisplayMsg, kVyrStreams}, true},
};
static_assert(std::size(kFileGroups) == kSheetTabCount - 1, "one row a page");

const CFileGroup& FileGroupOfTab(int nTab)
{
    for (const CFileGroup& group : kFileGroups)
        if (group.m_nTab == nTab)
            return group;
    return kFileGroups[0];
}

QWidget* Owner(CSettingsManager& sheet)
{
    return sheet.GetWindow();
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A message of the file checks: the warning beep, then the box with the warning icon.
int Warn(CSettingsManager& sheet, const std::string& text, unsigned nButtons)
{
    MessageBeep(MB_ICONEXCLAMATION);
    return MessageBox(text, {}, nButtons | MB_ICONEXCLAMATION, Owner(sheet));
}

// proposed: the file name the save dialog starts from (none when empty).
std::string AskFileName(CSettingsManager& sheet, bool bOpen, const std::string& proposed = {})
{
    CFileChoice choice;
    choice.m_bOpen = bOpen;
    choice.m_strFilter = LoadVyrString(IDS_VYR_FILE_FILTER);
    choice.m_strDefExt = LoadVyrString(IDS_VYR_FILE_EXTENSION);
    choice.m_strFileName = proposed;
    if (bOpen)
        choice.m_strTitle = LoadVyrString(IDS_SELECT_VYR_FILE);
    return ChooseFile(choice, bOpen ? Owner(sheet) : nullptr).value_or(std::string());
}

// The header of a file, into fileDoc; false when the file has none that can be read.
bool ReadFileHeader(CSettingsManager& sheet, const std::string& path, CVyrFileDoc& fileDoc)
{
    return sheet.Document().ReadSettingsFile(path, &fileDoc, kVyrHeaderStream) != 0;
}

// Whether a save may write into path; bReplace tells that the file there is to be replaced by a new one.
bool CheckFileForWrite(CSettingsManager& sheet, const std::string& path, bool bWholeSheet, bool& bReplace)
{
    bReplace = false;
    if (!FileExists(path))
        return true;
    if (CRegularFile file; !file.Open(path) && !file.RefusedKind().empty())
    {
        Warn(sheet, file.ErrorText(), MB_OK);
        return false;
    }
    CVyrFileDoc fileDoc;
    if (!ReadFileHeader(sheet, path, fileDoc))
    {
        bReplace = Warn(sheet, kNotASettingsFile, MB_YESNO) == IDYES;
        return bReplace;
    }
    const CVyrWriteCheck check =
        CheckVyrFileForWrite(sheet.State().GetCatalogNumber(), fileDoc.m_strCatalog, bWholeSheet, sheet.GetActiveTab());
    switch (check.m_eOutcome)
    {
    case CVyrWriteCheck::kAskReplace:
        bReplace = Warn(sheet, check.m_strText, MB_YESNO) == IDYES;
        return bReplace;
    case CVyrWriteCheck::kRefuse:
        Warn(sheet, check.m_strText, MB_OK);
        return false;
    case CVyrWriteCheck::kWrite:
    default:
        return true;
    }
}

// Writes a page's streams into the document's file; false when a write failed (the document has said why).
bool WriteGroup(CSettingsManager& sheet, const CFileGroup& group)
{
    for (EVyrStream eStream : group.m_aeStream)
    {
        if (eStream == kVyrStreams)
            continue;
        if (!sheet.Document().WriteSettingsFile(&sheet.FileOwner().StreamRecord(eStream),
                                                VyrSettingsStreams()[eStream].m_pszName))
            return false;
    }
    return true;
}

// Reads a page's streams from path; true when one of them was read.
bool ReadGroup(CSettingsManager& sheet, const std::string& path, const CFileGroup& group)
{
    bool bRead = false;
    for (EVyrStream eStream : group.m_aeStream)
        if (eStream != kVyrStreams && sheet.Document().ReadSettingsFile(path, &sheet.FileOwner().StreamRecord(eStream),
                                                                        VyrSettingsStreams()[eStream].m_pszName))
            bRead = true;
    return bRead;
}

// The read check: compares the file's catalog number with the relay's and asks in dialog 232 about every
// difference; permitted then holds the groups that may be read. False: nothing is read.
bool CheckFileForRead(CSettingsManager& sheet, int nActiveTab, const std::string& path, CVyrReadGroups& permitted)
{
    CVyrFileDoc fileDoc;
    if (!ReadFileHeader(sheet, path, fileDoc))
    {
        // A damaged stream has been shown by the document; anything else that keeps the file from being read (not
        // a settings file, no header, a file cut short) is said here. Nothing has been read.
        if (!sheet.Document().ErrorShown() && !sheet.Document().GetLastError().empty())
            Warn(sheet, sheet.Document().GetLastError(), MB_OK);
        return false;
    }
    CVyrRelayState& mode = sheet.State();
    CVyrReadGroups concerned;
    const CSettingsSheetModel& model = sheet.Model();
    for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
    {
        const bool bConcerned = nActiveTab == kTabSelection ? model.m_anSelected[nTab] != 0 : nTab == nActiveTab;
        if (bConcerned && ReadGroupOfTab(nTab) >= 0)
            concerned.set(static_cast<size_t>(ReadGroupOfTab(nTab)));
    }
    const bool bAccepted =
        CheckVyrFileForRead(mode.GetCatalogNumber(), fileDoc.m_strCatalog, concerned, permitted,
                            [&](const CVyrReadQuestion& question)
                            {
                                CIncompatibleFileDlg dlg(Owner(sheet));
                                dlg.m_strFileCatalog = std::string(kFileCatalog) + fileDoc.m_strCatalog;
                                dlg.m_strFileFirmware = std::string(kFileFirmware) + fileDoc.m_strFirmware;
                                dlg.m_strWarning = question.m_strText;
                                return dlg.DoModal() == IDOK;
                            }) != 0;
    // The file's identity is kept only for a file that is read, and only as the file's: the relay's own texts
    // stay as they are.
    if (bAccepted)
    {
        mode.m_strFileCatalog = fileDoc.m_strCatalog;
        mode.m_strFileSerial = fileDoc.m_strSerial;
        mode.m_strFileUnitAddress = fileDoc.m_strUnitAddress;
    }
    return bAccepted;
}

// A path the user chose that is something other than a regular file (a FIFO, a device, a socket, a folder) is
// refused with the reason, before anything reads from it or writes over it; false then.
bool CheckRegularFile(CSettingsManager& sheet, const std::string& path, bool bMustExist)
{
    if (!bMustExist && !FileExists(path))
        return true;
    CRegularFile file;
    if (file.Open(path))
        return true;
    Warn(sheet, file.ErrorText(), MB_OK);
    return false;
}

bool Permitted(const CVyrReadGroups& permitted, int nTab)
{
    const int nGroup = ReadGroupOfTab(nTab);
    return nGroup < 0 || permitted.test(static_cast<size_t>(nGroup));
}

// A page read from path: state 22, and the path is the page's file.
void MarkRead(CSettingsManager& sheet, int nTab, const std::string& path)
{
    sheet.SetPageStateByIndex(nTab, kStateFromFile);
    if (const int nFile = PageFileOfTab(nTab); nFile >= 0)
        sheet.State().m_astrPageFile[nFile] = path;
}

// The close question's Yes: the whole sheet into a file the user chooses, the settings' own file proposed, or the
// document's title when no file holds them yet. True once the file holds them; otherwise the document names the
// file it named before.
bool SaveWholeSheetAs(CSettingsManager& sheet)
{
    CVYRDocument& doc = sheet.Document();
    const std::string previousPath = doc.GetPathName();
    const std::string previousTitle = doc.GetTitle();
    const std::string path =
        AskFileName(sheet, false, previousPath.empty() ? ProposedFileName(previousTitle) : previousPath);
    if (path.empty())
        return false;
    doc.SetPathName(path);
    bool bReplace = false;
    if (CheckFileForWrite(sheet, path, true, bReplace))
    {
        if (bReplace)
            doc.ReplaceFileOnNextWrite();
        // A failed save has been reported.
        if (doc.DoSave(path, true))
            return true;
    }
    doc.SetPathName(previousPath);
    doc.SetTitle(previousTitle);
    return false;
}
} // namespace

void SaveSheetToFile(CSettingsManager& sheet)
{
    CResourceSwitch resources;
    CVYRDocument& doc = sheet.Document();
    const std::string path = AskFileName(sheet, false);
    if (path.empty())
        return;
    doc.SetPathName(path);
    bool bReplace = false;
    if (!CheckFileForWrite(sheet, path, false, bReplace))
        return;
    if (bReplace)
        doc.ReplaceFileOnNextWrite();

    CVyrFileVersion version;
    version.Initialize();
    if (!doc.WriteSettingsFile(&version, kVyrVersionStream))
        return;
    CSettingsSheetModel& model = sheet.Model();
    const int nActive = sheet.GetActiveTab();
    bool bWritten = true;
    if (nActive != kTabSelection)
        bWritten = WriteGroup(sheet, FileGroupOfTab(nActive));
    else if (std::all_of(std::begin(model.m_anSelected), std::end(model.m_anSelected), [](int32_t n) { return n; }))
        bWritten = doc.WriteSettingsFile(nullptr, {}) != 0; // Select All: the whole file
    else
    {
        auto takesPart = [&model](const CFileGroup& group)
        { return model.m_anSelected[group.m_nTab] && !(group.m_bSkipUnavailable && !model.IsAvailable(group.m_nTab)); };
        for (const CFileGroup& group : kFileGroups)
        {
            bool bSave = takesPart(group);
            // The ULI/ULO pages share their stream: it is written once, at the configuration's place.
            if (group.m_nTab == kTabUlioConfig)
                bSave = bSave || takesPart(FileGroupOfTab(kTabUloNames));
            else if (group.m_nTab == kTabUloNames)
                bSave = false;
            if (bSave && !(bWritten = WriteGroup(sheet, group)))
                break;
        }
    }
    // A save that failed part-way leaves the changes unsaved.
    if (bWritten)
        model.m_bChanged = 0;

    // The settings report of what was saved, as a text file the user picks.
    if (MessageBox(VyrFileTexts::kSaveAsText, {}, MB_OKCANCEL, Owner(sheet)) == IDOK)
    {
        sheet.m_nReportMode = 1;
        sheet.OnPrint();
        sheet.m_nReportMode = 0;
    }
    else
        doc.SetPathName({});
}

void ReadSheetFromFile(CSettingsManager& sheet)
{
    CResourceSwitch resources;
    const std::string path = AskFileName(sheet, true);
    if (path.empty())
        return;
    const int nActive = sheet.GetActiveTab();
    CVyrReadGroups permitted;
    if (!CheckRegularFile(sheet, path, true) || !CheckFileForRead(sheet, nActive, path, permitted))
        return;
    CVyrRelayState& mode = sheet.State();
    mode.m_strLastFileRead = path;
    CSettingsManagerWnd* wnd = sheet.GetWindow();
    if (wnd)
        wnd->FirstPage().UpdateFileLabel();

    CSettingsSheetModel& model = sheet.Model();
    if (nActive != kTabSelection)
    {
        if (!Permitted(permitted, nActive) || !ReadGroup(sheet, path, FileGroupOfTab(nActive)))
            return;
        MarkRead(sheet, nActive, path);
        if (CBasePropertyPage* page = wnd ? wnd->Page(nActive) : nullptr)
            page->OnSetActive();
        return;
    }
    for (const CFileGroup& group : kFileGroups)
    {
        if (!model.m_anSelected[group.m_nTab] || !Permitted(permitted, group.m_nTab) ||
            (group.m_bSkipUnavailable && !model.IsAvailable(group.m_nTab)))
            continue;
        if (ReadGroup(sheet, path, group))
            MarkRead(sheet, group.m_nTab, path);
    }
}

void PromptSaveSheetOnClose(CSettingsManager& sheet)
{
    CSettingsSheetModel& model = sheet.Model();
    if (!model.m_bChanged)
        return;
    CResourceSwitch resources;
    // The plug-in goes whatever the answer, so the changes may go only on the user's No: a Yes whose save did not
    // happen (the file dialog cancelled, the file refused, the write failed) asks the question again.
    while (MessageBox(VyrFileTexts::kSaveOnClose, {}, MB_YESNO | MB_ICONEXCLAMATION, Owner(sheet)) == IDYES)
    {
        if (SaveWholeSheetAs(sheet))
        {
            model.m_bChanged = 0;
            return;
        }
    }
}
} // namespace vyr
