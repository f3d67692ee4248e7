#include "QuorelDoc.h"

#include "DocumentRecords.h"
#include "RelayModelRules.h"

#include "quorel/link/FirmwareRules.h"

namespace
{
// The shell of a document that has none (an embedded document, a test without windows): nothing is shown,
// every question is cancelled, there are no windows and no plug-in.
class CNullDocumentShell : public IDocumentShell
{
public:
    void RegisterCurrentDocument(CQuorelDoc&) override {}
    void ShowMessage(const std::string&) override {}
    bool AskOkCancel(const std::string&) override { return false; }
    ESaveChanges AskSaveChanges(const std::string&) override { return kSaveCancel; }
    bool SaveDocument(CQuorelDoc&) override { return false; }
    std::string ChooseHistoryFile(const CHistorySaveDialog&, const std::string&) override { return {}; }
    bool WriteHistoryFile(EHistoryKind, const std::string&) override { return false; }
    void CloseMonitorWindows() override {}
    void DestroyHistoryWindow(CHistorySheet*) override {}
    void ReleaseModeObject(CRelayMode*) override {}
    void LoadMasterPointList() override {}
};

CNullDocumentShell g_nullShell;

// Catalog position of the range-table style: '9' is the IEC style.
constexpr size_t kPosStyle = 0;
} // namespace

const CHistorySaveDialog CQuorelDoc::kHistorySaveDialogs[5] = {
    {kHistoryOperationRecords, "Save Operations Records As", "opr",
     "Operations Records Files (*.opr)|*.opr|All Files (*.*)|*.*||", 40073, 40074, 40071},
    {kHistoryFaultSummary, "Save Fault Summary As", "sum", "Fault Summary Files (*.sum)|*.sum|All Files (*.*)|*.*||",
     40065, 40066, 40063},
    {kHistoryFaultRecords, "Save Fault Records As", "flt", "Fault Records Files (*.flt)|*.flt|All Files (*.*)|*.*||",
     40069, 40070, 40067},
    {kHistoryOperationsSummary, "Save Operations Records Summary As", "ops",
     "Operations Records Summary Files (*.ops)|*.ops|All Files (*.*)|*.*||", 40077, 40078, 40075},
    {kHistoryPqmRecords, "Save PQM Records As", "pqm", "PQM Records Files (*.pqm)|*.pqm|All Files (*.*)|*.*||", 40085,
     40086, 40087},
};

CQuorelDoc::CQuorelDoc(IDocumentShell* pShell) : m_pShell(pShell)
{
    m_anHistoryState.fill(kDataDefault);
}

CQuorelDoc::~CQuorelDoc() = default;

void CQuorelDoc::SetShell(IDocumentShell* pShell)
{
    m_pShell = pShell;
}

IDocumentShell& CQuorelDoc::Shell()
{
    return m_pShell ? *m_pShell : g_nullShell;
}

bool CQuorelDoc::OnNewDocument()
{
    ResetToDefaults();
    return true;
}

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

    Shell().RegisterCurrentDocument(*this);

    // The records take their defaults from the relay identity just reset.
    for (const CDocumentRecord& record : DocumentRecords())
        if (record.m_eReset == CDocumentRecord::kResetWithSettings)
            record.m_pfnInitialize(*this);

    for (int tab = 0; tab < kSettingsTabCount; ++tab)
        if (tab != kTabUnused)
            m_model.m_anTabState[tab] = kDataDefault;

    m_bRememberPassword = 0;
    m_strPassword.clear();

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

bool CQuorelDoc::SaveModified()
{
    if (!m_bModified)
        return true;
    switch (Shell().AskSaveChanges(m_strTitle))
    {
    case IDocumentShell::kSaveYes:
        return Shell().SaveDocument(*this);
    case IDocumentShell::kSaveNo:
        return true;
    case IDocumentShell::kSaveCancel:
        break;
    }
    return false;
}

bool CQuorelDoc::CanCloseFrame()
{
    if (m_pMode)
    {
        ReleaseModeObject();
        return true;
    }
    return SaveModified();
}

void CQuorelDoc::OnCloseDocument()
{
    if (m_pMode)
        SetModifiedFlag(false);
    ReleaseModeObject();
}

void CQuorelDoc::ReleaseModeObject()
{
    if (!m_pMode)
        return;
    CRelayMode* pMode = m_pMode;
    m_pMode = nullptr;
    Shell().ReleaseModeObject(pMode);
}

void CQuorelDoc::SaveHistoryFiles()
{
    if (!Shell().AskOkCancel(kSaveHistoryQuestion))
        return;
    for (const CHistorySaveDialog& dialog : kHistorySaveDialogs)
    {
        if (m_anHistoryState[dialog.m_eKind] != kDataFromRelay)
            continue;
        const std::string strPath = Shell().ChooseHistoryFile(dialog, m_strTitle);
        if (!strPath.empty())
            Shell().WriteHistoryFile(dialog.m_eKind, strPath);
    }
}

void CQuorelDoc::ParseCatalogNumber()
{
    const CCatalogParseResult result = ::ParseCatalogNumber(m_model, m_unitInfo.m_fRearCommVersion);
    if (!result.m_strMessage.empty())
        Shell().ShowMessage(result.m_strMessage);
    if (result.m_bLoadMasterPointList)
        Shell().LoadMasterPointList();
}

void CQuorelDoc::ApplyConnectedUnit()
{
    if (m_model.m_strCatalog.empty())
    {
        m_model.m_bOnLine = 0;
        return;
    }
    if (m_model.m_strCatalog[kPosStyle] == '9')
        m_model.m_bIecTable = 1; // never cleared here
    if (IsSpecialFirmwareVersion(m_model.m_fFirmware))
        m_model.m_bSpecialFirmware = 1;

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
    m_nCopyState = kDataEdited;
    return true;
}

bool CQuorelDoc::PasteSettingsGroup(int nGroup)
{
    // Without a copy the buffer holds no group's values: Paste is only offered after a Copy.
    if (nGroup < 0 || nGroup >= kSettingsGroups || !m_bGroupCopied)
        return false;
    m_aGroups[nGroup].CopyValues(m_groupCopy);
    m_model.m_anTabState[kTabPrimary + nGroup] = m_nCopyState;
    SetModifiedFlag();
    return true;
}
