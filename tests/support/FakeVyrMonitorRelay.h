/*
 * Plays the relay side of the monitor interface from public fields: a test fills them, runs the
 * code that uses the interface, then looks at what was recorded. Plain reads go through Read,
 * which logs the name, runs the test's hook, picks the result and on 1 hands over the prepared
 * record. Sends keep what they were given and go through Call, which logs and picks the result. A
 * few reads fill just part of the caller's record instead. Nothing clears the log or the kept
 * values between steps, and there is no lock, so calls from several threads need ordering from
 * outside.
 */
#pragma once

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrInputContacts.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A VYR relay as the monitor windows and control commands see it: facts a test sets, and each read answering the
// records the test filled (copied into the caller's record) with the result it chose. Every call is logged by
// name; the link holds are counted.
class CFakeVyrMonitorRelay : public vyr::IVyrMonitorRelay
{
public:
    bool IsConnected() const override { return m_bConnected; }
    int GetRelayType() const override { return m_nRelayType; }
    // Types 3 and 5 have three windings, types 4 and 5 have voltage inputs, so 5 has both and the
    // default type 2 neither.
    bool HasThreeWindings() const override { return m_nRelayType == 3 || m_nRelayType == 5; }
    bool HasVoltageInputs() const override { return m_nRelayType == 4 || m_nRelayType == 5; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    // A running balance, not a flag: two holds and one release leave 1, and a release without a
    // hold takes it below zero.
    void HoldLink(bool bHold) override { m_nHolds += bHold ? 1 : -1; }

    int GetVyrLoadMeterVals(vyr::CVyrMeteringLoad* p) override { return Read("GetVyrLoadMeterVals", p, m_load); }
    // Shares m_load with GetVyrLoadMeterVals, so a successful volts read replaces the caller's
    // whole record, currents included, with the same values.
    int GetVyrLoadMeterVolts(vyr::CVyrMeteringLoad* p) override { return Read("GetVyrLoadMeterVolts", p, m_load); }
    int GetVyrLoadMeterVals3(vyr::CVyrMeteringLoad3* p) override { return Read("GetVyrLoadMeterVals3", p, m_load3); }
    int GetVyrDemandVals(vyr::CVyrMeteringDemand* p) override
    {
        // Noted before Read, because a successful read overwrites the caller's record, this field
        // included, with m_demand.
        m_nDemandRelayType = p->m_nRelayType;
        return Read("GetVyrDemandVals", p, m_demand);
    }
    int GetVyrPeakVals(vyr::CVyrPeakData* p) override { return Read("GetVyrPeakVals", p, m_peaks); }
    int GetVyrDiffMeterVals(vyr::CVyrMeteringDiff* p) override
    {
        // Taken before the read overwrites it. Both differential reads write this one string, so
        // it tells the catalog number of the latest of them.
        m_strDiffCatalog = p->m_szCatalog;
        return Read("GetVyrDiffMeterVals", p, m_diff);
    }
    int GetVyrDiffMeterVals3(vyr::CVyrMeteringDiff3* p) override
    {
        m_strDiffCatalog = p->m_szCatalog;
        return Read("GetVyrDiffMeterVals3", p, m_diff3);
    }
    int GetVyrWcapStat(vyr::CVyrWaveCapture* p) override
    {
        m_calls.push_back("GetVyrWcapStat");
        if (m_onRead)
            m_onRead();
        // Just these three fields are set, and only on a result of 1; the rest of the caller's
        // record stays as it was. The hook has already run, so what it changes in them shows in
        // this same read.
        if (m_nResult == 1)
        {
            p->m_nModeWord = m_nWcapMode;
            p->m_nRemainingRecords = m_nWcapRemaining;
            p->m_nCaptureStatus = m_nWcapRunning;
        }
        return m_nResult;
    }
    int GetVyrInUserNames(vyr::CVyrInNames* p) override { return Read("GetVyrInUserNames", p, m_inNames); }
    int GetVyrUserNames(vyr::CVyrOutNames* p) override { return Read("GetVyrUserNames", p, m_outNames); }
    int GetVyrContactInputs(vyr::CVyrInputContacts* p) override { return Read("GetVyrContactInputs", p, m_contacts); }
    int GetVyrLogIoStatus(vyr::CVyrPgmLogIO* p, int bThreeWinding) override
    {
        m_nLogIoThreeWinding = bThreeWinding;
        return Read("GetVyrLogIoStatus", p, m_logIo);
    }
    int GetVyrForcePhys(vyr::CVyrPgmPhysicalIO* p) override
    {
        m_calls.push_back("GetVyrForcePhys");
        const int nResult = Result("GetVyrForcePhys");
        // The masks are handed to the record's own method rather than copied as a whole record, so
        // the test sets two words and the record works out its state from them.
        if (nResult == 1)
            p->ApplyForcedState(m_dwForcedMask, m_dwEnergizedMask);
        return nResult;
    }
    int SendVyrForcePhys(vyr::CVyrPgmPhysicalIO* p) override
    {
        // Kept before the result is chosen, so a send told to fail still shows what the caller
        // tried to send.
        m_sentPhysical = *p;
        return Call("SendVyrForcePhys");
    }
    int GetVyrFliUsrNames(vyr::CVyrFli* p) override
    {
        m_calls.push_back("GetVyrFliUsrNames");
        const int nResult = Result("GetVyrFliUsrNames");
        // Copies the names alone: the index numbers in the caller's record survive, so this read
        // and GetVyrFliIndices can fill one record in either order.
        if (nResult == 1)
            std::memcpy(p->m_aszUserName, m_fli.m_aszUserName, sizeof p->m_aszUserName);
        return nResult;
    }
    int GetVyrFliIndices(vyr::CVyrFli* p) override
    {
        m_calls.push_back("GetVyrFliIndices");
        const int nResult = Result("GetVyrFliIndices");
        if (nResult == 1)
            std::memcpy(p->m_anIndex, m_fli.m_anIndex, sizeof p->m_anIndex);
        return nResult;
    }
    int GetVyrFliInfo(vyr::CVyrPgmLogInput* p) override
    {
        m_calls.push_back("GetVyrFliInfo");
        const int nResult = Result("GetVyrFliInfo");
        if (nResult == 1)
            p->ApplyForcedState(m_dwFliForced, m_dwFliEnergized);
        return nResult;
    }
    int SendVyrFliInfo(vyr::CVyrPgmLogInput* p) override
    {
        m_sentFli = *p;
        return Call("SendVyrFliInfo");
    }
    int GetUlOutputNames(vyr::CUserLogicalIO* p) override { return Read("GetUlOutputNames", p, m_ulio); }
    int ReceiveVyrPgmOutputs(vyr::CVyrPgmOutputs* p) override
    {
        m_calls.push_back("ReceiveVyrPgmOutputs");
        const int nResult = Result("ReceiveVyrPgmOutputs");
        // Leaves the other fields of the caller's record untouched, unlike the reads that go
        // through Read.
        if (nResult == 1)
            std::memcpy(p->m_aszOutputName, m_pgmOutputs.m_aszOutputName, sizeof p->m_aszOutputName);
        return nResult;
    }
    int SendVyrEnergizeBits(vyr::CVyrEnergizeOutputContacts* p) override
    {
        // The reset command writes the same m_sentCommand, so the later of the two wins; m_calls
        // tells which one it was.
        m_sentCommand = *p;
        return Call("SendVyrEnergizeBits");
    }
    int SendVyrResetCmd(vyr::CVyrEnergizeOutputContacts* p) override
    {
        m_sentCommand = *p;
        return Call("SendVyrResetCmd");
    }
    int SendVyrTripCmd(vyr::CVyrEnergizeOutputContacts* p) override
    {
        // A trip leaves m_sentCommand alone and keeps just the password.
        m_strSentPassword = p->m_strPassword;
        return Call("SendVyrTripCmd");
    }
    int ResetTargAlm() override { return Call("ResetTargAlm"); }
    int ResetPeakDemand() override { return Call("ResetPeakDemand"); }
    // The argument is part of the logged name, so starting and stopping can be given different
    // results: m_results["VyrWcapStartStop(0)"] = 0 makes the stop fail while the start still
    // answers m_nResult. Any nonzero argument logs as (1).
    int VyrWcapStartStop(int nStart) override { return Call(nStart ? "VyrWcapStartStop(1)" : "VyrWcapStartStop(0)"); }

    bool m_bConnected = true;
    int m_nRelayType = 2;
    std::string m_strCatalog = "831V0402-61110";
    float m_fFirmware = 2.4f;
    // A result of 1 means success here: with any other value the reads leave the caller's record
    // unfilled.
    int m_nResult = 1;                    // what every call answers
    // Keyed by the name as logged in m_calls. With {"GetVyrPeakVals", 0} the peak read fails while
    // the load read still answers 1.
    std::map<std::string, int> m_results; // what one call answers instead
    // Runs inside the plain reads and the capture status read, after the name is logged and before
    // the result is picked, so it can change the outcome of the read in progress. May be left
    // empty.
    std::function<void()> m_onRead;

    vyr::CVyrMeteringLoad m_load;
    vyr::CVyrMeteringLoad3 m_load3;
    vyr::CVyrMeteringDemand m_demand;
    vyr::CVyrPeakData m_peaks;
    vyr::CVyrMeteringDiff m_diff;
    vyr::CVyrMeteringDiff3 m_diff3;
    int m_nWcapMode = 0;
    int m_nWcapRemaining = 0;
    int m_nWcapRunning = 0;
    vyr::CVyrInNames m_inNames;
    vyr::CVyrOutNames m_outNames;
    vyr::CVyrInputContacts m_contacts;
    vyr::CVyrPgmLogIO m_logIo;
    uint32_t m_dwForcedMask = 0, m_dwEnergizedMask = 0; // the physical forcing the relay reports
    uint32_t m_dwFliForced = 0, m_dwFliEnergized = 0;   // the logical input forcing it reports
    vyr::CVyrFli m_fli;                                 // its FLI numbers and user names
    vyr::CUserLogicalIO m_ulio;                         // its ULO names
    vyr::CVyrPgmOutputs m_pgmOutputs;                   // its programmable output names

    std::vector<std::string> m_calls;
    int m_nHolds = 0;
    // Stays -99 until a demand read comes, which tells "never asked" from a relay type that was
    // passed.
    int m_nDemandRelayType = -99;
    std::string m_strDiffCatalog;
    std::string m_strSentPassword;
    // Stays -1 until the logic I/O read is called; afterwards it holds the flag passed, 0
    // included.
    int m_nLogIoThreeWinding = -1;
    vyr::CVyrPgmPhysicalIO m_sentPhysical;
    vyr::CVyrPgmLogInput m_sentFli;
    vyr::CVyrEnergizeOutputContacts m_sentCommand;

private:
    int Result(const std::string& name) const
    {
        // Looked up with find, which unlike operator[] adds no entry for a name the test did not
        // set and works in a const method.
        auto found = m_results.find(name);
        return found == m_results.end() ? m_nResult : found->second;
    }
    int Call(const char* name)
    {
        // Logged before the result is looked up, so refused commands appear in m_calls as well.
        m_calls.push_back(name);
        return Result(name);
    }
    // A read copies the relay's values into the caller's record only when it succeeds; the fields the caller set
    // before the call (relay type, catalog number) are the relay's copy's then.
    template <class T> int Read(const char* name, T* p, const T& values)
    {
        m_calls.push_back(name);
        if (m_onRead)
            m_onRead();
        // Picked after the hook, so a hook that sets m_nResult or m_results takes effect on this
        // very read.
        const int nResult = Result(name);
        if (nResult == 1)
            *p = values;
        return nResult;
    }
};
