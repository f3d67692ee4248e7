#pragma once

#include "ChildSheet.h"
#include "VyrSettingsSheet.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrRecordContext.h"
#include "vyrpad/connect/model/VyrPasswordMemory.h"
#include "vyrpad/link/VyrRelayFacts.h"

#include "quorel/records/RelayMode.h"

#include <cstdint>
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

// The VYR family's mode object: what the program asks of the plug-in (the relay-family mode interface), and what
// every part of the plug-in reads of the relay or file it works on: the catalog number and the model code derived
// from it, the firmware version, the connection, the remembered password, the per-page file texts, the programmable
// outputs shared by the settings sheet and the pulse command. It owns the protocol proxy, the setting range table
// and the two property sheets. User-interface thread only.
//
// The windows of the family (settings and history sheets, monitors, control dialogs, unit information, exports, tap
// calculator) join the plug-in area by area; until an operation's window exists the operation does nothing. The
// clock, the password and the catalog-number builders with their Version dialog are there.
class CVyrMode : public CRelayMode
{
public:
    // The settings pages whose data can come from a file, in the order of m_astrPageFile.
    enum EPageFile
    {
        kPageWaveCapture,
        kPageGlobalRegisters,
        kPageCommunications,
        kPagePrimary,
        kPageAlternate1,
        kPageAlternate2,
        kPageUserRegisters,
        kPageUlioConfig,
        kPageMiscellaneous,
        kPageConfiguration,
        kPageCounters,
        kPageUloNames,
        kPageAlarms,
        kPageProgrammableIO,
        kPageForcedLogicalInputs,
        kPageFileCount
    };

    static constexpr const char* kNoCatalogText = "--------------";
    static constexpr const char* kNoSerialText = "------";
    static constexpr const char* kNoUnitAddressText = "---";
    static constexpr const char* kNoUnitNameText = "--------";
    static constexpr const char* kNoFirmwareText = "-----";
    static constexpr float kDefaultFirmware = 2.4f;
    // The catalog builders' preset numbers (string table).
    static constexpr unsigned kVyr6100CatalogPreset = 45000;
    static constexpr unsigned kVyr6100XCatalogPreset = 45001;
    static constexpr int kBuilderVyr6100 = 0;
    static constexpr int kBuilderVyr6100X = 10;

    // --- the relay-family mode interface, in slot order ---
    void SetProtocolVariant(CCommPortInfo* pPort, int nVariant) override;
    std::string GetSerialNumberText() override { return m_strSerialNumber; }
    bool IsReady() override { return true; }
    std::string GetUnitNameText() override { return m_strUnitName; }
    std::string GetUnitAddressText() override { return m_strUnitAddress; }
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
    std::string GetCatalogNumber() override { return m_strCatalog; }
    void SetCatalogNumber(std::string catalog) override { m_strCatalog = std::move(catalog); }
    float GetFirmwareVersion() override { return m_fFirmware; }
    // On line: reads the configuration from the relay and takes its unit name; a failed read keeps the name.
    std::string ReadUnitName(int nUnused) override;
    // The model code of the catalog number (VyrModelCode), kept; an empty catalog number gives -1 and keeps the code.
    int GetRelayType() override;
    void CloseSettings() override;
    // Off line; the open sheets refresh their transfer buttons. The remembered password is forgotten: it belongs
    // to the relay just left.
    void GoOffline() override;
    int IsConnected() override { return m_bConnected; }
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
    // The stored model code (EVyrModel, or 10, or -1); never derives it.
    int GetModelCode() const { return m_nModelCode; }
    // Stores a model code (from the catalog number or a settings file's header); when it changes, the programmable
    // outputs take the new model's defaults and range rows.
    void SetModelCode(int nModelCode);
    bool Is6100X() const;
    bool HasVoltageInputs() const;
    bool HasThreeWindings() const;
    // The active group from a relay's status word (bit 0x10 alone Alternate 1, 0x20 alone Alternate 2, else Primary).
    void SetActiveGroup(int flags);
    int GetActiveGroup() const { return m_nActiveGroup; }
    void SetFirmwareVersion(float fFirmware);
    bool IsRemote() const { return m_bRemote != 0; }
    bool IsFileLoaded() const { return m_bFileLoaded != 0; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    const std::string& GetFirmwareText() const { return m_strFirmware; }
    // The settings sheet, or null before the first Settings command.
    CVyrSettingsSheet* GetSettingsSheet() const { return m_pSettingsSheet.get(); }
    // The history sheet, or null before the first History command.
    CHistoryManager* GetHistorySheet() const { return m_pHistorySheet.get(); }

    // What the records read of the mode object (model code, firmware, catalog number).
    const IVyrRecordContext& RecordContext() const { return m_recordContext; }
    // What the relay interfaces over the protocol proxy read of the relay (on line, model code, catalog number).
    const IVyrRelayFacts& RelayFacts() const { return m_relayFacts; }
    CVyrProtocolProxy& GetProxy() const { return *m_pProxy; }
    CSettingRangeTable& GetRangeTable() const { return *m_pRangeTable; }
    CVyrPgmOutputs& GetPgmOutputs() { return m_pgmOutputs; }
    CVyrEnergizeOutputContacts& GetTripRecord() { return m_tripRecord; }
    // The monitor windows of the plug-in, made and destroyed with the mode object.
    CMonitorManager& GetMonitorManager() { return *m_pMonitors; }

    // Texts of the settings file last read, written by the settings sheet.
    std::string m_strFileCatalog;
    std::string m_strFileSerial;
    std::string m_strFileUnitAddress;
    // The password the user chose to remember (held in memory only, until off line or unloaded).
    CVyrPasswordMemory m_passwordMemory;
    std::string m_strLastFileRead;
    std::string m_astrPageFile[kPageFileCount];

private:
    friend CVyrMode* GetVyrMode();

    class CRecordContext : public IVyrRecordContext
    {
    public:
        explicit CRecordContext(const CVyrMode& mode) : m_mode(mode) {}
        int GetRelayType() const override { return m_mode.m_nModelCode; }
        float GetFirmwareVersion() const override { return m_mode.m_fFirmware; }
        std::string GetCatalogNumber() const override { return m_mode.m_strCatalog; }

    private:
        const CVyrMode& m_mode;
    };

    class CRelayFacts : public IVyrRelayFacts
    {
    public:
        explicit CRelayFacts(const CVyrMode& mode) : m_mode(mode) {}
        bool IsOnLine() const override { return m_mode.m_bConnected != 0; }
        int GetModelCode() const override { return m_mode.m_nModelCode; }
        std::string GetCatalogNumber() const override { return m_mode.m_strCatalog; }

    private:
        const CVyrMode& m_mode;
    };

    CVyrMode();
    ~CVyrMode() override;

    void InitializePgmOutputs();
    int OffersControlCommands() const;
    // The catalog builder of a model, run on catalog (its preset in, its number out); the dialog result.
    int RunCatalogBuilder(int nModel, std::string& catalog);

    std::string m_strCatalog = kNoCatalogText;
    std::string m_strSerialNumber = kNoSerialText;
    std::string m_strUnitAddress = kNoUnitAddressText;
    std::string m_strUnitName = kNoUnitNameText;
    std::string m_strFirmware = kNoFirmwareText;
    int32_t m_nModelCode = kModelUnknown;
    float m_fFirmware = kDefaultFirmware;
    int32_t m_bConnected = 0;
    int32_t m_bRemote = 0;
    int32_t m_bFileLoaded = 0;
    std::string m_strFilePath;
    CRecordContext m_recordContext{*this};
    CRelayFacts m_relayFacts{*this};
    CVyrPgmOutputs m_pgmOutputs;
    int32_t m_nActiveGroup;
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
