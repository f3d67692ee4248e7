#pragma once

#include "vyrpad/shell/ChildSheet.h"
#include "vyrpad/shell/VyrSettingsSheet.h"

#include "vyrpad/link/VyrRelayFacts.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "quorel/records/RelayMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vyr
{
class CHistoryManager;
class CMonitorManager;
class CVyrProxyHistoryHost;
class CSettingRangeTable;
class CVyrScreensRelay;
class CVyrProtocolProxy;
class CVyrMode;

// The plug-in's one mode object, created on the first call and kept until it is unloaded (CRelayMode::Unload).
CVyrMode* GetVyrMode();

// Makes the settings sheet of the mode object over the relay's state, the protocol proxy and a parent window (the
// program's view). The plug-in's deliverable installs it; without one the mode object has no settings sheet.
using CVyrSettingsSheetMaker = std::function<std::unique_ptr<CVyrSettingsSheet>(
    CVyrRelayState& state, CVyrProtocolProxy& proxy, QWidget* pParent)>;
void SetVyrSettingsSheetMaker(CVyrSettingsSheetMaker maker);

// The VYR family's mode object: what the program asks of the plug-in (the relay-family mode interface). It owns the
// state of the relay or file it works on (CVyrRelayState, which it hands the windows), the protocol proxy, the
// setting range table and the two property sheets. User-interface thread only.
//
// The windows of the family (settings and history sheets, monitors, control dialogs, unit information, exports, tap
// calculator) join the plug-in area by area; until an operation's window exists the operation does nothing and
// the program's menu rules keep its command disabled. The clock, the password and the catalog-number builders
// with their Version dialog are there.
class CVyrMode : public CRelayMode
{
public:
    static constexpr const char* kNoCatalogText = CVyrRelayState::kNoCatalogText;
    static constexpr float kDefaultFirmware = CVyrRelayState::kDefaultFirmware;
    // The catalog builders' preset numbers (string table).
    static constexpr unsigned kVyr6100CatalogPreset = 45000;
    static constexpr unsigned kVyr6100XCatalogPreset = 45001;
    static constexpr int kBuilderVyr6100 = 0;
    static constexpr int kBuilderVyr6100X = 10;

    // --- the relay-family mode interface, in slot order ---
    void SetProtocolVariant(CCommPortInfo* pPort, int nVariant) override;
    std::string GetSerialNumberText() override { return m_state.m_strSerialNumber; }
    bool IsReady() override { return true; }
    std::string GetUnitNameText() override { return m_state.m_strUnitName; }
    std::string GetUnitAddressText() override { return m_state.m_strUnitAddress; }
    int OnClearAllRecords() override { return kDone; }
    int OnResetAllSealIns() override { return kDone; }
    int OnResetEnergyMeters() override { return kDone; }
    int OnResetTargets() override { return kDone; }
    int OnGroundTrip() override { return kDone; }
    int OnReclosing() override { return kDone; }
    int OnSupervisory() override { return kDone; }
    int GetReclosingState() override { return 1; }
    int GetGroundTripState() override { return 1; }
    int GetSpareState() override { return 1; }
    // Keeps the settings-file path and marks the mode as working on a file.
    void SetFilePath(std::string path) override;
    // Direct (0) or remote (1): on line, the catalog number, firmware and serial number from the unit record and the
    // unit address from the port record; off line (2) or any other mode: off line, the texts kept. The protocol
    // proxy's set-up result: 1 for modes 0 to 2, 0 otherwise.
    int SetConnection(int nMode, CCommPortInfo* pPort, CUnitInfo* pUnit) override;
    // Offers to save the open sheets, forgets the remembered password, then ends the mode object: the next
    // GetVyrMode builds a new one.
    void Unload() override;
    // Model 0 runs the VYR6100 builder preset to string 45000, model 10 the VYR6100X builder preset to 45001; the
    // catalog number becomes the builder's number whichever way it closed. Any other model: kDialogCancel at once.
    int CreateCatalogNumber(int nModel) override;
    std::string GetCatalogNumber() override { return m_state.m_strCatalog; }
    void SetCatalogNumber(std::string catalog) override { m_state.m_strCatalog = std::move(catalog); }
    float GetFirmwareVersion() override { return m_state.GetFirmwareVersion(); }
    // On line: reads the configuration from the relay and takes its unit name; a failed read keeps the name.
    std::string ReadUnitName(int nUnused) override;
    // The model code of the catalog number (VyrModelCode), kept; an empty catalog number gives -1 and keeps the code.
    int GetRelayType() override;
    void CloseSettings() override;
    // Off line; the open sheets refresh their transfer buttons. The remembered password is forgotten: it belongs
    // to the relay just left.
    void GoOffline() override;
    int IsConnected() override { return m_state.m_bConnected; }
    int OnBreakerTrip() override;
    int OnBreakerClose() override { return kDone; }
    // The four control capabilities (CanForcePhysicalInputs ...): VyrOffersControlCommands of the model code and
    // firmware; the connection is not read.
    int CanForcePhysicalInputs() override { return OffersControlCommands(); }
    int OnForcePhysicalInputs() override;
    int CanForceLogicalInputs() override { return OffersControlCommands(); }
    int OnForceLogicalInputs() override;
    int CanForcePhysicalOutputs() override { return OffersControlCommands(); }
    int OnForcePhysicalOutputs() override;
    int OnPulsePhysicalOutputs() override;
    int CanSetClearUlos() override { return OffersControlCommands(); }
    int OnSetClearUlos() override;
    int CanResetTargetsAlarms() override { return IsConnected(); }
    int OnResetTargetsAlarms() override;
    int CanResetMaxMinDemand() override { return IsConnected(); }
    int OnResetMaxMinDemand() override;
    int CanStartWaveCapture() override { return IsConnected(); }
    int OnStartWaveCapture() override;
    int CanStopWaveCapture() override { return IsConnected(); }
    int OnStopWaveCapture() override;
    int OnResetSealedInAlarms() override;
    int ShowLoadMonitor() override;
    int ShowDifferentialMonitor() override;
    int ShowDemandMonitor() override;
    int ShowMaxMinDemandMonitor() override;
    int ShowPhysicalIOMonitor() override;
    int ShowLogicalInputsMonitor() override;
    int ShowLogicalOutputsMonitor() override;
    int ShowAcquisitionStatus() override;
    // Refreshes the next monitor window, unless a relay command or window holds the link; 0 after the logical output
    // status window's last read failed, else 1.
    int PollMonitors() override;
    int ShowSettings(QWidget* pParent) override;
    void OpenSettingsFile(QWidget* pParent, std::string path) override;
    int ShowHistory(QWidget* pParent) override;
    // Copy and Paste of the settings sheet's active group; nothing (0) without a sheet.
    void OnCopy() override;
    int CanCopy() override;
    void OnPaste() override;
    int CanPaste() override;
    // The relay clock beside the computer's (CVyrClockDlg), read and set through the protocol proxy.
    void ShowClock() override;
    void ExportWaveCapture() override;
    void ExportLoadProfile() override;
    void ExportLoadProfileAll() override;
    void ExportProgramCurves() override;
    void ImportProgramCurves() override;
    void ShowUnitInformation() override;
    void ShowCommStatistics() override {}
    void ShowTapCalculator() override;

    // --- what the plug-in reads and sets ---
    // The state of the relay or file the plug-in works on.
    CVyrRelayState& State() { return m_state; }
    const CVyrRelayState& State() const { return m_state; }
    int GetModelCode() const { return m_state.GetModelCode(); }
    void SetModelCode(int nModelCode) { m_state.SetModelCode(nModelCode); }
    bool Is6100X() const { return m_state.Is6100X(); }
    bool HasVoltageInputs() const { return m_state.HasVoltageInputs(); }
    bool HasThreeWindings() const { return m_state.HasThreeWindings(); }
    void SetActiveGroup(int flags) { m_state.SetActiveGroup(flags); }
    int GetActiveGroup() const { return m_state.GetActiveGroup(); }
    void SetFirmwareVersion(float fFirmware) { m_state.SetFirmwareVersion(fFirmware); }
    bool IsRemote() const { return m_state.IsRemote(); }
    bool IsFileLoaded() const { return m_state.IsFileLoaded(); }
    const std::string& GetFilePath() const { return m_state.GetFilePath(); }
    const std::string& GetFirmwareText() const { return m_state.GetFirmwareText(); }
    // The settings sheet, or null before the first Settings command.
    CVyrSettingsSheet* GetSettingsSheet() const { return m_pSettingsSheet.get(); }
    // The history sheet, or null before the first History command.
    CHistoryManager* GetHistorySheet() const { return m_pHistorySheet.get(); }

    // What the records read of the mode object (model code, firmware, catalog number).
    const IVyrRecordContext& RecordContext() const { return m_state; }
    // What the relay interfaces over the protocol proxy read of the relay (on line, model code, catalog number).
    const IVyrRelayFacts& RelayFacts() const { return m_relayFacts; }
    CVyrProtocolProxy& GetProxy() const { return *m_pProxy; }
    CSettingRangeTable& GetRangeTable() const { return *m_pRangeTable; }
    CVyrPgmOutputs& GetPgmOutputs() { return m_state.GetPgmOutputs(); }
    CVyrEnergizeOutputContacts& GetTripRecord() { return m_tripRecord; }
    // The monitor windows of the plug-in, made and destroyed with the mode object.
    CMonitorManager& GetMonitorManager() { return *m_pMonitors; }

private:
    friend CVyrMode* GetVyrMode();

    class CRelayFacts : public IVyrRelayFacts
    {
    public:
        explicit CRelayFacts(const CVyrRelayState& state) : m_state(state) {}
        bool IsOnLine() const override { return m_state.IsOnLine(); }
        int GetModelCode() const override { return m_state.GetModelCode(); }
        std::string GetCatalogNumber() const override { return m_state.m_strCatalog; }
        float GetFirmwareVersion() const override { return m_state.GetFirmwareVersion(); }

    private:
        const CVyrRelayState& m_state;
    };

    CVyrMode();
    ~CVyrMode() override;

    int OffersControlCommands() const;
    // The catalog builder of a model, run on catalog (its preset in, its number out); the dialog result.
    int RunCatalogBuilder(int nModel, std::string& catalog);

    CVyrRelayState m_state;
    CRelayFacts m_relayFacts{m_state};
    std::unique_ptr<CVyrSettingsSheet> m_pSettingsSheet;
    std::unique_ptr<CVyrProxyHistoryHost> m_pHistoryHost;
    std::unique_ptr<CHistoryManager> m_pHistorySheet;
    CVyrEnergizeOutputContacts m_tripRecord;
    std::unique_ptr<CVyrProtocolProxy> m_pProxy;
    std::unique_ptr<CSettingRangeTable> m_pRangeTable;
    void MakeMonitorManager();
    void DestroyMonitorManager();
    std::unique_ptr<CVyrScreensRelay> m_pScreensRelay;
    std::unique_ptr<CMonitorManager> m_pMonitors;
};
} // namespace vyr
