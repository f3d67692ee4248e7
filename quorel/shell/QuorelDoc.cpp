/*
 * Holds the state of one settings document and moves it between its sources: defaults, a settings
 * file, a connected relay or a plug-in's mode object. ResetToDefaults sets the relay identity
 * first and then lets the records take their defaults from it; ApplyConnectedUnit adapts the
 * records to a relay afterwards. A connection starts with ClearForConnection and ends with
 * FinishConnection, GoOnLineLmox or GoOnLineRemote, which refuse to run without its clearance.
 * File work goes to a CSettingsFile made for the one call, and questions and windows go through
 * the shell.
 */
#include "QuorelDoc.h"

#include "DocumentRecords.h"
#include "RelayModeSelector.h"
#include "RelayModelRules.h"
#include "SettingsFile.h"

#include "platform/Archive.h"

#include "quorel/common/DocumentTitle.h"
#include "quorel/common/RecordField.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayMode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// The shell of a document that has none (an embedded document, a test without windows): nothing is shown,
// every question is cancelled, there are no windows and no plug-in.
class CNullDocumentShell : public IDocumentShell
{
};

CNullDocumentShell g_nullShell;

// Catalog position of the range-table style: '9' is the IEC style.
constexpr size_t kCatalogStyleAt = 0;

constexpr const char* kNoLmoxFirmwareText = "----";

// The value passes through a variable argument list, so its type must match the conversion
// exactly; callers cast to long, unsigned or double for that reason. Text beyond 63 characters is
// cut.
std::string Format(const char* pszFormat, auto value)
{
    char text[64];
    std::snprintf(text, sizeof text, pszFormat, value);
    return text;
}
} // namespace

// The array order is the order in which the user is asked, and it differs from EHistoryKind.
// kHistoryNotSavedOnExit has no entry, so SaveHistoryFiles never offers it.
const CHistorySaveDialog CQuorelDoc::kHistorySaveDialogs[5] = {
    {kHistoryOperationRecords, 40073, 40074, 40071}, {kHistoryFaultSummary, 40065, 40066, 40063},
    {kHistoryFaultRecords, 40069, 40070, 40067},     {kHistoryOperationsSummary, 40077, 40078, 40075},
    {kHistoryPqmRecords, 40085, 40086, 40087},
};

CQuorelDoc::CQuorelDoc(IDocumentShell* pShell) : m_pShell(pShell)
{
    m_anHistoryState.fill(kDataDefault);
}

CQuorelDoc::~CQuorelDoc() = default;

// Null is accepted and brings back the null shell. The shell is not owned and must outlive its use
// here.
void CQuorelDoc::SetShell(IDocumentShell* pShell)
{
    m_pShell = pShell;
}

// Always gives a usable shell, so callers need no null check of their own.
IDocumentShell& CQuorelDoc::Shell()
{
    return m_pShell ? *m_pShell : g_nullShell;
}

bool CQuorelDoc::OnNewDocument()
{
    m_strPathName.clear();
    m_strTitle.clear();
    ResetToDefaults();
    return true;
}

// Leaves the path name, the title, the modified flag and the mode object alone. OnNewDocument
// clears the first two; the other two are up to the caller.
void CQuorelDoc::ResetToDefaults()
{
    m_strConnection = kOfflineText;
    m_model.m_strCatalog = CRelayModelState::kNoCatalogText;
    m_strSerial = kNoSerialText;
    m_strUnitAddress = kNoUnitAddressText;
    m_strFirmware = kNoFirmwareText;
    m_strUnitName = kNoUnitNameText;

    m_model.m_nRelayType = kKzr6100;
    m_model.m_fFirmware = CRelayModelState::kDefaultFirmware;
    m_model.m_flags = CCatalogFlags{};
    m_model.m_bIecTable = 0;
    m_model.m_bSpecialFirmware = 0;
    m_model.m_bOnLine = 0;
    m_bRemote = 0;
    m_bOpenedFromFile = 0;
    m_bNewFile = 1;
    m_strTextBuffer.clear();
    // A new document is laid out in the version this program writes; no settings file is being read.
    m_fileVersion.Initialize();
    m_wFileVersion = m_fileVersion.m_wMajor;
    m_fileDoc = CFileDoc{};

    Shell().RegisterCurrentDocument(*this);

    // The records take their defaults from the relay identity just reset.
    for (const CDocumentRecord& record : DocumentRecords())
        if (record.m_eReset == CDocumentRecord::kResetWithSettings)
            record.m_pfnInitialize(*this);

    for (int tab = 0; tab < kSettingsTabCount; ++tab)
        if (tab != kTabUnused)
            m_model.m_anTabState[tab] = kDataDefault;
    // No page's data comes from a file any longer, so the file names the pages kept go: a settings file opened
    // next (after New Session) is the one its pages name. The settings file opened or saved last stays.
    std::fill(m_astrPath.begin() + 1, m_astrPath.end(), std::string());

    ForgetPassword();

    // The history sheet goes before the history records are reset, so it is not left open over
    // data that is being replaced.
    CloseDocumentWindows();

    for (const CDocumentRecord& record : DocumentRecords())
        if (record.m_eReset == CDocumentRecord::kResetWithHistory)
            record.m_pfnInitialize(*this);
    m_anHistoryState.fill(kDataDefault);
}

void CQuorelDoc::CloseDocumentWindows()
{
    Shell().CloseMonitorWindows();
    if (m_pHistorySheet)
    {
        Shell().DestroyHistoryWindow(m_pHistorySheet);
        m_pHistorySheet = nullptr;
    }
}

// True means the caller may discard the document: it was unchanged, it was saved, or the user
// declined to save. With the null shell the question counts as cancelled, so a modified document
// is kept.
bool CQuorelDoc::SaveModified()
{
    if (!m_bModified)
        return true;
    switch (Shell().AskSaveChanges(m_strTitle))
    {
    case IDocumentShell::kSaveYes:
        // A save that returns 0 blocks the caller just as Cancel does, so unsaved changes are not
        // dropped.
        return DoFileSave() != 0;
    case IDocumentShell::kSaveNo:
        return true;
    case IDocumentShell::kSaveCancel:
        break;
    }
    return false;
}

bool CQuorelDoc::CanCloseFrame()
{
    // With a mode object the document's own save question is skipped and the frame may close.
    if (m_pMode)
    {
        ReleaseModeObject();
        return true;
    }
    return SaveModified();
}

void CQuorelDoc::OnCloseDocument()
{
    // Has to come before the release, which sets m_pMode to null and would make this test fail.
    if (m_pMode)
        SetModifiedFlag(false);
    ReleaseModeObject();
}

void CQuorelDoc::ReleaseModeObject()
{
    if (!m_pMode)
        return;
    // The plug-in owns its mode object and ends its life; the pointer is forgotten first.
    CRelayMode* pMode = m_pMode;
    // From here on the methods that consult m_pMode give their fallback values, even while Unload
    // is running.
    m_pMode = nullptr;
    pMode->Unload();
}

bool CQuorelDoc::SetRelayMode(int nCode)
{
    return CRelayModeSelector(*this).SetRelayMode(nCode);
}

void CQuorelDoc::SaveHistoryFiles()
{
    if (!Shell().AskOkCancel(kSaveHistoryQuestion))
        return;
    for (const CHistorySaveDialog& dialog : kHistorySaveDialogs)
    {
        // Only data uploaded in this session is offered; defaults and data read from a file are
        // passed over.
        if (m_anHistoryState[dialog.m_eKind] != kDataFromRelay)
            continue;
        const std::string strPath = Shell().ChooseHistoryFile(dialog, GetDocTitle());
        // An empty path skips this one kind; the loop goes on to the next dialog.
        if (!strPath.empty())
            Shell().WriteHistoryFile(dialog.m_eKind, strPath);
    }
}

void CQuorelDoc::ParseCatalogNumber()
{
    // The leading :: selects the free function, since the plain name would find this member. It
    // works on the model and returns what the user interface has to do, which is carried out
    // through the shell below.
    const CCatalogParseResult result = ::ParseCatalogNumber(m_model, m_unitInfo.m_fRearCommVersion);
    if (!result.m_strMessage.empty())
        Shell().ShowMessage(result.m_strMessage);
    if (result.m_bLoadMasterPointList)
        Shell().LoadMasterPointList();
}

void CQuorelDoc::ApplyConnectedUnit()
{
    // Without a catalog number there is no relay to apply: the document goes off line and no
    // record is touched. The test also guards the character access below.
    if (m_model.m_strCatalog.empty())
    {
        m_model.m_bOnLine = 0;
        return;
    }
    if (m_model.m_strCatalog[kCatalogStyleAt] == '9')
        m_model.m_bIecTable = 1; // never cleared here
    // Only set here as well; ResetToDefaults is what clears both flags.
    if (IsSpecialFirmwareVersion(m_model.m_fFirmware))
        m_model.m_bSpecialFirmware = 1;

    // Works in two passes, so every record has been adapted to the relay before any is
    // reinitialised. In the second pass a negative m_nKeepWithFileTab leaves the record out and
    // keeps that value from being used as an index.
    const auto records = DocumentRecords();
    for (const CDocumentRecord& record : records)
        if (record.m_pfnApply)
            record.m_pfnApply(*this);
    // Programmable logic read from a file survives; anything else starts again from the defaults.
    for (const CDocumentRecord& record : records)
        if (record.m_nKeepWithFileTab >= 0 && m_model.m_anTabState[record.m_nKeepWithFileTab] != kDataFromFile)
            record.m_pfnInitialize(*this);

    MarkUnavailablePages();
}

void CQuorelDoc::MarkUnavailablePages()
{
    ::MarkUnavailablePages(m_model);
}

bool CQuorelDoc::CopySettingsGroup(int nGroup)
{
    if (nGroup < 0 || nGroup >= kSettingsGroups)
        return false;
    m_bGroupCopied = 1;
    m_groupCopy.CopyValues(m_aGroups[nGroup]);
    // Pasted values count as edited on the target page, whether the copied group came from a file,
    // a relay or the defaults.
    m_nCopyState = kDataEdited;
    return true;
}

bool CQuorelDoc::PasteSettingsGroup(int nGroup)
{
    // Without a copy the buffer holds no group's values: Paste is only offered after a Copy.
    if (nGroup < 0 || nGroup >= kSettingsGroups || !m_bGroupCopied)
        return false;
    m_aGroups[nGroup].CopyValues(m_groupCopy);
    // Relies on the group tabs following kTabPrimary in group order: group 1 marks tab kTabPrimary
    // + 1.
    m_model.m_anTabState[kTabPrimary + nGroup] = m_nCopyState;
    SetModifiedFlag();
    return true;
}

// An empty path clears the name but keeps the current title.
void CQuorelDoc::SetPathName(const std::string& strPathName)
{
    m_strPathName = strPathName;
    if (!strPathName.empty())
        m_strTitle = TitleOfPath(strPathName);
}

std::string CQuorelDoc::GetUcaAuthentication() const
{
    // Through the installed shell only: without one the records start with the delivered value.
    std::optional<std::string> configured = m_pShell ? m_pShell->GetUcaAuthentication() : std::nullopt;
    // A configured empty text is still used; only an absent value falls back to the delivered one.
    return configured ? *configured : IRecordContext::GetUcaAuthentication();
}

// The order of the fields is the file format: five texts, the relay type, the firmware version,
// nine flags and the item count. The range-table style, special firmware and on-line flags are not
// stored.
void CQuorelDoc::Serialize(CArchive& ar)
{
    CCatalogFlags& flags = m_model.m_flags;
    if (ar.IsStoring())
    {
        ar << m_strConnection << m_model.m_strCatalog << m_strSerial << m_strUnitAddress << m_strFirmware;
        ar << static_cast<int32_t>(m_model.m_nRelayType) << m_model.m_fFirmware;
        // These nine flags must stay in the same order as apFlag in the loading half, or a saved
        // file would load with its flags exchanged.
        for (const int* pFlag : {&flags.m_bCatalog11OptionA, &flags.m_bCatalog11OptionB, &flags.m_b50Hz,
                                 &flags.m_bNeutralRangeAlt, &flags.m_bPhaseRangeAlt, &flags.m_bNeutralRangeLow,
                                 &flags.m_bPhaseRangeLow, &flags.m_bOptionsFromGroup, &flags.m_bFrequencyOption})
            ar << static_cast<int32_t>(*pFlag);
        ar << int32_t{0}; // no embedded items
        return;
    }

    // All or nothing: a short or damaged header leaves the document's identity as it was.
    std::string texts[5];
    for (std::string& text : texts)
        ar >> text;
    int32_t nRelayType = 0;
    float fFirmware = 0.0f;
    int32_t anFlags[9] = {};
    ar >> nRelayType >> fFirmware;
    for (int32_t& nFlag : anFlags)
        ar >> nFlag;
    // The count of embedded objects ends the identity. This program holds none, so a file that carries some is not
    // one it can read.
    int32_t nItems = 0;
    ar >> nItems;
    if (nItems != 0)
        throw CArchiveException(CArchiveException::badSchema, "archive: the document holds embedded objects");

    // Reached only after the last read and the item check have succeeded. String moves and plain
    // assignments do not throw, so the identity changes as a whole.
    m_strConnection = std::move(texts[0]);
    m_model.m_strCatalog = std::move(texts[1]);
    m_strSerial = std::move(texts[2]);
    m_strUnitAddress = std::move(texts[3]);
    m_strFirmware = std::move(texts[4]);
    m_model.m_nRelayType = nRelayType;
    m_model.m_fFirmware = fFirmware;
    int* const apFlag[] = {&flags.m_bCatalog11OptionA, &flags.m_bCatalog11OptionB, &flags.m_b50Hz,
                           &flags.m_bNeutralRangeAlt,  &flags.m_bPhaseRangeAlt,    &flags.m_bNeutralRangeLow,
                           &flags.m_bPhaseRangeLow,    &flags.m_bOptionsFromGroup, &flags.m_bFrequencyOption};
    for (int n = 0; n < 9; ++n)
        *apFlag[n] = anFlags[n];
}

// The CSettingsFile lives for this call only; whatever has to last is kept in the document. The
// other file methods below work the same way.
int CQuorelDoc::ReadStreamFromFile(const std::string& path, const std::string& name, CObject* pRecord)
{
    return CSettingsFile(*this).ReadStreamFromFile(path, name, pRecord);
}

int CQuorelDoc::SaveStreamToFile(const std::string& name, CObject* pRecord)
{
    return CSettingsFile(*this).SaveStreamToFile(name, pRecord);
}

int CQuorelDoc::SaveWithFileDialog(const std::string& path, bool bReplace, const std::string& name, CObject* pRecord)
{
    return CSettingsFile(*this).SaveWithFileDialog(path, bReplace, name, pRecord);
}

// Saves the document without an extra record, hence the empty stream name and null pointer. An
// empty path leaves the choice of file to the user.
int CQuorelDoc::DoSave(const std::string& path, bool bReplace)
{
    return SaveWithFileDialog(path, bReplace, {}, nullptr);
}

int CQuorelDoc::DoFileSave()
{
    // A document without a file, or whose file may not be written, is saved under a name the user chooses.
    if (m_strPathName.empty() || CCompoundFile::IsReadOnlyFile(m_strPathName))
        return DoSave({});
    return DoSave(m_strPathName);
}

int CQuorelDoc::ReadSettingsVersion(const std::string& path)
{
    return CSettingsFile(*this).ReadSettingsVersion(path);
}

int CQuorelDoc::WriteSettingsVersion()
{
    return CSettingsFile(*this).WriteSettingsVersion();
}

int CQuorelDoc::SaveStreamsToFile(const std::string& path, const std::vector<std::string>& names, bool bReplace)
{
    return CSettingsFile(*this).SaveStreamsToFile(path, names, bReplace);
}

int CQuorelDoc::OpenVyrFile(const std::string& path)
{
    return CSettingsFile(*this).OpenVyrFile(path);
}

int CQuorelDoc::OpenLmoxFile(const std::string& path)
{
    return CSettingsFile(*this).OpenLmoxFile(path);
}

void CQuorelDoc::FileNew()
{
    // A refusal leaves the document exactly as it was.
    if (!SaveModified())
        return;
    OnNewDocument();
    // Needed because neither OnNewDocument nor ResetToDefaults clears the flag.
    SetModifiedFlag(false);
}

// Takes its values from m_unitInfo and m_commPort, so both must be filled in first. It neither
// sets m_bOnLine nor parses the catalog number.
void CQuorelDoc::SetOnLineTexts()
{
    m_strConnection = kOnLineText;
    m_model.m_strCatalog = RecordFieldText(m_unitInfo.m_szCatalog);
    m_strSerial = Format("%ld", static_cast<long>(m_unitInfo.m_dwSerialNumber));
    // Three upper-case hex digits with leading zeros: address 26 is shown as 01A.
    m_strUnitAddress = Format("%03X", static_cast<unsigned>(m_commPort.m_nUnitAddress));
    SetFirmware(m_unitInfo.m_fCpuVersion);
}

bool CQuorelDoc::ClearForConnection()
{
    // The KZR settings sheet goes before its document is asked about or replaced.
    Shell().CloseSettingsSheet();
    // A mode object is released without a question. Otherwise the user may refuse, and then the
    // document's contents stay and no clearance is given.
    if (m_pMode)
        ReleaseModeObject();
    else if (!SaveModified())
        return false;

    // The port, unit data, remote flag and dialled text belong to the connection being made, so
    // they are carried across the reset in OnNewDocument. The port handle has its own assignment
    // in both directions and does not depend on what Copy takes.
    CCommPortInfo port;
    port.Copy(m_commPort);
    port.m_hCommPort = m_commPort.m_hCommPort;
    const CUnitInfo unit = m_unitInfo;
    const int bRemote = m_bRemote;
    const std::string dialled = m_strTextBuffer;
    OnNewDocument();
    SetModifiedFlag(false);
    // The reset has just put the "no name" text here, so the connected unit's name is set again
    // afterwards.
    m_strUnitName = m_strConnectedUnitName;
    m_commPort.Copy(port);
    m_commPort.m_hCommPort = port.m_hCommPort;
    m_unitInfo = unit;
    m_bRemote = bRemote;
    m_strTextBuffer = dialled;
    // Set last, once the old document has really been replaced; the methods that complete a
    // connection depend on it.
    m_bClearedForConnection = true;
    return true;
}

// Reads and clears in one step, so one clearance admits one connection. A second call without a
// new ClearForConnection gives false.
bool CQuorelDoc::TakeConnectionClearance()
{
    const bool bCleared = m_bClearedForConnection;
    m_bClearedForConnection = false;
    return bCleared;
}

bool CQuorelDoc::FinishConnection(bool bRemote)
{
    // Applying the relay resets records no file supplied: only a document its question let go may take it.
    if (!TakeConnectionClearance())
        return false;
    // Set before the relay is applied, so the records' apply functions already see the new value.
    m_bRemote = bRemote ? 1 : 0;
    ApplyConnectedUnit();
    return true;
}

bool CQuorelDoc::GoOnLineLmox()
{
    if (!TakeConnectionClearance())
        return false;
    m_strUnitName = m_strConnectedUnitName;
    // Set before ApplyConnectedUnit, which turns it off again when the catalog number is empty.
    // The true result therefore means that the clearance was accepted, not that the document is on
    // line.
    m_model.m_bOnLine = 1;
    m_bRemote = 0;
    m_strConnection = kOnLineText;
    ApplyConnectedUnit();
    return true;
}

// Unlike GoOnLineLmox, this sets neither the connection text nor the unit name.
bool CQuorelDoc::GoOnLineRemote()
{
    if (!TakeConnectionClearance())
        return false;
    m_model.m_bOnLine = 1;
    m_bRemote = 1;
    ApplyConnectedUnit();
    return true;
}

void CQuorelDoc::StartOffLine()
{
    m_model.m_bOnLine = 0;
    ApplyConnectedUnit();
    // A document that did not come from a file is marked modified, so closing it asks about
    // saving.
    if (m_bOpenedFromFile == 0)
        SetModifiedFlag();
}

// The catalog number, relay type and firmware version stay, so the settings keep the layout of the
// relay they belong to. The mode object is told but not released.
void CQuorelDoc::GoOffline()
{
    m_model.m_bOnLine = 0;
    m_bRemote = 0;
    m_strConnection = kOfflineText;
    m_strSerial = kNoSerialText;
    m_strUnitAddress = kNoUnitAddressText;
    m_strUnitName = kNoUnitNameText;
    ForgetPassword();
    if (m_pMode)
        m_pMode->GoOffline();
}

void CQuorelDoc::ForgetPassword()
{
    // The relay password is kept in memory only, and only for one connection.
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
    // Clearing alone only sets the length to zero and need not erase the characters, which is why
    // they are overwritten first.
    m_strPassword.clear();
    m_bRememberPassword = 0;
}

void CQuorelDoc::GoOfflineLmox()
{
    GoOffline();
    m_model.m_strCatalog = CRelayModelState::kNoCatalogText;
    m_model.m_fFirmware = 0.0f;
    // Set directly because SetFirmware(0.0f) would show V0.00.
    m_strFirmware = kNoLmoxFirmwareText;
}

void CQuorelDoc::StartNewSession()
{
    m_model.m_bOnLine = 0;
    m_bRemote = 0;
    m_bOpenedFromFile = 0;
    FileNew();
    ResetToDefaults();
}

// Keeps number and text in step. Only the text is rounded: 5.994 is shown as V5.99, while
// comparisons still use the full value.
void CQuorelDoc::SetFirmware(float fFirmware)
{
    m_model.m_fFirmware = fFirmware;
    m_strFirmware = Format("V%.2f", static_cast<double>(fFirmware));
}

void CQuorelDoc::MarkClockFromRelay()
{
    m_nClockState = kDataFromRelay;
}

// The comparison lets a late call from an older sheet pass without dropping the pointer to a newer
// one.
void CQuorelDoc::ForgetHistorySheet(const CHistorySheet* pSheet)
{
    if (m_pHistorySheet == pSheet)
        m_pHistorySheet = nullptr;
}

// The slot must be a valid index of m_astrPath; a negative one would become a huge index through
// the cast. Slot 0 survives ResetToDefaults, the others are emptied there.
void CQuorelDoc::SetFilePath(int nSlot, const std::string& path)
{
    m_astrPath[static_cast<size_t>(nSlot)] = path;
}

void CQuorelDoc::MarkPageReadFromFile(int nTabState, int nFileSlot, const std::string& path)
{
    // This state also makes ApplyConnectedUnit keep programmable logic that is tied to the tab.
    m_model.m_anTabState[static_cast<size_t>(nTabState)] = kDataFromFile;
    SetFilePath(nFileSlot, path);
}

void CQuorelDoc::TakeUnitName(const CConfig& config)
{
    m_strUnitName = RecordFieldText(config.m_szUnitName);
}

void CQuorelDoc::TakeNewCatalogNumber(const std::string& catalog, bool bGroupDefaults)
{
    m_model.m_strCatalog = catalog;
    for (CSettings& group : m_aGroups)
    {
        // The group's field holds the number and its terminating zero; a longer text is cut to fit.
        std::memset(group.m_szCatalog, 0, sizeof group.m_szCatalog);
        std::strncpy(group.m_szCatalog, catalog.c_str(), sizeof group.m_szCatalog - 1);
    }
    // Parsed before the groups take their defaults, because Initialize receives this document as
    // its context and should see the model of the new number.
    ParseCatalogNumber();
    if (bGroupDefaults)
        for (int i = 0; i < kSettingsGroups; ++i)
            m_aGroups[i].Initialize(*this, CSettings::kGroupPrimary + i);
}

// Looks at every kind, including kHistoryNotSavedOnExit, which has no save dialog.
bool CQuorelDoc::HasUploadedHistory() const
{
    return std::ranges::any_of(m_anHistoryState, [](int nState) { return nState == kDataFromRelay; });
}

int CQuorelDoc::GetExitRequest() const
{
    return m_pMode ? m_pMode->m_nExitRequest : 0;
}

void CQuorelDoc::CloseModeSettings()
{
    if (m_pMode)
        m_pMode->CloseSettings();
}

// Without a mode object, this and the next two methods give the off-line texts and version 0, so
// callers need not test for one.
std::string CQuorelDoc::GetModeUnitAddressText() const
{
    return m_pMode ? m_pMode->GetUnitAddressText() : kNoUnitAddressText;
}

std::string CQuorelDoc::GetModeUnitNameText() const
{
    return m_pMode ? m_pMode->GetUnitNameText() : kNoUnitNameText;
}

float CQuorelDoc::GetModeFirmwareVersion() const
{
    return m_pMode ? m_pMode->GetFirmwareVersion() : 0.0f;
}

// Without a mode object the result is the same as a cancelled dialog. The model changes only on
// OK; the firmware text is not updated and the new number is not parsed here.
int CQuorelDoc::CreateVyrCatalogNumber(int nModel)
{
    if (!m_pMode)
        return CRelayMode::kDialogCancel;
    const int nResult = m_pMode->CreateCatalogNumber(nModel);
    if (nResult == CRelayMode::kDialogOk)
    {
        m_model.m_strCatalog = m_pMode->GetCatalogNumber();
        m_model.m_fFirmware = m_pMode->GetFirmwareVersion();
        m_model.m_nRelayType = m_pMode->GetRelayType();
    }
    return nResult;
}

int CQuorelDoc::CreateLmoxCatalogNumber()
{
    if (!m_pMode)
        return CRelayMode::kDialogCancel;
    const int nResult = m_pMode->CreateCatalogNumber(0);
    // Only the number is taken; unlike the method above, the firmware version and relay type keep
    // their values.
    if (nResult == CRelayMode::kDialogOk)
        m_model.m_strCatalog = m_pMode->GetCatalogNumber();
    return nResult;
}
