#pragma once

#include "CommPort.h"
#include "VyrLinkInUse.h"

#include "platform/SharedLibrary.h"

#include <cstdint>
#include <memory>
#include <string>

class CCommPortInfo;
class CCommunication;
class CCurveData;
class CDateTime;
class CGlobRegMapping;
class CUnitInfo;
class CUserDisplayMsgs;
class CUserReg;

namespace vyr
{
class CDiffRecord;
class CFaultRecord3;
class CLoadProfile;
class CRestraintRecord;
class CUserLogicalIO;
class CVyrAlarm;
class CVyrConfig;
class CVyrCounter;
class CVyrEnergizeOutputContacts;
class CVyrFaultRecord;
class CVyrFli;
class CVyrInNames;
class CVyrInputContacts;
class CVyrMeteringDemand;
class CVyrMeteringDiff;
class CVyrMeteringDiff3;
class CVyrMeteringLoad;
class CVyrMeteringLoad3;
class CVyrOperationRecord;
class CVyrOutNames;
class CVyrPeakData;
class CVyrPgmInputs;
class CVyrPgmLogIO;
class CVyrPgmLogInput;
class CVyrPgmOutputs;
class CVyrPgmPhysicalIO;
class CVyrSettings;
class CVyrWaveCapture;
class CVyrWcapDataRecd;
class IVyrRecordContext;
struct CVyrDiffCurve;
struct CVyrOutputTimers;
struct CVyrUnrepCounts;

// The plug-in's one way to the relay: it loads the VYR protocol library from the program's folder, hands it the
// port handle and the unit address, and calls one export of the library per relay data set. Per connection mode it
// decides who holds the port during a call: direct access (0) opens the plug-in's own port around each call, or once
// for a batch (SetKeepPortOpen); remote access (1) uses the program's open modem link, never opening or closing it;
// off line (2) loads nothing, so every call answers 0. Every call holds the plug-in's link-in-use count.
//
// Each wrapper carries the export's name, arguments and result (1 success, 0 failure); it also answers 0 without
// calling anything when the library is not loaded or lacks the export. The proxy shows no message: its callers
// report failures. One proxy at a time (the mode object's); user-interface thread only.
class CVyrProtocolProxy
{
public:
    enum EMode : int32_t
    {
        kModeDirect = 0,
        kModeRemote = 1,
        kModeOffline = 2,
    };
    // The library the proxy loads, from the program's folder (libVyrProtocol.so).
    static constexpr const char* kLibraryName = "VyrProtocol";

    // Publishes the proxy as the single instance; off line, nothing loaded.
    CVyrProtocolProxy();
    // Frees the library and clears the single instance; closes a port still open.
    virtual ~CVyrProtocolProxy();
    CVyrProtocolProxy(const CVyrProtocolProxy&) = delete;
    CVyrProtocolProxy& operator=(const CVyrProtocolProxy&) = delete;

    // The single proxy, or null; never creates one.
    static CVyrProtocolProxy* GetInstance();

    // What the settings transfers read of the mode object: its model code (not owned; null reads -1).
    void SetRecordContext(const IVyrRecordContext* pContext) { m_pContext = pContext; }
    // Another library name in place of kLibraryName (tests load libraries built for the purpose). Takes effect at
    // the next load.
    void SetLibraryName(std::string name) { m_strLibraryName = std::move(name); }

    bool LoadProtocolLibrary();
    int FreeProtocolLibrary();
    bool IsLibraryLoaded() const { return m_library.IsLoaded(); }

    // Stores the mode, then: direct access loads the library when needed, configures the port from the record
    // without opening it and hands the library the record's unit address; remote access does the same and hands it
    // the record's open handle; off line does nothing more. 1 for those three modes (also when the library could not
    // be loaded); 0 for any other mode or a null record.
    int SetConnection(const CCommPortInfo* pPort, int nMode);
    int GetMode() const { return m_nMode; }

    // The exports of the same names, called directly without any port handling; 0 without the library.
    int SetUnitAddress(int nAddress);
    int SetCommPortHandle(int hPort);

    // A batch of calls: TRUE keeps the link held until FALSE; in direct access it also opens the port once and hands
    // its handle (-1 when the open failed, so that the calls fail) to the library, and FALSE closes it. 0 always.
    int SetKeepPortOpen(bool bKeep);
    bool IsKeepingPortOpen() const { return m_bKeepPortOpen != 0; }

    const CCommPort& GetPort() const { return m_port; }

    // Unit identity, clock, settings and configuration. GetVyrSettings and SendVyrSettings first store the mode
    // object's model code in the group, which decides whether its third-winding block travels.
    int GetUnitInfo(CUnitInfo* pRecord);
    int GetDateTime(CDateTime* pRecord);
    int SendDateTime(CDateTime* pRecord);
    int GetVyrSettings(CVyrSettings* pRecord);
    int SendVyrSettings(CVyrSettings* pRecord);
    int GetVyrConfig(CVyrConfig* pRecord);
    int SendVyrConfig(CVyrConfig* pRecord);
    int GetVyrCount(CVyrCounter* pRecord);
    int SendVyrCount(CVyrCounter* pRecord);
    int GetVyrAlarm(CVyrAlarm* pRecord);
    int SendVyrAlarm(CVyrAlarm* pRecord);
    int GetComm(CCommunication* pRecord);
    int SendComm(CCommunication* pRecord);
    int GetGlobReg(CGlobRegMapping* pRecord);
    int SendGlobReg(CGlobRegMapping* pRecord);
    int GetUsrMsg(CUserDisplayMsgs* pRecord);
    int SendUsrMsg(CUserDisplayMsgs* pRecord);
    int GetVyrConfigReg(CUserReg* pRecord);
    int SendConfigReg(CUserReg* pRecord);

    // Programmable logic, names and forcing.
    int ReceiveVyrPgmInputs(CVyrPgmInputs* pRecord);
    int SendVyrPgmInputs(CVyrPgmInputs* pRecord);
    int ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord);
    int SendVyrPgmOutputs(CVyrPgmOutputs* pRecord);
    int GetVyrPgmOutputTimers(CVyrOutputTimers* pRecord);
    int SendVyrPgmOutputTimers(CVyrOutputTimers* pRecord);
    int GetUlOutputNames(CUserLogicalIO* pRecord);
    int GetUlInputNames(CUserLogicalIO* pRecord);
    int SendUlOutputNames(CUserLogicalIO* pRecord);
    int SendUlInputNames(CUserLogicalIO* pRecord);
    int SendUlioCfg(CUserLogicalIO* pRecord);
    int GetVyrForcePhys(CVyrPgmPhysicalIO* pRecord);
    int SendVyrForcePhys(CVyrPgmPhysicalIO* pRecord);
    int GetVyrFliInfo(CVyrPgmLogInput* pRecord);
    int SendVyrFliInfo(CVyrPgmLogInput* pRecord);
    int GetVyrFliIndices(CVyrFli* pRecord);
    int SendVyrFliIndices(CVyrFli* pRecord);
    int GetVyrFliUsrNames(CVyrFli* pRecord);
    int SendVyrFliUsrNames(CVyrFli* pRecord);
    int GetVyrInUserNames(CVyrInNames* pRecord);
    int SendVyrInUserNames(CVyrInNames* pRecord);
    int GetVyrUserNames(CVyrOutNames* pRecord);
    // extension non-zero reads the second status block (three-winding relays).
    int GetVyrLogIoStatus(CVyrPgmLogIO* pRecord, int extension);

    // Metering.
    int GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord);
    int GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord);
    int GetVyrMeterAvg(CVyrMeteringLoad* pRecord);
    int GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord);
    int GetVyrDemandVals(CVyrMeteringDemand* pRecord);
    int GetVyrPeakVals(CVyrPeakData* pRecord);
    int GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord);
    int GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord);
    int GetVyrDiffRecParam(CVyrMeteringDiff* pRecord);
    // The three contact words into the record's three values; the record is untouched on failure.
    int GetVyrContactInputs(CVyrInputContacts* pRecord);

    // Control. SendVyrTripCmd reads only the record's password.
    int ResetTargAlm();
    int ResetPeakDemand();
    int SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord);
    int SendVyrResetCmd(CVyrEnergizeOutputContacts* pRecord);
    int SendVyrEnergizeBits(CVyrEnergizeOutputContacts* pRecord);

    // Waveform capture: nStart 1 starts, 0 stops.
    int GetVyrWcapSet(CVyrWaveCapture* pRecord);
    int SendVyrWcapSet(CVyrWaveCapture* pRecord);
    int GetVyrWcapStat(CVyrWaveCapture* pRecord);
    int VyrWcapStartStop(int nStart);
    int GetVyrWcapHeaders(CVyrWaveCapture* pRecord);
    int GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord);

    // Load profile and programmable curves.
    int ReportLoadProfileHead(CLoadProfile* pRecord);
    int AccumLoadProfile();
    int FreezeLoadProfile();
    int GetNextLoadProfile(CLoadProfile* pRecord);
    int GetProgCurveData(CCurveData* pRecord);
    int SendProgCurveData(CCurveData* pRecord);
    int GetDiffCurveData(CVyrDiffCurve* pRecord);
    int SendDiffCurveData(CVyrDiffCurve* pRecord);

    // History.
    int GetVyrOperRec(CVyrOperationRecord* pRecord);
    int GetVyrFaultRec(CVyrFaultRecord* pRecord);
    int GetFaultRec3(CFaultRecord3* pRecord);
    int GetRestRec(CRestraintRecord* pRecord);
    int GetDiffRec(CDiffRecord* pRecord);
    int GetVyrUnrepCount(CVyrUnrepCounts* pRecord);

private:
    // One relay call: the port opened around it in direct access outside a batch, the export looked up by name at
    // every call; 0 when the library is not loaded or lacks it.
    template <class TFunction, class... TArgs> int CallExport(const char* name, TArgs... args);
    // Hands a handle to the library's SetCommPortHandle, when there is a library.
    void HandPortToLibrary(int hPort);
    int ModelCode() const;

    CSharedLibrary m_library;
    CCommPort m_port;
    int32_t m_nMode = kModeOffline;
    int32_t m_bKeepPortOpen = 0;
    std::unique_ptr<CVyrLinkInUse> m_pBatchHold;
    std::string m_strLibraryName = kLibraryName;
    const IVyrRecordContext* m_pContext = nullptr;
};
} // namespace vyr
