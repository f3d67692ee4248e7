#pragma once

#include <string>

class CCommPortInfo;
class CUnitInfo;
class QWidget;

// The relay-family mode interface: the contract between the program and a relay-family plug-in (Vyrpad for
// the VYR family, Lmoxpad for the LMOX family). The program loads the plug-in, calls its creation export
// (CreateVYRMode, CreateLMOXMode: no arguments, a CRelayMode pointer back) and from then on calls the
// operations below: the connection hand-over, one operation per command of the family's menu and its enable or
// check state, the monitor poll tick, going off line, opening a settings file of the family, and unloading.
//
// The operations are declared in their fixed slot order (the comment before each gives its slot); both sides
// are built from this one declaration, so a new operation only ever goes at the end. After the interface
// pointer the object holds one int, the exit request. The mode object belongs to the plug-in: the program
// never deletes it, it asks the plug-in to Unload it. Texts are the system's single-byte texts; parent windows
// are the program's widgets (a plug-in that shows nothing need not know the type). Everything runs on the
// user-interface thread.
class CRelayMode
{
public:
    // Results of the command operations and of CreateCatalogNumber (the dialog result).
    static constexpr int kDone = 1;
    static constexpr int kDialogOk = 1;
    static constexpr int kDialogCancel = 2;

    // Connection modes of SetConnection.
    enum EConnection : int
    {
        kConnectionDirect = 0,
        kConnectionRemote = 1,
        kConnectionOffline = 2,
    };

    // 0: the LMOX protocol variant (5 ASCII, 6 Modbus) and the port record; the VYR plug-in does nothing.
    virtual void SetProtocolVariant(CCommPortInfo* pPort, int nVariant) = 0;
    // 1: the serial number as "%ld", or "------" before a relay was read.
    virtual std::string GetSerialNumberText() = 0;
    // 2: never called.
    virtual bool IsReady() = 0;
    // 3: the unit name, "--------" before a connection.
    virtual std::string GetUnitNameText() = 0;
    // 4: the unit address as "%03X", or "---" before a connection.
    virtual std::string GetUnitAddressText() = 0;
    // 5 to 11: LMOX commands (Clear All Records, Resets All Seal-Ins, Energy Meters and Targets, Ground Trip,
    // Reclosing, Supervisory); 1.
    virtual int OnClearAllRecords() = 0;
    virtual int OnResetAllSealIns() = 0;
    virtual int OnResetEnergyMeters() = 0;
    virtual int OnResetTargets() = 0;
    virtual int OnGroundTrip() = 0;
    virtual int OnReclosing() = 0;
    virtual int OnSupervisory() = 0;
    // 12, 13: check states of the LMOX Reclosing and Ground Trip items (non-zero: checked). 14: never called.
    virtual int GetReclosingState() = 0;
    virtual int GetGroundTripState() = 0;
    virtual int GetSpareState() = 0;
    // 15: the settings-file path; marks the mode as working on a file.
    virtual void SetFilePath(std::string path) = 0;

protected:
    // 16: reached through Unload only.
    virtual ~CRelayMode() = default;

public:
    // 17: connection mode (EConnection), the program's port record with the open port handle in it, and the
    // unit record of the connected relay; the result of the plug-in's protocol set-up.
    virtual int SetConnection(int nMode, CCommPortInfo* pPort, CUnitInfo* pUnit) = 0;
    // 18: offers to save the plug-in's open sheets and ends the mode object's life; the pointer is not used
    // afterwards.
    virtual void Unload() = 0;
    // 19: runs the family's catalog-number builder for a model (VYR: 0 VYR6100, 10 VYR6100X; LMOX: 0) and keeps
    // the number; the dialog result (kDialogOk, kDialogCancel).
    virtual int CreateCatalogNumber(int nModel) = 0;
    // 20, 21: the mode object's catalog number.
    virtual std::string GetCatalogNumber() = 0;
    virtual void SetCatalogNumber(std::string catalog) = 0;
    // 22: the relay's or file's firmware version.
    virtual float GetFirmwareVersion() = 0;
    // 23: when connected, reads the unit name from the relay; the unit name (LMOX: the firmware version text).
    // The argument is not used.
    virtual std::string ReadUnitName(int nUnused) = 0;
    // 24: the family's model code from the catalog number (-1 when it names none); also kept by the mode.
    virtual int GetRelayType() = 0;
    // 25: closes the plug-in's settings sheet. 26: marks the mode off line.
    virtual void CloseSettings() = 0;
    virtual void GoOffline() = 0;
    // 27: non-zero while the plug-in's relay is on line.
    virtual int IsConnected() = 0;
    // 28 to 47: control commands (each returns 1) and their enable states (non-zero: enabled).
    virtual int OnBreakerTrip() = 0;
    virtual int OnBreakerClose() = 0;
    virtual int CanForcePhysicalInputs() = 0;
    virtual int OnForcePhysicalInputs() = 0;
    virtual int CanForceLogicalInputs() = 0;
    virtual int OnForceLogicalInputs() = 0;
    virtual int CanForcePhysicalOutputs() = 0;
    virtual int OnForcePhysicalOutputs() = 0;
    virtual int OnPulsePhysicalOutputs() = 0;
    virtual int CanSetClearUlos() = 0;
    virtual int OnSetClearUlos() = 0;
    virtual int CanResetTargetsAlarms() = 0;
    virtual int OnResetTargetsAlarms() = 0;
    virtual int CanResetMaxMinDemand() = 0;
    virtual int OnResetMaxMinDemand() = 0;
    virtual int CanStartWaveCapture() = 0;
    virtual int OnStartWaveCapture() = 0;
    virtual int CanStopWaveCapture() = 0;
    virtual int OnStopWaveCapture() = 0;
    virtual int OnResetSealedInAlarms() = 0;
    // 48 to 55: open (or bring to the top) the plug-in's monitor window of that kind; 1.
    virtual int ShowLoadMonitor() = 0;
    virtual int ShowDifferentialMonitor() = 0;
    virtual int ShowDemandMonitor() = 0;
    virtual int ShowMaxMinDemandMonitor() = 0;
    virtual int ShowPhysicalIOMonitor() = 0;
    virtual int ShowLogicalInputsMonitor() = 0;
    virtual int ShowLogicalOutputsMonitor() = 0;
    virtual int ShowAcquisitionStatus() = 0;
    // 56: the poll tick (every 2 s while on line): refreshes the next of the plug-in's monitor windows; 0 after a
    // communication failure, else 1.
    virtual int PollMonitors() = 0;
    // 57: the plug-in's settings sheet, created on first use, as a child of the parent (the view); 1.
    virtual int ShowSettings(QWidget* pParent) = 0;
    // 58: reads the named settings file into the plug-in's settings sheet (created when needed).
    virtual void OpenSettingsFile(QWidget* pParent, std::string path) = 0;
    // 59: the plug-in's history sheet, created on first use; 1.
    virtual int ShowHistory(QWidget* pParent) = 0;
    // 60 to 63: Copy and Paste of the active settings group of the plug-in's sheet and their enable states.
    virtual void OnCopy() = 0;
    virtual int CanCopy() = 0;
    virtual void OnPaste() = 0;
    virtual int CanPaste() = 0;
    // 64 to 72: the plug-in's clock dialog, waveform capture records, load-profile retrieval of the latest and
    // of all records, programmable-curve export and import, unit information, communication statistics (LMOX)
    // and transformer tap calculator.
    virtual void ShowClock() = 0;
    virtual void ExportWaveCapture() = 0;
    virtual void ExportLoadProfile() = 0;
    virtual void ExportLoadProfileAll() = 0;
    virtual void ExportProgramCurves() = 0;
    virtual void ImportProgramCurves() = 0;
    virtual void ShowUnitInformation() = 0;
    virtual void ShowCommStatistics() = 0;
    virtual void ShowTapCalculator() = 0;

    // Set by the plug-in when the program should end after its start-up loop; 0 normally.
    int m_nExitRequest = 0;
};

// The creation export of a relay-family plug-in: the plug-in's single mode object, or null.
using CreateRelayModeFn = CRelayMode*();
