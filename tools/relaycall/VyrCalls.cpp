/*
 * Calls the exports of the VYR family with records whose members are set and printed by name.
 * Binders register each record's fields with a CRecordMembers, and most calls are stamped out by
 * one macro that pairs a record with its binder and leaves the work to CallWithRecord. Calls of
 * another shape are written by hand: a record with a flag, a flag alone, and a pair of records. In
 * these, members are bound first, then assigned from the options, then the export runs, and
 * records are printed last. Two more calls pick the record layout by the library's name.
 */
#include "VyrCalls.h"

#include "HistoryCalls.h"

#include "LogicCalls.h"
#include "RecordCall.h"

#include "protocol/vyr/VyrDiffCurve.h"
#include "protocol/vyr/VyrOutputTimers.h"
#include "protocol/vyr/VyrUnrepCounts.h"
#include "quorel/records/LoadProfile.h"
#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/LoadProfile.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrOperationRecord.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include <memory>
#include <string>

namespace
{
using namespace vyr;

// Compared as a whole with the library name in the options; with any other name the two calls at
// the end of the file use the main program's record.
constexpr const char* kVyrLibrary = "VyrProtocol";

// Floats print one by one: name[i].
void Floats(CRecordMembers& m, const std::string& name, float* values, size_t count)
{
    // With the name m_afTap and a count of 3 this binds m_afTap[0], m_afTap[1] and m_afTap[2],
    // each to its own address. The array must outlive the CRecordMembers, which is still used
    // after the export has run, and count must not exceed its length.
    for (size_t i = 0; i < count; ++i)
        m.Float(name + "[" + std::to_string(i) + "]", &values[i]);
}

// Binds the time part shared by the history records. The names are fixed, so a record can use this
// once, and the pointers carry no length, so the arrays passed must hold at least
// kHistoryTimeFields numbers and kHistoryTextSize characters each.
void Time(CRecordMembers& m, int32_t* time, char* date, char* text)
{
    m.Int("m_anTime", time, kHistoryTimeFields);
    m.Text("m_szDate", date, kHistoryTextSize);
    m.Text("m_szTime", text, kHistoryTextSize);
}

// The group and relay type are bound beside the protection values because they steer the transfer;
// a call that needs them gets them from the same list of values as the rest.
void BindSettings(CVyrSettings& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nGroup);
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_nRelayStatus);
    RECORD_MEMBER(r, m_l87TCurve);
    RECORD_MEMBER(r, m_l87TMinIOperate);
    RECORD_MEMBER(r, m_l87TPercentSlope);
    RECORD_MEMBER(r, m_l87TRestraintMode);
    RECORD_MEMBER(r, m_l87T2ndHarmonic);
    RECORD_MEMBER(r, m_l87T5thHarmonic);
    RECORD_MEMBER(r, m_l87TAllHarmonic);
    RECORD_MEMBER(r, m_l87HIOperate);
    RECORD_MEMBER(r, m_l87T1Tap);
    RECORD_MEMBER(r, m_alWinding1);
    RECORD_MEMBER(r, m_l87T2Tap);
    RECORD_MEMBER(r, m_alWinding2);
    RECORD_MEMBER(r, m_lDisturb2PickupX);
    RECORD_MEMBER(r, m_lLevelDetect1PickupX);
    RECORD_MEMBER(r, m_lLevelDetect2PickupX);
    RECORD_MEMBER(r, m_l87T3Tap);
    RECORD_MEMBER(r, m_alWinding3);
    RECORD_MEMBER(r, m_lDisturb3PickupX);
    RECORD_MEMBER(r, m_lLevelDetect3PickupX);
    RECORD_MEMBER(r, m_l51GCurve);
    RECORD_MEMBER(r, m_l51GPickup);
    RECORD_MEMBER(r, m_l51GTimeDial);
    RECORD_MEMBER(r, m_l51GDelay);
    RECORD_MEMBER(r, m_l50GCurve);
    RECORD_MEMBER(r, m_l50GPickupX);
    RECORD_MEMBER(r, m_l50GTimeDial);
    RECORD_MEMBER(r, m_l50GDelay);
    RECORD_MEMBER(r, m_l150GCurve);
    RECORD_MEMBER(r, m_l150GPickupX);
    RECORD_MEMBER(r, m_l150GTimeDelay);
}

void BindAlarm(CVyrAlarm& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_alAlarm);
}

void BindCounter(CVyrCounter& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_alCounter);
}

void BindConfig(CVyrConfig& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayStatus);
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_fFirmwareVersion);
    RECORD_MEMBER(r, m_lWdg1PhaseCtRatio);
    RECORD_MEMBER(r, m_lWdg1NeutralCtRatio);
    RECORD_MEMBER(r, m_lWdg2PhaseCtRatio);
    RECORD_MEMBER(r, m_lWdg2GroundCtRatio);
    RECORD_MEMBER(r, m_lPhaseCompWdg1Wdg2);
    RECORD_MEMBER(r, m_nWdg1CtConfig);
    RECORD_MEMBER(r, m_nWdg2CtConfig);
    RECORD_MEMBER(r, m_nPhaseRotation);
    RECORD_MEMBER(r, m_nAlt1Settings);
    RECORD_MEMBER(r, m_nAlt2Settings);
    RECORD_MEMBER(r, m_nTripFailureMode);
    RECORD_MEMBER(r, m_lTripFailureTime);
    RECORD_MEMBER(r, m_lTripFailureDropout);
    RECORD_MEMBER(r, m_dwModeSwitches);
    RECORD_MEMBER(r, m_nDemandTimeConstant);
    RECORD_MEMBER(r, m_szUnitName);
    RECORD_MEMBER(r, m_lLcdContrast);
    RECORD_MEMBER(r, m_nTransformerConnection);
    RECORD_MEMBER(r, m_szNewPassword);
    RECORD_MEMBER(r, m_nPasswordChangeState);
    RECORD_MEMBER(r, m_lVtRatio);
    RECORD_MEMBER(r, m_nVtConnection);
    RECORD_MEMBER(r, m_nMeterWinding);
    RECORD_MEMBER(r, m_szTestPassword);
    RECORD_MEMBER(r, m_nExtendedStatus);
    RECORD_MEMBER(r, m_lWdg3PhaseCtRatio);
    RECORD_MEMBER(r, m_lGroundCtRatio3W);
    RECORD_MEMBER(r, m_lPhaseCompWdg1Wdg3);
}

void BindLoad(CVyrMeteringLoad& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nModeWord);
    // Views the array of structures as kCurrents rows of two numbers, starting at the first
    // magnitude. Column 0 of row n is the m_lMagnitude of entry n and column 1 the value stored
    // right after it. This holds only while an entry consists of exactly two values of that type,
    // magnitude first; a field added to it would shift every later row.
    m.Table("m_aCurrent", &r.m_aCurrent[0].m_lMagnitude, CVyrMeteringLoad::kCurrents, 2);
    // Float arrays go through Floats to get one name per element, while the integer arrays beside
    // them are bound whole by RECORD_MEMBER.
    Floats(m, "m_afPhaseVoltage", r.m_afPhaseVoltage, CVyrMeteringLoad::kPhaseVoltages);
    RECORD_MEMBER(r, m_anPhaseVoltageAngle);
    Floats(m, "m_afSequenceVoltage", r.m_afSequenceVoltage, CVyrMeteringLoad::kSequenceVoltages);
    RECORD_MEMBER(r, m_anSequenceVoltageAngle);
    RECORD_MEMBER(r, m_alPower);
    RECORD_MEMBER(r, m_fFrequency);
    RECORD_MEMBER(r, m_bLeading);
    RECORD_MEMBER(r, m_fPowerFactor);
    RECORD_MEMBER(r, m_nAverageStatus);
    RECORD_MEMBER(r, m_lAverage);
}

// Magnitudes and angles are separate arrays in this record, so no structure has to be viewed as a
// table as in BindLoad.
void BindLoad3(CVyrMeteringLoad3& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nModeWord);
    RECORD_MEMBER(r, m_alPhaseMagnitude);
    RECORD_MEMBER(r, m_anPhaseAngle);
    RECORD_MEMBER(r, m_alSequenceMagnitude);
    RECORD_MEMBER(r, m_anSequenceAngle);
    RECORD_MEMBER(r, m_lGroundMagnitude);
    RECORD_MEMBER(r, m_nGroundAngle);
}

void BindDemand(CVyrMeteringDemand& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_nModeWord);
    RECORD_MEMBER(r, m_alCurrentDemand);
    RECORD_MEMBER(r, m_alPowerDemand);
}

// Gives each field of each entry a name of its own, since an entry mixes a number with two texts
// and cannot be bound as one table.
void Entries(CRecordMembers& m, const std::string& name, CVyrPeakData::CEntry* entries, size_t count)
{
    for (size_t e = 0; e < count; ++e)
    {
        // For entry 1 of m_aMaxCurrent the prefix is "m_aMaxCurrent[1].", which gives names such
        // as m_aMaxCurrent[1].m_szDate.
        const std::string entry = name + "[" + std::to_string(e) + "].";
        m.Int(entry + "m_lValue", &entries[e].m_lValue);
        m.Text(entry + "m_szDate", entries[e].m_szDate, CVyrPeakData::kDateSize);
        m.Text(entry + "m_szTime", entries[e].m_szTime, CVyrPeakData::kTimeSize);
    }
}

void BindPeaks(CVyrPeakData& r, CRecordMembers& m)
{
    // Runs before any member is bound, and so before a value can be assigned by name. Called
    // later, it could overwrite what the options have set.
    r.Initialize();
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_nMaxModeWord);
    // The maximum and minimum entries have the same type and differ only in the name prefix, so
    // each array must be passed with its own name.
    Entries(m, "m_aMaxCurrent", r.m_aMaxCurrent, CVyrPeakData::kCurrents);
    RECORD_MEMBER(r, m_nMinModeWord);
    Entries(m, "m_aMinCurrent", r.m_aMinCurrent, CVyrPeakData::kCurrents);
    Entries(m, "m_aMaxPower", r.m_aMaxPower, CVyrPeakData::kPowers);
    Entries(m, "m_aMinPower", r.m_aMinPower, CVyrPeakData::kPowers);
}

void BindDiff(CVyrMeteringDiff& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_szCatalog);
    RECORD_MEMBER(r, m_nModeWord);
    Floats(m, "m_afOperate", r.m_afOperate, CVyrMeteringDiff::kPhases);
    // A restraint pairs a float with an integer, so the two fields are bound one by one, for
    // example as m_aRestraint[2].m_fMagnitude and m_aRestraint[2].m_nAngle.
    for (int i = 0; i < CVyrMeteringDiff::kRestraints; ++i)
    {
        const std::string name = "m_aRestraint[" + std::to_string(i) + "].";
        m.Float(name + "m_fMagnitude", &r.m_aRestraint[i].m_fMagnitude);
        m.Int(name + "m_nAngle", &r.m_aRestraint[i].m_nAngle);
    }
    // The two-dimensional array is bound as one run of floats, so its names carry a single index:
    // row times row length plus column. With rows of four, for example, the element [1][2] is
    // named m_aafHarmonic[6].
    Floats(m, "m_aafHarmonic", r.m_aafHarmonic[0], CVyrMeteringDiff::kHarmonicKinds * CVyrMeteringDiff::kRestraints);
    Floats(m, "m_afTap", r.m_afTap, CVyrMeteringDiff::kTaps);
    RECORD_MEMBER(r, m_nRecordParameter);
}

// Here a restraint is split over two arrays: its magnitude is m_afRestraintMagnitude[i] and its
// angle the element i of m_anRestraintAngle. Names used with BindDiff for restraints therefore do
// not fit this record.
void BindDiff3(CVyrMeteringDiff3& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_szCatalog);
    RECORD_MEMBER(r, m_nModeWord);
    Floats(m, "m_afOperate", r.m_afOperate, CVyrMeteringDiff3::kPhases);
    Floats(m, "m_afRestraintMagnitude", r.m_afRestraintMagnitude, CVyrMeteringDiff3::kRestraints);
    RECORD_MEMBER(r, m_anRestraintAngle);
    Floats(m, "m_afHarmonic", r.m_afHarmonic, CVyrMeteringDiff3::kHarmonics);
    Floats(m, "m_afTap", r.m_afTap, CVyrMeteringDiff3::kTaps);
}

void BindPgmInputs(CVyrPgmInputs& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_adwInputMask);
    RECORD_MEMBER(r, m_anFunction);
    RECORD_MEMBER(r, m_adwSecondMask);
    RECORD_MEMBER(r, m_dwLogicWord);
    RECORD_MEMBER(r, m_aszInputName);
}

void BindPgmOutputs(CVyrPgmOutputs& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nTransferFlag);
    RECORD_MEMBER(r, m_adwOutputMask);
    RECORD_MEMBER(r, m_dwEighthMask);
    RECORD_MEMBER(r, m_adwLogicWord);
    RECORD_MEMBER(r, m_anFunction);
    RECORD_MEMBER(r, m_nStatusWord);
    RECORD_MEMBER(r, m_aszOutputName);
    RECORD_MEMBER(r, m_alOutputTimer);
}

void BindOutputTimers(CVyrOutputTimers& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alTimer);
}

void BindFli(CVyrFli& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_anIndex);
    RECORD_MEMBER(r, m_aszUserName);
}

// The input and output name records both call their array m_aszName, so the same value name
// reaches one or the other depending on the call chosen.
void BindInNames(CVyrInNames& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_aszName);
}

void BindOutNames(CVyrOutNames& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_aszName);
}

// Used only when the VYR library is loaded; CallUserLogicalIOOfLibrary makes that choice.
void BindUserLogicalIO(CUserLogicalIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nConfigWord);
    RECORD_MEMBER(r, m_aszUliName);
    RECORD_MEMBER(r, m_aszUloName);
}

void BindPhysicalIO(CVyrPgmPhysicalIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nKind);
    RECORD_MEMBER(r, m_dwPointMask);
    RECORD_MEMBER(r, m_dwForcedMask);
    RECORD_MEMBER(r, m_dwEnergizedMask);
    RECORD_MEMBER(r, m_achState); // one character a point
}

void BindLogicalInputs(CVyrPgmLogInput& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_dwForcedMask);
    RECORD_MEMBER(r, m_dwEnergizedMask);
    RECORD_MEMBER(r, m_anForcedMarker);
    RECORD_MEMBER(r, m_achState); // one character an input
}

// Serves CallVyrReset, which works on the energize-contacts record and has no record type of its
// own.
void BindReset(CVyrEnergizeOutputContacts& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_anSetMap);
    RECORD_MEMBER(r, m_anSelectMap);
    RECORD_MEMBER(r, m_anThirdWinding);
}

// The 3W arrays are bound whatever the "extension" flag is, so they are printed even when it is 0
// and then show what the record holds after the call.
void BindLogIoStatus(CVyrPgmLogIO& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_anOutputStatus);
    RECORD_MEMBER(r, m_anInputStatus);
    RECORD_MEMBER(r, m_anOutputFlag);
    RECORD_MEMBER(r, m_anInputFlag);
    RECORD_MEMBER(r, m_anOutputStatus3W);
    RECORD_MEMBER(r, m_anInputStatus3W);
    RECORD_MEMBER(r, m_anOutputFlag3W);
    RECORD_MEMBER(r, m_anInputFlag3W);
}

void BindUnrepCounts(CVyrUnrepCounts& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_anCount);
}

// The request, first request and validity members have the same names in the fault, restraint and
// differential binders below, so a request is given in the same way for all of these records.
void BindOperation(CVyrOperationRecord& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRequest);
    RECORD_MEMBER(r, m_nFirstRequest);
    RECORD_MEMBER(r, m_nValidity);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    RECORD_MEMBER(r, m_nEventCode);
    RECORD_MEMBER(r, m_nEventValue);
    RECORD_MEMBER(r, m_nRecordNumber);
}

void BindFault(CVyrFaultRecord& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRequest);
    RECORD_MEMBER(r, m_nFirstRequest);
    RECORD_MEMBER(r, m_nValidity);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    RECORD_MEMBER(r, m_fClearTime);
    RECORD_MEMBER(r, m_fRelayTime);
    RECORD_MEMBER(r, m_nFaultElement);
    RECORD_MEMBER(r, m_nFlags);
    RECORD_MEMBER(r, m_nFaultNumber);
    RECORD_MEMBER(r, m_anCtRatio);
    RECORD_MEMBER(r, m_alCurrent);
    RECORD_MEMBER(r, m_anAngle);
    RECORD_MEMBER(r, m_alSequence);
    RECORD_MEMBER(r, m_anSequenceAngle);
}

// Uses the names of BindFault for the request, ratios, currents and angles, but binds no time,
// clear time or fault number, so what is printed does not tell when the fault occurred.
void BindFault3(CFaultRecord3& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nRequest);
    RECORD_MEMBER(r, m_nFirstRequest);
    RECORD_MEMBER(r, m_nValidity);
    RECORD_MEMBER(r, m_anCtRatio);
    RECORD_MEMBER(r, m_alCurrent);
    RECORD_MEMBER(r, m_anAngle);
    RECORD_MEMBER(r, m_alSequence);
    RECORD_MEMBER(r, m_anSequenceAngle);
}

void BindRestraint(CRestraintRecord& r, CRecordMembers& m)
{
    using R = CRestraintRecord;
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_nRequest);
    RECORD_MEMBER(r, m_nFirstRequest);
    RECORD_MEMBER(r, m_nValidity);
    RECORD_MEMBER(r, m_nFlags);
    RECORD_MEMBER(r, m_nRestraintNumber);
    RECORD_MEMBER(r, m_nStatusWord);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    // The four float arrays are flattened, with the product of both dimensions as the count so
    // that every set is covered. With two sets per row, the element [1][0] is named m_aafTap[2].
    Floats(m, "m_aafTap", r.m_aafTap[0], R::kWindings * R::kSets);
    Floats(m, "m_aafOperate", r.m_aafOperate[0], R::kPhases * R::kSets);
    Floats(m, "m_aafRestraint", r.m_aafRestraint[0], R::kRestraints * R::kSets);
    Floats(m, "m_aafHarmonic", r.m_aafHarmonic[0], R::kHarmonics * R::kSets);
    // Integers can keep both dimensions: rows are restraints and columns are sets. The two sizes
    // must stay in the order in which the array is declared, or values would show up under the
    // wrong row.
    m.Table("m_aanRestraintAngle", r.m_aanRestraintAngle[0], R::kRestraints, R::kSets);
    RECORD_MEMBER(r, m_fDuration);
}

void BindDiffRecord(CDiffRecord& r, CRecordMembers& m)
{
    using D = CDiffRecord;
    // Has to come before the options' values are assigned, as in BindPeaks, so that it cannot undo
    // them.
    r.Initialize();
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_nRequest);
    RECORD_MEMBER(r, m_nFirstRequest);
    RECORD_MEMBER(r, m_nValidity);
    RECORD_MEMBER(r, m_nFlags);
    RECORD_MEMBER(r, m_nStatusWord);
    RECORD_MEMBER(r, m_nDiffNumber);
    RECORD_MEMBER(r, m_nFaultElement);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    RECORD_MEMBER(r, m_fClearTime);
    // This record holds a single set where CRestraintRecord holds kSets of them, so the index in
    // each name is the array index itself and the counts need no product.
    Floats(m, "m_afTap", r.m_afTap, D::kWindings);
    Floats(m, "m_afOperate", r.m_afOperate, D::kPhases);
    Floats(m, "m_afRestraint", r.m_afRestraint, D::kRestraints);
    Floats(m, "m_afHarmonic", r.m_afHarmonic, D::kHarmonics);
    RECORD_MEMBER(r, m_anRestraintAngle);
    RECORD_MEMBER(r, m_anCtRatio);
    RECORD_MEMBER(r, m_alLineCurrent);
    RECORD_MEMBER(r, m_anLineAngle);
    RECORD_MEMBER(r, m_alSequence);
    RECORD_MEMBER(r, m_anSequenceAngle);
}

void BindWaveCapture(CVyrWaveCapture& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_anTriggerSource);
    RECORD_MEMBER(r, m_nModeWord);
    RECORD_MEMBER(r, m_nRemainingRecords);
    RECORD_MEMBER(r, m_nCaptureStatus);
    RECORD_MEMBER(r, m_szRelayText);
    RECORD_MEMBER(r, m_lTriggerPosition);
    RECORD_MEMBER(r, m_anHeaderByte);
    RECORD_MEMBER(r, m_aszHeaderDate);
    RECORD_MEMBER(r, m_aszHeaderTime);
    // CallVyrWcapRecord takes an array of this same name as input, so the size codes printed here
    // can be given to it as they are.
    RECORD_MEMBER(r, m_anHeaderSizeCode);
}

void BindDiffCurve(CVyrDiffCurve& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nCurveNumber);
    RECORD_MEMBER(r, m_alParameter);
    // Each row is one part of the curve with kPointsPerPart points. Passing the first row gives
    // Table a pointer to the first point, from which it reaches the rest by the two sizes.
    m.Table("m_aanPoint", r.m_aanPoint[0], CVyrDiffCurve::kParts, CVyrDiffCurve::kPointsPerPart);
}

// The type is written with its namespace because the using directive above brings the names of vyr
// in beside the global ones, and a plain CLoadProfile could then mean more than one type.
void BindVyrLoadProfile(vyr::CLoadProfile& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nHeaderChoice);
    RECORD_MEMBER(r, m_szUnitName);
    RECORD_MEMBER(r, m_szStartText);
    RECORD_MEMBER(r, m_alScale);
    RECORD_MEMBER(r, m_aszLineTime);
    m.Table("m_aalValue", r.m_aalValue[0], vyr::CLoadProfile::kLines, vyr::CLoadProfile::kColumns);
    RECORD_MEMBER(r, m_nValueByteCount);
}

// An export that takes a record and an int flag given as a value of its own.
template <class TRecord, void (*Bind)(TRecord&, CRecordMembers&)>
int CallWithFlag(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error,
                 const char* flagName)
{
    // Declared before members, and so destroyed after it, which keeps the addresses bound below
    // valid for as long as members exists.
    auto record = std::make_unique<TRecord>();
    CRecordMembers members;
    // Binding comes before Assign, which can only place a value whose name has been registered.
    Bind(*record, members);
    // Stays 0 when the options give no value for it, and the export is then called with 0.
    int32_t flag = 0;
    // Bound like a member of the record, so it is set by name and also printed with the record.
    // Its name must differ from those the binder has registered.
    members.Int(flagName, &flag);
    // On failure the call ends here, before the export has run and before anything is printed;
    // error is there to carry the reason.
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    // The export has no parameter for a password, so a request for one is refused instead of being
    // dropped unnoticed. The values are assigned first, so a bad value is reported before this.
    if (options.m_bPassword)
    {
        error = options.m_strCommand + " takes no password";
        return CCallCommand::kCannotCall;
    }
    // The cast is the only statement of the export's signature: a pointer to the record and an
    // int, returning an int. The compiler cannot check it against the address, so the caller must
    // pair the address with the right TRecord.
    const int result = reinterpret_cast<int (*)(TRecord*, int)>(address)(record.get(), flag);
    // Prints whatever the result was, so that after a failed call the state of the record can
    // still be seen.
    members.Print(out);
    return result;
}

bool IsVyrLibrary(const CCallOptions& options)
{
    return options.m_strLibrary == kVyrLibrary;
}
} // namespace

// Defines one call with the signature declared in the header. It is used outside the unnamed
// namespace because these functions must be visible to other sources, while the binders stay
// local. A binder takes a reference to its own record type, so pairing it with an unrelated record
// does not compile.
#define QUOREL_VYR_CALL(function, record, bind)                                                                        \
    int function(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)                  \
    {                                                                                                                  \
        return CallWithRecord<record, bind>(address, options, out, error);                                             \
    }

// A new export that takes just one record needs a binder, a line here and a declaration in the
// header. Exports with other parameters, or with a layout that depends on the library, are written
// out below.
QUOREL_VYR_CALL(CallVyrSettings, CVyrSettings, BindSettings)
QUOREL_VYR_CALL(CallVyrAlarm, CVyrAlarm, BindAlarm)
QUOREL_VYR_CALL(CallVyrConfig, CVyrConfig, BindConfig)
QUOREL_VYR_CALL(CallVyrCounter, CVyrCounter, BindCounter)
QUOREL_VYR_CALL(CallVyrMeteringLoad, CVyrMeteringLoad, BindLoad)
QUOREL_VYR_CALL(CallVyrMeteringLoad3, CVyrMeteringLoad3, BindLoad3)
QUOREL_VYR_CALL(CallVyrMeteringDemand, CVyrMeteringDemand, BindDemand)
QUOREL_VYR_CALL(CallVyrPeakData, CVyrPeakData, BindPeaks)
QUOREL_VYR_CALL(CallVyrMeteringDiff, CVyrMeteringDiff, BindDiff)
QUOREL_VYR_CALL(CallVyrMeteringDiff3, CVyrMeteringDiff3, BindDiff3)
QUOREL_VYR_CALL(CallVyrPgmInputs, CVyrPgmInputs, BindPgmInputs)
QUOREL_VYR_CALL(CallVyrPgmOutputs, CVyrPgmOutputs, BindPgmOutputs)
QUOREL_VYR_CALL(CallVyrOutputTimers, CVyrOutputTimers, BindOutputTimers)
QUOREL_VYR_CALL(CallVyrFli, CVyrFli, BindFli)
QUOREL_VYR_CALL(CallVyrInNames, CVyrInNames, BindInNames)
QUOREL_VYR_CALL(CallVyrOutNames, CVyrOutNames, BindOutNames)
QUOREL_VYR_CALL(CallVyrPhysicalIO, CVyrPgmPhysicalIO, BindPhysicalIO)
QUOREL_VYR_CALL(CallVyrLogicalInputs, CVyrPgmLogInput, BindLogicalInputs)
QUOREL_VYR_CALL(CallVyrReset, CVyrEnergizeOutputContacts, BindReset)
QUOREL_VYR_CALL(CallVyrUnrepCounts, CVyrUnrepCounts, BindUnrepCounts)
QUOREL_VYR_CALL(CallVyrOperationRecord, CVyrOperationRecord, BindOperation)
QUOREL_VYR_CALL(CallVyrFaultRecord, CVyrFaultRecord, BindFault)
QUOREL_VYR_CALL(CallFaultRecord3, CFaultRecord3, BindFault3)
QUOREL_VYR_CALL(CallRestraintRecord, CRestraintRecord, BindRestraint)
QUOREL_VYR_CALL(CallDiffRecord, CDiffRecord, BindDiffRecord)
QUOREL_VYR_CALL(CallVyrWaveCapture, CVyrWaveCapture, BindWaveCapture)
QUOREL_VYR_CALL(CallVyrDiffCurve, CVyrDiffCurve, BindDiffCurve)

int CallVyrLogIoStatus(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // The last argument is the name under which the flag is given, so changing it changes what
    // users of the tool have to write.
    return CallWithFlag<CVyrPgmLogIO, BindLogIoStatus>(address, options, out, error, "extension");
}

// The export takes no record, only a flag, so nothing is printed and the printer parameter has no
// name. The outcome is the returned int alone.
int CallVyrWcapStartStop(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    CRecordMembers members;
    // Without a value for "start" the export is still called, with 0.
    int32_t start = 0;
    members.Int("start", &start);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    if (options.m_bPassword)
    {
        error = options.m_strCommand + " takes no password";
        return CCallCommand::kCannotCall;
    }
    return reinterpret_cast<int (*)(int)>(address)(start);
}

int CallVyrWcapRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // The headers' size codes and the record number steer the read; the data record is large: on the heap.
    auto headers = std::make_unique<CVyrWaveCapture>();
    // The export works on two records at once, so both are created here and their members go into
    // one list; that rules out CallWithRecord, which handles a single record type.
    auto record = std::make_unique<CVyrWcapDataRecd>();
    CRecordMembers members;
    // Only the size codes are bound from the headers, one for each of the kRecords captures. Other
    // header fields can be neither set nor printed through this call.
    members.Int("m_anHeaderSizeCode", headers->m_anHeaderSizeCode, CVyrWaveCapture::kRecords);
    members.Int("m_nRecordNumber", &record->m_nRecordNumber);
    members.Int("m_nBlockCount", &record->m_nBlockCount);
    // The samples lie in one flat array that is shown as a table with a row per block: sample s of
    // block b is element b * kSamplesPerBlock + s.
    members.Table("m_anSample", record->m_anSample, CVyrWcapDataRecd::kMaxBlocks, CVyrWcapDataRecd::kSamplesPerBlock);
    // The layout is turned the other way from the samples: a row is a status array and a column is
    // a block. Block 3, for example, has its samples in row 3 but its status values in column 3 of
    // every row.
    members.Table("m_aanStatus", record->m_aanStatus[0], CVyrWcapDataRecd::kStatusArrays, CVyrWcapDataRecd::kMaxBlocks);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    // Headers go first and the data record second; both are plain pointers behind a cast, so
    // nothing would flag a swap that is made in the cast and the arguments alike.
    const int result =
        reinterpret_cast<int (*)(CVyrWaveCapture*, CVyrWcapDataRecd*)>(address)(headers.get(), record.get());
    members.Print(out);
    return result;
}

// The address comes from the loaded library, so the record must have that library's layout. With
// VyrProtocol the VYR record is used; with the other layout the export would read and write at the
// wrong offsets.
int CallUserLogicalIOOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    if (IsVyrLibrary(options))
        return CallWithRecord<CUserLogicalIO, BindUserLogicalIO>(address, options, out, error);
    return CallUserLogicalIO(address, options, out, error);
}

// Chooses by library in the same way for the load profile, where the layouts differ as well. The
// VYR type is named with its namespace to keep it apart from the record that CallLoadProfile uses.
int CallLoadProfileOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    if (IsVyrLibrary(options))
        return CallWithRecord<vyr::CLoadProfile, BindVyrLoadProfile>(address, options, out, error);
    return CallLoadProfile(address, options, out, error);
}
