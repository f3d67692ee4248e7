/*
 * Stands in for the mode object of a relay plug-in: each call made on it is written as a line of
 * text into a CFakePlugInState, and the answers come from that same state. A test fills in the
 * answers beforehand, lets the program work with the mode object, and afterwards reads the lines
 * and the created and alive counts. The state is held by reference and lives apart from the mode
 * object, so it can still be read after Unload has deleted the object. A plug-in library hands out
 * its state through an exported function of type FakePlugInStateFn.
 */
#pragma once

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/RelayMode.h"
#include "quorel/records/UnitInfo.h"

#include <map>
#include <string>
#include <vector>

// What a fake relay-family plug-in answers and what it was asked, one line per call of its mode object.
struct CFakePlugInState
{
    // Answers.
    std::string m_strUnitName = "FAKE UNIT";         // GetUnitNameText
    std::string m_strSerial = "------";              // GetSerialNumberText
    std::string m_strReadUnitName = "TRANSFORMER 1"; // ReadUnitName
    int m_nRelayType = 2;                            // GetRelayType
    float m_fFirmware = 2.4f;                        // GetFirmwareVersion
    // Returned whatever happens to the catalog number: the fake takes over m_strBuiltCatalog even
    // when this is kDialogCancel, so it is up to the caller to look at the result.
    int m_nCatalogResult = CRelayMode::kDialogOk;    // CreateCatalogNumber
    std::string m_strBuiltCatalog;                   // the number CreateCatalogNumber builds
    // Tested before the creation export does anything else, so a refused creation leaves no
    // "create" line in m_pSequence and counts no mode object.
    bool m_bCreateNull = false;                      // the creation export answers null
    // The keys are the exact texts passed to Command. An entry {"CanPaste", 0} makes CanPaste
    // answer 0, while a misspelled key matches nothing and the answer stays 1. Methods that do not
    // go through Command, such as GetRelayType and SetConnection, take no notice of this map.
    std::map<std::string, int> m_answers;            // answers of the int operations by name; 1 when not listed
    // Shared by the fake plug-ins of a test, to show the order of their calls: "<name> <call>".
    std::vector<std::string>* m_pSequence = nullptr;
    // Put before the call in m_pSequence; the lines in m_calls carry no name.
    std::string m_strName;

    // What happened.
    std::vector<std::string> m_calls;
    // Kept here and not in the mode object, so it survives Unload, and a mode object created later
    // on the same state starts with it.
    std::string m_strCatalog;     // the mode object's catalog number
    // Not lowered when an object goes, so 2 here with 1 in m_nAlive means that one of two objects
    // has been destroyed.
    int m_nCreated = 0;           // mode objects created
    int m_nAlive = 0;             // mode objects alive
    QWidget* m_pParent = nullptr; // the parent window ShowSettings or ShowHistory got last
};

// The exported accessor of a fake plug-in library's state.
using FakePlugInStateFn = CFakePlugInState*();
// Must stay equal to the name of the function the plug-in exports, because the library is searched
// for this text at run time.
inline constexpr const char* kFakePlugInStateExport = "FakePlugInState";

// A mode object that answers from a state and writes every call into it. Unload deletes it.
class CFakeRelayMode : public CRelayMode
{
public:
    // The state must outlive the object, since the destructor still counts down in it.
    explicit CFakeRelayMode(CFakePlugInState& state) : m_state(state)
    {
        ++m_state.m_nCreated;
        ++m_state.m_nAlive;
    }

    void SetProtocolVariant(CCommPortInfo* pPort, int nVariant) override
    {
        Log("SetProtocolVariant " + std::to_string(nVariant) + " handle=" + std::to_string(pPort->m_hCommPort));
    }
    // The comma operator evaluates its left side first: the call is logged, then the right side
    // becomes the return value.
    std::string GetSerialNumberText() override { return Log("GetSerialNumberText"), m_state.m_strSerial; }
    bool IsReady() override { return Log("IsReady"), true; }
    std::string GetUnitNameText() override { return Log("GetUnitNameText"), m_state.m_strUnitName; }
    std::string GetUnitAddressText() override { return Log("GetUnitAddressText"), "---"; }
    int OnClearAllRecords() override { return Command("OnClearAllRecords"); }
    int OnResetAllSealIns() override { return Command("OnResetAllSealIns"); }
    int OnResetEnergyMeters() override { return Command("OnResetEnergyMeters"); }
    int OnResetTargets() override { return Command("OnResetTargets"); }
    int OnGroundTrip() override { return Command("OnGroundTrip"); }
    int OnReclosing() override { return Command("OnReclosing"); }
    int OnSupervisory() override { return Command("OnSupervisory"); }
    int GetReclosingState() override { return Command("GetReclosingState"); }
    int GetGroundTripState() override { return Command("GetGroundTripState"); }
    int GetSpareState() override { return Command("GetSpareState"); }
    void SetFilePath(std::string path) override { Log("SetFilePath " + path); }
    int SetConnection(int nMode, CCommPortInfo* pPort, CUnitInfo* pUnit) override
    {
        // Port and unit are both read for the log line, so neither pointer may be null.
        Log("SetConnection " + std::to_string(nMode) + " handle=" + std::to_string(pPort->m_hCommPort) +
            " address=" + std::to_string(pPort->m_nUnitAddress) + " catalog=" + pUnit->m_szCatalog);
        // Modes from kConnectionDirect to kConnectionOffline, both included, answer 1 and others
        // 0; m_answers has no say here.
        return nMode >= kConnectionDirect && nMode <= kConnectionOffline;
    }
    void Unload() override
    {
        // Logged first, because the log is reached through this object, which is gone after the
        // next statement. The object must therefore come from new, and the caller must not use its
        // pointer afterwards.
        Log("Unload");
        delete this;
    }
    int CreateCatalogNumber(int nModel) override
    {
        Log("CreateCatalogNumber " + std::to_string(nModel));
        m_state.m_strCatalog = m_state.m_strBuiltCatalog;
        return m_state.m_nCatalogResult;
    }
    std::string GetCatalogNumber() override { return Log("GetCatalogNumber"), m_state.m_strCatalog; }
    void SetCatalogNumber(std::string catalog) override
    {
        Log("SetCatalogNumber " + catalog);
        m_state.m_strCatalog = catalog;
    }
    float GetFirmwareVersion() override { return Log("GetFirmwareVersion"), m_state.m_fFirmware; }
    std::string ReadUnitName(int nUnused) override
    {
        return Log("ReadUnitName " + std::to_string(nUnused)), m_state.m_strReadUnitName;
    }
    int GetRelayType() override { return Log("GetRelayType"), m_state.m_nRelayType; }
    void CloseSettings() override { Log("CloseSettings"); }
    void GoOffline() override { Log("GoOffline"); }
    int IsConnected() override { return Command("IsConnected"); }
    int OnBreakerTrip() override { return Command("OnBreakerTrip"); }
    int OnBreakerClose() override { return Command("OnBreakerClose"); }
    int CanForcePhysicalInputs() override { return Command("CanForcePhysicalInputs"); }
    int OnForcePhysicalInputs() override { return Command("OnForcePhysicalInputs"); }
    int CanForceLogicalInputs() override { return Command("CanForceLogicalInputs"); }
    int OnForceLogicalInputs() override { return Command("OnForceLogicalInputs"); }
    int CanForcePhysicalOutputs() override { return Command("CanForcePhysicalOutputs"); }
    int OnForcePhysicalOutputs() override { return Command("OnForcePhysicalOutputs"); }
    int OnPulsePhysicalOutputs() override { return Command("OnPulsePhysicalOutputs"); }
    int CanSetClearUlos() override { return Command("CanSetClearUlos"); }
    int OnSetClearUlos() override { return Command("OnSetClearUlos"); }
    int CanResetTargetsAlarms() override { return Command("CanResetTargetsAlarms"); }
    int OnResetTargetsAlarms() override { return Command("OnResetTargetsAlarms"); }
    int CanResetMaxMinDemand() override { return Command("CanResetMaxMinDemand"); }
    int OnResetMaxMinDemand() override { return Command("OnResetMaxMinDemand"); }
    int CanStartWaveCapture() override { return Command("CanStartWaveCapture"); }
    int OnStartWaveCapture() override { return Command("OnStartWaveCapture"); }
    int CanStopWaveCapture() override { return Command("CanStopWaveCapture"); }
    int OnStopWaveCapture() override { return Command("OnStopWaveCapture"); }
    int OnResetSealedInAlarms() override { return Command("OnResetSealedInAlarms"); }
    int ShowLoadMonitor() override { return Command("ShowLoadMonitor"); }
    int ShowDifferentialMonitor() override { return Command("ShowDifferentialMonitor"); }
    int ShowDemandMonitor() override { return Command("ShowDemandMonitor"); }
    int ShowMaxMinDemandMonitor() override { return Command("ShowMaxMinDemandMonitor"); }
    int ShowPhysicalIOMonitor() override { return Command("ShowPhysicalIOMonitor"); }
    int ShowLogicalInputsMonitor() override { return Command("ShowLogicalInputsMonitor"); }
    int ShowLogicalOutputsMonitor() override { return Command("ShowLogicalOutputsMonitor"); }
    int ShowAcquisitionStatus() override { return Command("ShowAcquisitionStatus"); }
    int PollMonitors() override { return Command("PollMonitors"); }
    int ShowSettings(QWidget* pParent) override { return m_state.m_pParent = pParent, Command("ShowSettings"); }
    void OpenSettingsFile(QWidget*, std::string path) override { Log("OpenSettingsFile " + path); }
    int ShowHistory(QWidget* pParent) override { return m_state.m_pParent = pParent, Command("ShowHistory"); }
    void OnCopy() override { Log("OnCopy"); }
    int CanCopy() override { return Command("CanCopy"); }
    void OnPaste() override { Log("OnPaste"); }
    int CanPaste() override { return Command("CanPaste"); }
    void ShowClock() override { Log("ShowClock"); }
    void ExportWaveCapture() override { Log("ExportWaveCapture"); }
    void ExportLoadProfile() override { Log("ExportLoadProfile"); }
    void ExportLoadProfileAll() override { Log("ExportLoadProfileAll"); }
    void ExportProgramCurves() override { Log("ExportProgramCurves"); }
    void ImportProgramCurves() override { Log("ImportProgramCurves"); }
    void ShowUnitInformation() override { Log("ShowUnitInformation"); }
    void ShowCommStatistics() override { Log("ShowCommStatistics"); }
    void ShowTapCalculator() override { Log("ShowTapCalculator"); }

protected:
    // Protected, so a test can neither delete the object directly nor put it on the stack; Unload
    // is the way to end it. Being virtual, it also ends a derived object completely.
    ~CFakeRelayMode() override { --m_state.m_nAlive; }

private:
    // With the name "VYR", the call "Unload" goes into m_calls as "Unload" and, when a shared
    // sequence is set, into that one as "VYR Unload".
    void Log(const std::string& call)
    {
        m_state.m_calls.push_back(call);
        if (m_state.m_pSequence)
            m_state.m_pSequence->push_back(m_state.m_strName + " " + call);
    }
    // Looks the answer up with find, so asking for an unlisted operation does not add an entry to
    // the map.
    int Command(const char* name)
    {
        Log(name);
        const auto it = m_state.m_answers.find(name);
        return it == m_state.m_answers.end() ? 1 : it->second;
    }

    CFakePlugInState& m_state;
};
