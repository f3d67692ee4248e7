/*
 * Runs the plug-in's relay commands by calling exports of a protocol library loaded at run time.
 * SetConnection picks the mode, loads the library and configures the port; the record wrappers
 * then go through CallExport, which holds the link, opens the port if the call owns it, hands the
 * handle to the library, makes the call and closes up again. SetKeepPortOpen moves the opening and
 * closing out to a batch, so that the calls inside reuse one handle. Wrappers answer the export's
 * own result, or 0 when the export is not found.
 */
#include "VyrProtocolProxy.h"

#include "protocol/common/CurveExports.h"
#include "protocol/common/NamesExports.h"
#include "protocol/common/PortExports.h"
#include "protocol/common/ProtocolExports.h"
#include "protocol/vyr/VyrExports.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrInputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrRecordContext.h"
#include "vyrpad/records/VyrSettings.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/InputContacts.h"

namespace vyr
{
namespace
{
CVyrProtocolProxy* g_pInstance = nullptr;
} // namespace

// The library's export of that name, with the type its declaration gives it, so that a wrapper whose arguments
// differ from the export's does not compile.
#define VYR_EXPORT(name, ...) CallExport<decltype(::name)>(#name __VA_OPT__(, ) __VA_ARGS__)

CVyrProtocolProxy::CVyrProtocolProxy()
{
    g_pInstance = this;
}

CVyrProtocolProxy::~CVyrProtocolProxy()
{
    m_pBatchHold.reset();
    m_port.Close();
    FreeProtocolLibrary();
    // With proxies A and then B constructed, destroying A leaves the pointer at B; only the proxy
    // it names clears it.
    if (g_pInstance == this)
        g_pInstance = nullptr;
}

CVyrProtocolProxy* CVyrProtocolProxy::GetInstance()
{
    return g_pInstance;
}

bool CVyrProtocolProxy::LoadProtocolLibrary()
{
    // Loaded from the program's folder only, RTLD_LOCAL: the KZR library exports the same names.
    return m_library.Load(m_strLibraryName);
}

// Answers 1 in every case, so the result does not tell whether a library was loaded.
int CVyrProtocolProxy::FreeProtocolLibrary()
{
    m_library.Free();
    return 1;
}

// TFunction must match the real export: the symbol is looked up by name alone, and a wrong type
// would still compile and make the call undefined. VYR_EXPORT takes the type from the declaration
// for that reason.
template <class TFunction, class... TArgs> int CVyrProtocolProxy::CallExport(const char* name, TArgs... args)
{
    // Declared first so that it is destroyed last: the link stays held until the port is closed
    // and the library's handle withdrawn.
    CVyrLinkInUse hold;
    // Only direct mode outside a batch opens a port here. In a batch the library already has the
    // handle from SetKeepPortOpen, and in remote mode the one from SetConnection, so withdrawing
    // it here would cut off the calls that follow.
    const bool bOwnsPort = m_bKeepPortOpen == 0 && m_nMode == kModeDirect;
    if (bOwnsPort)
        HandPortToLibrary(m_port.Open());
    // Stays 0, the failure answer, when the library has no such export; the port is still closed
    // below.
    int nResult = 0;
    if (auto* pfn = m_library.Function<TFunction>(name))
        nResult = pfn(args...);
    if (bOwnsPort)
    {
        m_port.Close();
        // The library keeps no handle that the system may give to another file.
        HandPortToLibrary(kInvalidPortHandle);
    }
    return nResult;
}

// Looks the export up itself instead of using CallExport, which calls this method when it owns the
// port and would recurse without end.
void CVyrProtocolProxy::HandPortToLibrary(int hPort)
{
    if (auto* pfn = m_library.Function<decltype(::SetCommPortHandle)>("SetCommPortHandle"))
        pfn(hPort);
}

int CVyrProtocolProxy::ModelCode() const
{
    return m_pContext ? m_pContext->GetRelayType() : kModelUnknown;
}

// Answers 0 for a mode outside kModeDirect to kModeOffline or a null port record, and 1 otherwise,
// even when the library fails to load or the unit address is not taken.
int CVyrProtocolProxy::SetConnection(const CCommPortInfo* pPort, int nMode)
{
    if (nMode < kModeDirect || nMode > kModeOffline || !pPort)
    {
        m_nMode = nMode;
        return 0;
    }
    m_nMode = nMode;
    if (nMode == kModeOffline)
        return 1;
    // A library that cannot be loaded leaves every wrapper answering 0; the connection itself stands.
    if (!m_library.IsLoaded())
        LoadProtocolLibrary();
    // Only configured, not opened: CallExport opens the port for each call, or SetKeepPortOpen for
    // a batch. The unit address comes after the loading above because setting it is a call into
    // the library.
    m_port.Configure(pPort, false);
    SetUnitAddress(pPort->m_nUnitAddress);
    // In remote mode the record brings the handle, and the calls use that one instead of opening
    // m_port.
    if (nMode == kModeRemote)
        SetCommPortHandle(pPort->m_hCommPort);
    return 1;
}

int CVyrProtocolProxy::SetUnitAddress(int nAddress)
{
    auto* pfn = m_library.Function<decltype(::SetUnitAddress)>("SetUnitAddress");
    return pfn ? pfn(nAddress) : 0;
}

// The same export as in HandPortToLibrary, but with its answer passed back. In direct mode the
// next call outside a batch replaces the handle set here.
int CVyrProtocolProxy::SetCommPortHandle(int hPort)
{
    auto* pfn = m_library.Function<decltype(::SetCommPortHandle)>("SetCommPortHandle");
    return pfn ? pfn(hPort) : 0;
}

int CVyrProtocolProxy::SetKeepPortOpen(bool bKeep)
{
    // Batches do not nest: a second true changes nothing, and the first false ends the batch. The
    // early return also keeps the port from being opened twice.
    if (bKeep == (m_bKeepPortOpen != 0))
        return 0;
    m_bKeepPortOpen = bKeep ? 1 : 0;
    // The hold is taken before the port opens and dropped after it closes, so a poll that checks
    // IsHeld stays away between the batch's calls too. In the other modes a batch changes only the
    // flag and the hold.
    if (bKeep)
        m_pBatchHold = std::make_unique<CVyrLinkInUse>();
    if (m_nMode == kModeDirect)
    {
        if (bKeep)
        {
            // A failed open hands on the invalid handle: the batch's calls then fail.
            HandPortToLibrary(m_port.Open());
        }
        else
        {
            m_port.Close();
            HandPortToLibrary(kInvalidPortHandle);
        }
    }
    if (!bKeep)
        m_pBatchHold.reset();
    return 0;
}

// The pattern of the plain wrappers: the pointer is passed on unchecked, and a 0 may mean a failed
// call or a missing export.
int CVyrProtocolProxy::GetUnitInfo(CUnitInfo* pRecord)
{
    return VYR_EXPORT(GetUnitInfo, pRecord);
}
int CVyrProtocolProxy::GetDateTime(CDateTime* pRecord)
{
    return VYR_EXPORT(GetDateTime, pRecord);
}
int CVyrProtocolProxy::SendDateTime(CDateTime* pRecord)
{
    return VYR_EXPORT(SendDateTime, pRecord);
}
int CVyrProtocolProxy::GetVyrSettings(CVyrSettings* pRecord)
{
    // The library gets the model code through the record, on reading as well as on sending, and
    // what the caller left in the field is overwritten. Without a context the code is
    // kModelUnknown. A null record skips this step and is still passed on.
    if (pRecord)
        pRecord->m_nRelayType = ModelCode();
    return VYR_EXPORT(GetVyrSettings, pRecord);
}
int CVyrProtocolProxy::SendVyrSettings(CVyrSettings* pRecord)
{
    if (pRecord)
        pRecord->m_nRelayType = ModelCode();
    return VYR_EXPORT(SendVyrSettings, pRecord);
}
int CVyrProtocolProxy::GetVyrConfig(CVyrConfig* pRecord)
{
    return VYR_EXPORT(GetVyrConfig, pRecord);
}
int CVyrProtocolProxy::SendVyrConfig(CVyrConfig* pRecord)
{
    return VYR_EXPORT(SendVyrConfig, pRecord);
}
int CVyrProtocolProxy::GetVyrCount(CVyrCounter* pRecord)
{
    return VYR_EXPORT(GetVyrCount, pRecord);
}
int CVyrProtocolProxy::SendVyrCount(CVyrCounter* pRecord)
{
    return VYR_EXPORT(SendVyrCount, pRecord);
}
int CVyrProtocolProxy::GetVyrAlarm(CVyrAlarm* pRecord)
{
    return VYR_EXPORT(GetVyrAlarm, pRecord);
}
int CVyrProtocolProxy::SendVyrAlarm(CVyrAlarm* pRecord)
{
    return VYR_EXPORT(SendVyrAlarm, pRecord);
}
int CVyrProtocolProxy::GetComm(CCommunication* pRecord)
{
    return VYR_EXPORT(GetComm, pRecord);
}
int CVyrProtocolProxy::SendComm(CCommunication* pRecord)
{
    return VYR_EXPORT(SendComm, pRecord);
}
int CVyrProtocolProxy::GetGlobReg(CGlobRegMapping* pRecord)
{
    return VYR_EXPORT(GetGlobReg, pRecord);
}
int CVyrProtocolProxy::SendGlobReg(CGlobRegMapping* pRecord)
{
    return VYR_EXPORT(SendGlobReg, pRecord);
}
int CVyrProtocolProxy::GetUsrMsg(CUserDisplayMsgs* pRecord)
{
    return VYR_EXPORT(GetUsrMsg, pRecord);
}
int CVyrProtocolProxy::SendUsrMsg(CUserDisplayMsgs* pRecord)
{
    return VYR_EXPORT(SendUsrMsg, pRecord);
}
int CVyrProtocolProxy::GetVyrConfigReg(CUserReg* pRecord)
{
    return VYR_EXPORT(GetVyrConfigReg, pRecord);
}
int CVyrProtocolProxy::SendConfigReg(CUserReg* pRecord)
{
    return VYR_EXPORT(SendConfigReg, pRecord);
}

int CVyrProtocolProxy::ReceiveVyrPgmInputs(CVyrPgmInputs* pRecord)
{
    return VYR_EXPORT(ReceiveVyrPgmInputs, pRecord);
}
int CVyrProtocolProxy::SendVyrPgmInputs(CVyrPgmInputs* pRecord)
{
    return VYR_EXPORT(SendVyrPgmInputs, pRecord);
}
int CVyrProtocolProxy::ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord)
{
    return VYR_EXPORT(ReceiveVyrPgmOutputs, pRecord);
}
int CVyrProtocolProxy::SendVyrPgmOutputs(CVyrPgmOutputs* pRecord)
{
    return VYR_EXPORT(SendVyrPgmOutputs, pRecord);
}
int CVyrProtocolProxy::GetVyrPgmOutputTimers(CVyrOutputTimers* pRecord)
{
    return VYR_EXPORT(GetVyrPgmOutputTimers, pRecord);
}
int CVyrProtocolProxy::SendVyrPgmOutputTimers(CVyrOutputTimers* pRecord)
{
    return VYR_EXPORT(SendVyrPgmOutputTimers, pRecord);
}
int CVyrProtocolProxy::GetUlOutputNames(CUserLogicalIO* pRecord)
{
    return VYR_EXPORT(GetUlOutputNames, pRecord);
}
int CVyrProtocolProxy::GetUlInputNames(CUserLogicalIO* pRecord)
{
    return VYR_EXPORT(GetUlInputNames, pRecord);
}
int CVyrProtocolProxy::SendUlOutputNames(CUserLogicalIO* pRecord)
{
    return VYR_EXPORT(SendUlOutputNames, pRecord);
}
int CVyrProtocolProxy::SendUlInputNames(CUserLogicalIO* pRecord)
{
    return VYR_EXPORT(SendUlInputNames, pRecord);
}
int CVyrProtocolProxy::SendUlioCfg(CUserLogicalIO* pRecord)
{
    return VYR_EXPORT(SendUlioCfg, pRecord);
}
int CVyrProtocolProxy::GetVyrForcePhys(CVyrPgmPhysicalIO* pRecord)
{
    return VYR_EXPORT(GetVyrForcePhys, pRecord);
}
int CVyrProtocolProxy::SendVyrForcePhys(CVyrPgmPhysicalIO* pRecord)
{
    return VYR_EXPORT(SendVyrForcePhys, pRecord);
}
int CVyrProtocolProxy::GetVyrFliInfo(CVyrPgmLogInput* pRecord)
{
    return VYR_EXPORT(GetVyrFliInfo, pRecord);
}
int CVyrProtocolProxy::SendVyrFliInfo(CVyrPgmLogInput* pRecord)
{
    return VYR_EXPORT(SendVyrFliInfo, pRecord);
}
int CVyrProtocolProxy::GetVyrFliIndices(CVyrFli* pRecord)
{
    return VYR_EXPORT(GetVyrFliIndices, pRecord);
}
int CVyrProtocolProxy::SendVyrFliIndices(CVyrFli* pRecord)
{
    return VYR_EXPORT(SendVyrFliIndices, pRecord);
}
int CVyrProtocolProxy::GetVyrFliUsrNames(CVyrFli* pRecord)
{
    return VYR_EXPORT(GetVyrFliUsrNames, pRecord);
}
int CVyrProtocolProxy::SendVyrFliUsrNames(CVyrFli* pRecord)
{
    return VYR_EXPORT(SendVyrFliUsrNames, pRecord);
}
int CVyrProtocolProxy::GetVyrInUserNames(CVyrInNames* pRecord)
{
    return VYR_EXPORT(GetVyrInUserNames, pRecord);
}
int CVyrProtocolProxy::SendVyrInUserNames(CVyrInNames* pRecord)
{
    return VYR_EXPORT(SendVyrInUserNames, pRecord);
}
int CVyrProtocolProxy::GetVyrUserNames(CVyrOutNames* pRecord)
{
    return VYR_EXPORT(GetVyrUserNames, pRecord);
}
// The extension value reaches the export as given, since VYR_EXPORT passes on any number of
// arguments.
int CVyrProtocolProxy::GetVyrLogIoStatus(CVyrPgmLogIO* pRecord, int extension)
{
    return VYR_EXPORT(GetVyrLogIoStatus, pRecord, extension);
}

int CVyrProtocolProxy::GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord)
{
    return VYR_EXPORT(GetVyrLoadMeterVals, pRecord);
}
int CVyrProtocolProxy::GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord)
{
    return VYR_EXPORT(GetVyrLoadMeterVolts, pRecord);
}
int CVyrProtocolProxy::GetVyrMeterAvg(CVyrMeteringLoad* pRecord)
{
    return VYR_EXPORT(GetVyrMeterAvg, pRecord);
}
int CVyrProtocolProxy::GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord)
{
    return VYR_EXPORT(GetVyrLoadMeterVals3, pRecord);
}
int CVyrProtocolProxy::GetVyrDemandVals(CVyrMeteringDemand* pRecord)
{
    return VYR_EXPORT(GetVyrDemandVals, pRecord);
}
int CVyrProtocolProxy::GetVyrPeakVals(CVyrPeakData* pRecord)
{
    return VYR_EXPORT(GetVyrPeakVals, pRecord);
}
int CVyrProtocolProxy::GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord)
{
    return VYR_EXPORT(GetVyrDiffMeterVals, pRecord);
}
int CVyrProtocolProxy::GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord)
{
    return VYR_EXPORT(GetVyrDiffMeterVals3, pRecord);
}
int CVyrProtocolProxy::GetVyrDiffRecParam(CVyrMeteringDiff* pRecord)
{
    return VYR_EXPORT(GetVyrDiffRecParam, pRecord);
}
int CVyrProtocolProxy::GetVyrContactInputs(CVyrInputContacts* pRecord)
{
    // Null is refused here because the values are copied into the record after the call; the link
    // and the port are then not touched.
    if (!pRecord)
        return 0;
    // The library reads into the common contact record, whose first three values are the same three words.
    CInputContacts contacts;
    const int nResult = VYR_EXPORT(GetVyrContactInputs, &contacts);
    // A failed read leaves the caller's record as it was, so the three words are replaced together
    // or not at all.
    if (nResult)
    {
        pRecord->m_nInputStatus = contacts.m_InputWord;
        pRecord->m_nSecondStatus = contacts.m_StateWord;
        pRecord->m_nOutputStatus = contacts.m_OutputWord;
    }
    return nResult;
}

int CVyrProtocolProxy::ResetTargAlm()
{
    // Without arguments __VA_OPT__ drops the comma after the name, so that the call still parses.
    return VYR_EXPORT(ResetTargAlm);
}
int CVyrProtocolProxy::ResetPeakDemand()
{
    return VYR_EXPORT(ResetPeakDemand);
}
int CVyrProtocolProxy::SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord)
{
    if (!pRecord)
        return 0;
    // The trip command reads only the password, from the common output record.
    CEnergizeOutputContacts trip;
    trip.m_strPassword = pRecord->m_strPassword;
    return VYR_EXPORT(SendVyrTripCmd, &trip);
}
int CVyrProtocolProxy::SendVyrResetCmd(CVyrEnergizeOutputContacts* pRecord)
{
    // Reset and energize hand over the plug-in's own record whole, unlike the trip command above.
    return VYR_EXPORT(SendVyrResetCmd, pRecord);
}
int CVyrProtocolProxy::SendVyrEnergizeBits(CVyrEnergizeOutputContacts* pRecord)
{
    return VYR_EXPORT(SendVyrEnergizeBits, pRecord);
}

int CVyrProtocolProxy::GetVyrWcapSet(CVyrWaveCapture* pRecord)
{
    return VYR_EXPORT(GetVyrWcapSet, pRecord);
}
int CVyrProtocolProxy::SendVyrWcapSet(CVyrWaveCapture* pRecord)
{
    return VYR_EXPORT(SendVyrWcapSet, pRecord);
}
int CVyrProtocolProxy::GetVyrWcapStat(CVyrWaveCapture* pRecord)
{
    return VYR_EXPORT(GetVyrWcapStat, pRecord);
}
int CVyrProtocolProxy::VyrWcapStartStop(int nStart)
{
    return VYR_EXPORT(VyrWcapStartStop, nStart);
}
int CVyrProtocolProxy::GetVyrWcapHeaders(CVyrWaveCapture* pRecord)
{
    return VYR_EXPORT(GetVyrWcapHeaders, pRecord);
}
int CVyrProtocolProxy::GetVyrWcapRecord(CVyrWaveCapture* pHeaders, CVyrWcapDataRecd* pRecord)
{
    return VYR_EXPORT(GetVyrWcapRecord, pHeaders, pRecord);
}

int CVyrProtocolProxy::ReportLoadProfileHead(CLoadProfile* pRecord)
{
    return VYR_EXPORT(ReportLoadProfileHead, pRecord);
}
int CVyrProtocolProxy::AccumLoadProfile()
{
    // Declared for the KZR family's records beside the other load-profile exports; it takes no record.
    return CallExport<int()>("AccumLoadProfile");
}
int CVyrProtocolProxy::FreezeLoadProfile()
{
    // As in AccumLoadProfile, the type is written out by hand, so the compiler cannot check it
    // against a declaration; it has to be kept in step with the export.
    return CallExport<int()>("FreezeLoadProfile");
}
int CVyrProtocolProxy::GetNextLoadProfile(CLoadProfile* pRecord)
{
    return VYR_EXPORT(GetNextLoadProfile, pRecord);
}
int CVyrProtocolProxy::GetProgCurveData(CCurveData* pRecord)
{
    return VYR_EXPORT(GetProgCurveData, pRecord);
}
int CVyrProtocolProxy::SendProgCurveData(CCurveData* pRecord)
{
    return VYR_EXPORT(SendProgCurveData, pRecord);
}
int CVyrProtocolProxy::GetDiffCurveData(CVyrDiffCurve* pRecord)
{
    return VYR_EXPORT(GetDiffCurveData, pRecord);
}
int CVyrProtocolProxy::SendDiffCurveData(CVyrDiffCurve* pRecord)
{
    return VYR_EXPORT(SendDiffCurveData, pRecord);
}

// IVyrHistoryLink names its upload calls after this one and the record calls below. In direct mode
// each opens and closes the port by itself unless SetKeepPortOpen(true) came before.
int CVyrProtocolProxy::GetVyrOperRec(CVyrOperationRecord* pRecord)
{
    return VYR_EXPORT(GetVyrOperRec, pRecord);
}
int CVyrProtocolProxy::GetVyrFaultRec(CVyrFaultRecord* pRecord)
{
    return VYR_EXPORT(GetVyrFaultRec, pRecord);
}
int CVyrProtocolProxy::GetFaultRec3(CFaultRecord3* pRecord)
{
    return VYR_EXPORT(GetFaultRec3, pRecord);
}
int CVyrProtocolProxy::GetRestRec(CRestraintRecord* pRecord)
{
    return VYR_EXPORT(GetRestRec, pRecord);
}
int CVyrProtocolProxy::GetDiffRec(CDiffRecord* pRecord)
{
    return VYR_EXPORT(GetDiffRec, pRecord);
}
int CVyrProtocolProxy::GetVyrUnrepCount(CVyrUnrepCounts* pRecord)
{
    return VYR_EXPORT(GetVyrUnrepCount, pRecord);
}
} // namespace vyr
