#include "VyrMode.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/link/VyrProxyClockRelay.h"
#include "vyrpad/link/VyrProxyHistoryHost.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/shell/VyrModelRules.h"

#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/link/VyrScreensRelay.h"
#include "vyrpad/start/Vyr6100Catalog.h"
#include "vyrpad/start/Vyr6100XCatalog.h"

#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/monitor/MonitorManager.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/settings/TapCalculatorDlg.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/UnitInfo.h"

#include "platform/ResourceModule.h"
#include "platform/ui/MessageBoxService.h"

#include <cstdio>
#include <cstring>

namespace vyr
{
namespace
{
CVyrMode* g_pMode = nullptr;
CVyrSettingsSheetMaker g_settingsSheetMaker;

// A text of a fixed-width field, up to its first terminator.
template <size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
} // namespace

void SetVyrSettingsSheetMaker(CVyrSettingsSheetMaker maker)
{
    g_settingsSheetMaker = std::move(maker);
}

CVyrMode* GetVyrMode()
{
    if (!g_pMode)
    {
        g_pMode = new CVyrMode;
        // The programmable outputs' defaults depend on the model code, which they read from the mode object.
        g_pMode->m_state.InitializePgmOutputs();
    }
    return g_pMode;
}

CVyrMode::CVyrMode()
    : m_pProxy(std::make_unique<CVyrProtocolProxy>()),
      m_pRangeTable(std::make_unique<CSettingRangeTable>([](const std::string& text) { MessageBox(text, {}, MB_OK); }))
{
    m_pProxy->SetRecordContext(&m_state);
    MakeMonitorManager();
}

CVyrMode::~CVyrMode()
{
    DestroyMonitorManager();
    m_pSettingsSheet.reset();
    m_pHistorySheet.reset();
    m_pHistoryHost.reset();
    m_pProxy.reset();
    m_pRangeTable.reset();
}

int CVyrMode::OffersControlCommands() const
{
    return VyrOffersControlCommands(m_state.GetModelCode(), m_state.GetFirmwareVersion()) ? 1 : 0;
}

void CVyrMode::SetProtocolVariant(CCommPortInfo*, int) {}

void CVyrMode::SetFilePath(std::string path)
{
    m_state.SetFilePath(std::move(path));
}

int CVyrMode::SetConnection(int nMode, CCommPortInfo* pPort, CUnitInfo* pUnit)
{
    if ((nMode == kConnectionDirect || nMode == kConnectionRemote) && pPort && pUnit)
    {
        m_state.m_bConnected = 1;
        m_state.m_bRemote = nMode == kConnectionRemote ? 1 : 0;
        m_state.m_strCatalog = FieldText(pUnit->m_szCatalog);
        SetFirmwareVersion(pUnit->m_fCpuVersion);
        // The serial number as the relay's 32-bit signed number, the unit address as three hexadecimal digits.
        char text[32];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<int32_t>(pUnit->m_dwSerialNumber)));
        m_state.m_strSerialNumber = text;
        std::snprintf(text, sizeof text, "%03X", static_cast<unsigned>(pPort->m_nUnitAddress));
        m_state.m_strUnitAddress = text;
    }
    else
    {
        m_state.m_bConnected = 0;
        m_state.m_bRemote = 0;
    }
    const int nResult = m_pProxy->SetConnection(pPort, nMode);
    // The relay's model and firmware decide which settings pages there are.
    if (m_pSettingsSheet)
        m_pSettingsSheet->UpdateButtonStates();
    return nResult;
}

void CVyrMode::Unload()
{
    // The sheets ask to save what was not saved before they go with the mode object.
    if (m_pSettingsSheet)
        m_pSettingsSheet->PromptSaveOnClose();
    if (m_pHistorySheet)
        m_pHistorySheet->PromptSaveOnClose();
    m_state.m_passwordMemory.Forget();
    if (g_pMode == this)
        g_pMode = nullptr;
    delete this;
}

int CVyrMode::CreateCatalogNumber(int nModel)
{
    CResourceSwitch resources;
    unsigned nPreset = 0;
    if (nModel == kBuilderVyr6100)
        nPreset = kVyr6100CatalogPreset;
    else if (nModel == kBuilderVyr6100X)
        nPreset = kVyr6100XCatalogPreset;
    else
        return kDialogCancel;
    std::string catalog = LoadVyrString(nPreset);
    const int nResult = RunCatalogBuilder(nModel, catalog);
    m_state.m_strCatalog = catalog;
    return nResult;
}

int CVyrMode::RunCatalogBuilder(int nModel, std::string& catalog)
{
    std::unique_ptr<CVyrCatalogBuilderDlg> pBuilder;
    if (nModel == kBuilderVyr6100)
        pBuilder = std::make_unique<CVyr6100Catalog>();
    else
        pBuilder = std::make_unique<CVyr6100XCatalog>();
    pBuilder->SetCatalogNumber(catalog);
    // OK hands over the firmware version chosen behind Advanced; Cancel leaves the mode object's as it was.
    pBuilder->m_fnSetFirmware = [this](float fVersion, const std::string&) { SetFirmwareVersion(fVersion); };
    const int nResult = pBuilder->DoModal();
    catalog = pBuilder->GetCatalogNumber();
    return nResult == kDialogOk ? kDialogOk : kDialogCancel;
}

std::string CVyrMode::ReadUnitName(int)
{
    if (!m_state.m_bConnected)
        return m_state.m_strUnitName;
    CVyrConfig config;
    config.Initialize();
    // The library reads the model code and firmware from the record to choose the blocks it moves.
    config.m_nRelayType = m_state.GetModelCode();
    config.m_fFirmwareVersion = m_state.GetFirmwareVersion();
    if (m_pProxy->GetVyrConfig(&config))
        m_state.m_strUnitName = FieldText(config.m_szUnitName);
    return m_state.m_strUnitName;
}

int CVyrMode::GetRelayType()
{
    return m_state.DeriveModelCode();
}

void CVyrMode::CloseSettings()
{
    m_pSettingsSheet.reset();
}

void CVyrMode::GoOffline()
{
    m_state.m_bConnected = 0;
    m_state.m_bRemote = 0;
    m_state.m_passwordMemory.Forget();
    // The sheets' transfer buttons follow the connection once the sheets exist (vyrpad/settings, vyrpad/history).
    if (m_pSettingsSheet)
        m_pSettingsSheet->UpdateButtonStates();
    if (m_pHistorySheet)
        m_pHistorySheet->UpdateButtonStates();
}

// The operations below open the settings and history sheets (vyrpad/settings, vyrpad/history); the control dialogs
// and the monitor windows are opened in VyrModeMonitors.cpp.

int CVyrMode::ShowSettings(QWidget* pParent)
{
    if (!m_pSettingsSheet && g_settingsSheetMaker)
        m_pSettingsSheet = g_settingsSheetMaker(m_state, *m_pProxy, pParent);
    if (m_pSettingsSheet)
        m_pSettingsSheet->SetParentWindow(pParent);
    if (m_pSettingsSheet)
        m_pSettingsSheet->Show();
    return kDone;
}
void CVyrMode::OpenSettingsFile(QWidget* pParent, std::string path)
{
    // The sheet reads the file without being shown; the next Settings shows what it read.
    if (!m_pSettingsSheet && g_settingsSheetMaker)
        m_pSettingsSheet = g_settingsSheetMaker(m_state, *m_pProxy, pParent);
    if (m_pSettingsSheet)
    {
        m_pSettingsSheet->SetParentWindow(pParent);
        m_pSettingsSheet->OpenSettingsFile(path);
    }
}
int CVyrMode::ShowHistory(QWidget* pParent)
{
    if (!m_pHistorySheet)
    {
        m_pHistoryHost = std::make_unique<CVyrProxyHistoryHost>(*m_pProxy, m_relayFacts);
        m_pHistorySheet = std::make_unique<CHistoryManager>(*m_pHistoryHost, pParent);
    }
    m_pHistorySheet->Show();
    return kDone;
}
void CVyrMode::OnCopy()
{
    if (m_pSettingsSheet)
        m_pSettingsSheet->CopySettingsGroup();
}
int CVyrMode::CanCopy()
{
    return m_pSettingsSheet && m_pSettingsSheet->IsSettingsGroupPageActive() ? 1 : 0;
}
void CVyrMode::OnPaste()
{
    if (m_pSettingsSheet)
        m_pSettingsSheet->PasteSettingsGroup();
}
int CVyrMode::CanPaste()
{
    return m_pSettingsSheet && m_pSettingsSheet->CanPasteSettingsGroup() ? 1 : 0;
}
void CVyrMode::ShowClock()
{
    CResourceSwitch resources;
    CVyrProxyClockRelay relay(*m_pProxy);
    CVyrClockDlg dlg(m_state.m_passwordMemory, relay);
    dlg.DoModal();
}
void CVyrMode::ShowUnitInformation()
{
    // The unit information comes from the settings sheet, made (without its window) when it is not there yet.
    if (!m_pSettingsSheet && g_settingsSheetMaker)
        m_pSettingsSheet = g_settingsSheetMaker(m_state, *m_pProxy, nullptr);
    if (m_pSettingsSheet)
        m_pSettingsSheet->ShowUnitInformation();
}
void CVyrMode::ShowTapCalculator()
{
    CResourceSwitch resources;
    CTapCalculatorDlg dlg(m_state);
    dlg.DoModal();
}
} // namespace vyr
