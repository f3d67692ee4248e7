#include "VyrCalls.h"

#include "HistoryCalls.h"

#include "LogicCalls.h"
#include "RecordCall.h"

#include "protocol/vyr/VyrDiffCurve.h"
#include "protocol/vyr/VyrOutputTimers.h"
#include "protocol/vyr/VyrUnrepCounts.h"
#include "quorel/records/LoadProfile.h"
#include "vyrpad/core/DiffRecord.h"
#include "vyrpad/core/FaultRecord3.h"
#include "vyrpad/core/LoadProfile.h"
#include "vyrpad/core/RestraintRecord.h"
#include "vyrpad/core/UserLogicalIO.h"
#include "vyrpad/core/VyrAlarm.h"
#include "vyrpad/core/VyrConfig.h"
#include "vyrpad/core/VyrCounter.h"
#include "vyrpad/core/VyrEnergizeOutputContacts.h"
#include "vyrpad/core/VyrFaultRecord.h"
#include "vyrpad/core/VyrFli.h"
#include "vyrpad/core/VyrInNames.h"
#include "vyrpad/core/VyrMeteringDemand.h"
#include "vyrpad/core/VyrMeteringDiff.h"
#include "vyrpad/core/VyrMeteringDiff3.h"
#include "vyrpad/core/VyrMeteringLoad.h"
#include "vyrpad/core/VyrMeteringLoad3.h"
#include "vyrpad/core/VyrOperationRecord.h"
#include "vyrpad/core/VyrOutNames.h"
#include "vyrpad/core/VyrPeakData.h"
#include "vyrpad/core/VyrPgmInputs.h"
#include "vyrpad/core/VyrPgmLogIO.h"
#include "vyrpad/core/VyrPgmLogInput.h"
#include "vyrpad/core/VyrPgmOutputs.h"
#include "vyrpad/core/VyrPgmPhysicalIO.h"
#include "vyrpad/core/VyrSettings.h"
#include "vyrpad/core/VyrWaveCapture.h"
#include "vyrpad/core/VyrWcapDataRecd.h"

#include <memory>
#include <string>

namespace
{
using namespace vyr;

constexpr const char* kVyrLibrary = "VyrProtocol";

// Floats print one by one: name[i].
void Floats(CRecordMembers& m, const std::string& name, float* values, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        m.Float(name + "[" + std::to_string(i) + "]", &values[i]);
}

void Time(CRecordMembers& m, int32_t* time, char* date, char* text)
{
    m.Int("m_anTime", time, kHistoryTimeFields);
    m.Text("m_szDate", date, kHistoryTextSize);
    m.Text("m_szTime", text, kHistoryTextSize);
}

void BindSettings(CVyrSettings& r, CRecordMembers& m)
{
    m.Int("m_nGroup", &r.m_nGroup);
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_nRelayStatus", &r.m_nRelayStatus);
    m.Int("m_l87TCurve", &r.m_l87TCurve);
    m.Int("m_l87TMinIOperate", &r.m_l87TMinIOperate);
    m.Int("m_l87TPercentSlope", &r.m_l87TPercentSlope);
    m.Int("m_l87TRestraintMode", &r.m_l87TRestraintMode);
    m.Int("m_l87T2ndHarmonic", &r.m_l87T2ndHarmonic);
    m.Int("m_l87T5thHarmonic", &r.m_l87T5thHarmonic);
    m.Int("m_l87TAllHarmonic", &r.m_l87TAllHarmonic);
    m.Int("m_l87HIOperate", &r.m_l87HIOperate);
    m.Int("m_l87T1Tap", &r.m_l87T1Tap);
    m.Int("m_alWinding1", r.m_alWinding1, CVyrSettings::kWindingValues);
    m.Int("m_l87T2Tap", &r.m_l87T2Tap);
    m.Int("m_alWinding2", r.m_alWinding2, CVyrSettings::kWindingValues);
    m.Int("m_lDisturb2PickupX", &r.m_lDisturb2PickupX);
    m.Int("m_lLevelDetect1PickupX", &r.m_lLevelDetect1PickupX);
    m.Int("m_lLevelDetect2PickupX", &r.m_lLevelDetect2PickupX);
    m.Int("m_l87T3Tap", &r.m_l87T3Tap);
    m.Int("m_alWinding3", r.m_alWinding3, CVyrSettings::kWindingValues);
    m.Int("m_lDisturb3PickupX", &r.m_lDisturb3PickupX);
    m.Int("m_lLevelDetect3PickupX", &r.m_lLevelDetect3PickupX);
    m.Int("m_l51GCurve", &r.m_l51GCurve);
    m.Int("m_l51GPickup", &r.m_l51GPickup);
    m.Int("m_l51GTimeDial", &r.m_l51GTimeDial);
    m.Int("m_l51GDelay", &r.m_l51GDelay);
    m.Int("m_l50GCurve", &r.m_l50GCurve);
    m.Int("m_l50GPickupX", &r.m_l50GPickupX);
    m.Int("m_l50GTimeDial", &r.m_l50GTimeDial);
    m.Int("m_l50GDelay", &r.m_l50GDelay);
    m.Int("m_l150GCurve", &r.m_l150GCurve);
    m.Int("m_l150GPickupX", &r.m_l150GPickupX);
    m.Int("m_l150GTimeDelay", &r.m_l150GTimeDelay);
}

void BindAlarm(CVyrAlarm& r, CRecordMembers& m)
{
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_alAlarm", r.m_alAlarm, CVyrAlarm::kAlarms);
}

void BindCounter(CVyrCounter& r, CRecordMembers& m)
{
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_alCounter", r.m_alCounter, CVyrCounter::kCounters);
}

void BindConfig(CVyrConfig& r, CRecordMembers& m)
{
    m.Int("m_nRelayStatus", &r.m_nRelayStatus);
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Float("m_fFirmwareVersion", &r.m_fFirmwareVersion);
    m.Int("m_lWdg1PhaseCtRatio", &r.m_lWdg1PhaseCtRatio);
    m.Int("m_lWdg1NeutralCtRatio", &r.m_lWdg1NeutralCtRatio);
    m.Int("m_lWdg2PhaseCtRatio", &r.m_lWdg2PhaseCtRatio);
    m.Int("m_lWdg2GroundCtRatio", &r.m_lWdg2GroundCtRatio);
    m.Int("m_lPhaseCompWdg1Wdg2", &r.m_lPhaseCompWdg1Wdg2);
    m.Int("m_nWdg1CtConfig", &r.m_nWdg1CtConfig);
    m.Int("m_nWdg2CtConfig", &r.m_nWdg2CtConfig);
    m.Int("m_nPhaseRotation", &r.m_nPhaseRotation);
    m.Int("m_nAlt1Settings", &r.m_nAlt1Settings);
    m.Int("m_nAlt2Settings", &r.m_nAlt2Settings);
    m.Int("m_nTripFailureMode", &r.m_nTripFailureMode);
    m.Int("m_lTripFailureTime", &r.m_lTripFailureTime);
    m.Int("m_lTripFailureDropout", &r.m_lTripFailureDropout);
    m.UInt("m_dwModeSwitches", &r.m_dwModeSwitches);
    m.Int("m_nDemandTimeConstant", &r.m_nDemandTimeConstant);
    m.Text("m_szUnitName", r.m_szUnitName, CVyrConfig::kUnitNameSize);
    m.Int("m_lLcdContrast", &r.m_lLcdContrast);
    m.Int("m_nTransformerConnection", &r.m_nTransformerConnection);
    m.Text("m_szNewPassword", r.m_szNewPassword, CVyrConfig::kPasswordTextSize);
    m.Int("m_nPasswordChangeState", &r.m_nPasswordChangeState);
    m.Int("m_lVtRatio", &r.m_lVtRatio);
    m.Int("m_nVtConnection", &r.m_nVtConnection);
    m.Int("m_nMeterWinding", &r.m_nMeterWinding);
    m.Text("m_szTestPassword", r.m_szTestPassword, CVyrConfig::kPasswordTextSize);
    m.Int("m_nExtendedStatus", &r.m_nExtendedStatus);
    m.Int("m_lWdg3PhaseCtRatio", &r.m_lWdg3PhaseCtRatio);
    m.Int("m_lGroundCtRatio3W", &r.m_lGroundCtRatio3W);
    m.Int("m_lPhaseCompWdg1Wdg3", &r.m_lPhaseCompWdg1Wdg3);
}

void BindLoad(CVyrMeteringLoad& r, CRecordMembers& m)
{
    m.Int("m_nModeWord", &r.m_nModeWord);
    m.Table("m_aCurrent", &r.m_aCurrent[0].m_lMagnitude, CVyrMeteringLoad::kCurrents, 2);
    Floats(m, "m_afPhaseVoltage", r.m_afPhaseVoltage, CVyrMeteringLoad::kPhaseVoltages);
    m.Int("m_anPhaseVoltageAngle", r.m_anPhaseVoltageAngle, CVyrMeteringLoad::kPhaseVoltages);
    Floats(m, "m_afSequenceVoltage", r.m_afSequenceVoltage, CVyrMeteringLoad::kSequenceVoltages);
    m.Int("m_anSequenceVoltageAngle", r.m_anSequenceVoltageAngle, CVyrMeteringLoad::kSequenceVoltages);
    m.Int("m_alPower", r.m_alPower, CVyrMeteringLoad::kPowerValues);
    m.Float("m_fFrequency", &r.m_fFrequency);
    m.Int("m_bLeading", &r.m_bLeading);
    m.Float("m_fPowerFactor", &r.m_fPowerFactor);
    m.Int("m_nAverageStatus", &r.m_nAverageStatus);
    m.Int("m_lAverage", &r.m_lAverage);
}

void BindLoad3(CVyrMeteringLoad3& r, CRecordMembers& m)
{
    m.Int("m_nModeWord", &r.m_nModeWord);
    m.Int("m_alPhaseMagnitude", r.m_alPhaseMagnitude, CVyrMeteringLoad3::kPhaseCurrents);
    m.Int("m_anPhaseAngle", r.m_anPhaseAngle, CVyrMeteringLoad3::kPhaseCurrents);
    m.Int("m_alSequenceMagnitude", r.m_alSequenceMagnitude, CVyrMeteringLoad3::kSequenceCurrents);
    m.Int("m_anSequenceAngle", r.m_anSequenceAngle, CVyrMeteringLoad3::kSequenceCurrents);
    m.Int("m_lGroundMagnitude", &r.m_lGroundMagnitude);
    m.Int("m_nGroundAngle", &r.m_nGroundAngle);
}

void BindDemand(CVyrMeteringDemand& r, CRecordMembers& m)
{
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_nModeWord", &r.m_nModeWord);
    m.Int("m_alCurrentDemand", r.m_alCurrentDemand, CVyrMeteringDemand::kCurrents);
    m.Int("m_alPowerDemand", r.m_alPowerDemand, CVyrMeteringDemand::kPowers);
}

void Entries(CRecordMembers& m, const std::string& name, CVyrPeakData::CEntry* entries, size_t count)
{
    for (size_t e = 0; e < count; ++e)
    {
        const std::string entry = name + "[" + std::to_string(e) + "].";
        m.Int(entry + "m_lValue", &entries[e].m_lValue);
        m.Text(entry + "m_szDate", entries[e].m_szDate, CVyrPeakData::kDateSize);
        m.Text(entry + "m_szTime", entries[e].m_szTime, CVyrPeakData::kTimeSize);
    }
}

void BindPeaks(CVyrPeakData& r, CRecordMembers& m)
{
    r.Initialize();
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_nMaxModeWord", &r.m_nMaxModeWord);
    Entries(m, "m_aMaxCurrent", r.m_aMaxCurrent, CVyrPeakData::kCurrents);
    m.Int("m_nMinModeWord", &r.m_nMinModeWord);
    Entries(m, "m_aMinCurrent", r.m_aMinCurrent, CVyrPeakData::kCurrents);
    Entries(m, "m_aMaxPower", r.m_aMaxPower, CVyrPeakData::kPowers);
    Entries(m, "m_aMinPower", r.m_aMinPower, CVyrPeakData::kPowers);
}

void BindDiff(CVyrMeteringDiff& r, CRecordMembers& m)
{
    m.Text("m_szCatalog", r.m_szCatalog, CVyrMeteringDiff::kCatalogSize);
    m.Int("m_nModeWord", &r.m_nModeWord);
    Floats(m, "m_afOperate", r.m_afOperate, CVyrMeteringDiff::kPhases);
    for (int i = 0; i < CVyrMeteringDiff::kRestraints; ++i)
    {
        const std::string name = "m_aRestraint[" + std::to_string(i) + "].";
        m.Float(name + "m_fMagnitude", &r.m_aRestraint[i].m_fMagnitude);
        m.Int(name + "m_nAngle", &r.m_aRestraint[i].m_nAngle);
    }
    Floats(m, "m_aafHarmonic", r.m_aafHarmonic[0], CVyrMeteringDiff::kHarmonicKinds * CVyrMeteringDiff::kRestraints);
    Floats(m, "m_afTap", r.m_afTap, CVyrMeteringDiff::kTaps);
    m.Int("m_nRecordParameter", &r.m_nRecordParameter);
}

void BindDiff3(CVyrMeteringDiff3& r, CRecordMembers& m)
{
    m.Text("m_szCatalog", r.m_szCatalog, CVyrMeteringDiff3::kCatalogSize);
    m.Int("m_nModeWord", &r.m_nModeWord);
    Floats(m, "m_afOperate", r.m_afOperate, CVyrMeteringDiff3::kPhases);
    Floats(m, "m_afRestraintMagnitude", r.m_afRestraintMagnitude, CVyrMeteringDiff3::kRestraints);
    m.Int("m_anRestraintAngle", r.m_anRestraintAngle, CVyrMeteringDiff3::kRestraints);
    Floats(m, "m_afHarmonic", r.m_afHarmonic, CVyrMeteringDiff3::kHarmonics);
    Floats(m, "m_afTap", r.m_afTap, CVyrMeteringDiff3::kTaps);
}

void BindPgmInputs(CVyrPgmInputs& r, CRecordMembers& m)
{
    m.UInt("m_adwInputMask", r.m_adwInputMask, CVyrPgmInputs::kEntries);
    m.Int("m_anFunction", r.m_anFunction, CVyrPgmInputs::kEntries);
    m.UInt("m_adwSecondMask", r.m_adwSecondMask, CVyrPgmInputs::kEntries);
    m.UInt("m_dwLogicWord", &r.m_dwLogicWord);
    m.Text("m_aszInputName", r.m_aszInputName[0], CVyrPgmInputs::kNameSize, CVyrPgmInputs::kNames);
}

void BindPgmOutputs(CVyrPgmOutputs& r, CRecordMembers& m)
{
    m.Int("m_nTransferFlag", &r.m_nTransferFlag);
    m.UInt("m_adwOutputMask", r.m_adwOutputMask, CVyrPgmOutputs::kOutputs);
    m.UInt("m_dwEighthMask", &r.m_dwEighthMask);
    m.UInt("m_adwLogicWord", r.m_adwLogicWord, CVyrPgmOutputs::kOutputs);
    m.Int("m_anFunction", r.m_anFunction, CVyrPgmOutputs::kFunctions);
    m.Int("m_nStatusWord", &r.m_nStatusWord);
    m.Text("m_aszOutputName", r.m_aszOutputName[0], CVyrPgmOutputs::kNameSize, CVyrPgmOutputs::kNames);
    m.Int("m_alOutputTimer", r.m_alOutputTimer, CVyrPgmOutputs::kOutputs);
}

void BindOutputTimers(CVyrOutputTimers& r, CRecordMembers& m)
{
    m.Int("m_alTimer", r.m_alTimer, CVyrOutputTimers::kTimers);
}

void BindFli(CVyrFli& r, CRecordMembers& m)
{
    m.Int("m_anIndex", r.m_anIndex, CVyrFli::kSlots);
    m.Text("m_aszUserName", r.m_aszUserName[0], CVyrFli::kNameSize, CVyrFli::kSlots);
}

void BindInNames(CVyrInNames& r, CRecordMembers& m)
{
    m.Text("m_aszName", r.m_aszName[0], CVyrInNames::kNameSize, CVyrInNames::kNames);
}

void BindOutNames(CVyrOutNames& r, CRecordMembers& m)
{
    m.Text("m_aszName", r.m_aszName[0], CVyrOutNames::kNameSize, CVyrOutNames::kNames);
}

void BindUserLogicalIO(CUserLogicalIO& r, CRecordMembers& m)
{
    m.Int("m_nConfigWord", &r.m_nConfigWord);
    m.Text("m_aszUliName", r.m_aszUliName[0], CUserLogicalIO::kUliNameSize, CUserLogicalIO::kPairs);
    m.Text("m_aszUloName", r.m_aszUloName[0], CUserLogicalIO::kUloNameSize, CUserLogicalIO::kPairs);
}

void BindPhysicalIO(CVyrPgmPhysicalIO& r, CRecordMembers& m)
{
    m.Int("m_nKind", &r.m_nKind);
    m.UInt("m_dwPointMask", &r.m_dwPointMask);
    m.UInt("m_dwForcedMask", &r.m_dwForcedMask);
    m.UInt("m_dwEnergizedMask", &r.m_dwEnergizedMask);
    m.Text("m_achState", r.m_achState, CVyrPgmPhysicalIO::kPoints); // one character a point
}

void BindLogicalInputs(CVyrPgmLogInput& r, CRecordMembers& m)
{
    m.UInt("m_dwForcedMask", &r.m_dwForcedMask);
    m.UInt("m_dwEnergizedMask", &r.m_dwEnergizedMask);
    m.Int("m_anForcedMarker", r.m_anForcedMarker, CVyrPgmLogInput::kInputs);
    m.Text("m_achState", r.m_achState, CVyrPgmLogInput::kInputs); // one character an input
}

void BindReset(CVyrEnergizeOutputContacts& r, CRecordMembers& m)
{
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_anSetMap", r.m_anSetMap, CVyrEnergizeOutputContacts::kMapBytes);
    m.Int("m_anSelectMap", r.m_anSelectMap, CVyrEnergizeOutputContacts::kMapBytes);
    m.Int("m_anThirdWinding", r.m_anThirdWinding, 2);
}

void BindLogIoStatus(CVyrPgmLogIO& r, CRecordMembers& m)
{
    m.Int("m_anOutputStatus", r.m_anOutputStatus, CVyrPgmLogIO::kStatusBytes);
    m.Int("m_anInputStatus", r.m_anInputStatus, CVyrPgmLogIO::kStatusBytes);
    m.Int("m_anOutputFlag", r.m_anOutputFlag, 8 * CVyrPgmLogIO::kStatusBytes);
    m.Int("m_anInputFlag", r.m_anInputFlag, 8 * CVyrPgmLogIO::kStatusBytes);
    m.Int("m_anOutputStatus3W", r.m_anOutputStatus3W, CVyrPgmLogIO::kStatusBytes3WOutputs);
    m.Int("m_anInputStatus3W", r.m_anInputStatus3W, CVyrPgmLogIO::kStatusBytes3WInputs);
    m.Int("m_anOutputFlag3W", r.m_anOutputFlag3W, 8 * CVyrPgmLogIO::kStatusBytes3WOutputs);
    m.Int("m_anInputFlag3W", r.m_anInputFlag3W, 8 * CVyrPgmLogIO::kStatusBytes3WInputs);
}

void BindUnrepCounts(CVyrUnrepCounts& r, CRecordMembers& m)
{
    m.Int("m_anCount", r.m_anCount, CVyrUnrepCounts::kCounts);
}

void BindOperation(CVyrOperationRecord& r, CRecordMembers& m)
{
    m.Int("m_nRequest", &r.m_nRequest);
    m.Int("m_nFirstRequest", &r.m_nFirstRequest);
    m.Int("m_nValidity", &r.m_nValidity);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    m.Int("m_nEventCode", &r.m_nEventCode);
    m.Int("m_nEventValue", &r.m_nEventValue);
    m.Int("m_nRecordNumber", &r.m_nRecordNumber);
}

void BindFault(CVyrFaultRecord& r, CRecordMembers& m)
{
    m.Int("m_nRequest", &r.m_nRequest);
    m.Int("m_nFirstRequest", &r.m_nFirstRequest);
    m.Int("m_nValidity", &r.m_nValidity);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    m.Float("m_fClearTime", &r.m_fClearTime);
    m.Float("m_fRelayTime", &r.m_fRelayTime);
    m.Int("m_nFaultElement", &r.m_nFaultElement);
    m.Int("m_nFlags", &r.m_nFlags);
    m.Int("m_nFaultNumber", &r.m_nFaultNumber);
    m.Int("m_anCtRatio", r.m_anCtRatio, CVyrFaultRecord::kCtRatios);
    m.Int("m_alCurrent", r.m_alCurrent, CVyrFaultRecord::kCurrents);
    m.Int("m_anAngle", r.m_anAngle, CVyrFaultRecord::kCurrents);
    m.Int("m_alSequence", r.m_alSequence, CVyrFaultRecord::kSequences);
    m.Int("m_anSequenceAngle", r.m_anSequenceAngle, CVyrFaultRecord::kSequences);
}

void BindFault3(CFaultRecord3& r, CRecordMembers& m)
{
    m.Int("m_nRequest", &r.m_nRequest);
    m.Int("m_nFirstRequest", &r.m_nFirstRequest);
    m.Int("m_nValidity", &r.m_nValidity);
    m.Int("m_anCtRatio", r.m_anCtRatio, CFaultRecord3::kCtRatios);
    m.Int("m_alCurrent", r.m_alCurrent, CFaultRecord3::kCurrents);
    m.Int("m_anAngle", r.m_anAngle, CFaultRecord3::kCurrents);
    m.Int("m_alSequence", r.m_alSequence, CFaultRecord3::kSequences);
    m.Int("m_anSequenceAngle", r.m_anSequenceAngle, CFaultRecord3::kSequences);
}

void BindRestraint(CRestraintRecord& r, CRecordMembers& m)
{
    using R = CRestraintRecord;
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_nRequest", &r.m_nRequest);
    m.Int("m_nFirstRequest", &r.m_nFirstRequest);
    m.Int("m_nValidity", &r.m_nValidity);
    m.Int("m_nFlags", &r.m_nFlags);
    m.Int("m_nRestraintNumber", &r.m_nRestraintNumber);
    m.Int("m_nStatusWord", &r.m_nStatusWord);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    Floats(m, "m_aafTap", r.m_aafTap[0], R::kWindings * R::kSets);
    Floats(m, "m_aafOperate", r.m_aafOperate[0], R::kPhases * R::kSets);
    Floats(m, "m_aafRestraint", r.m_aafRestraint[0], R::kRestraints * R::kSets);
    Floats(m, "m_aafHarmonic", r.m_aafHarmonic[0], R::kHarmonics * R::kSets);
    m.Table("m_aanRestraintAngle", r.m_aanRestraintAngle[0], R::kRestraints, R::kSets);
    m.Float("m_fDuration", &r.m_fDuration);
}

void BindDiffRecord(CDiffRecord& r, CRecordMembers& m)
{
    using D = CDiffRecord;
    r.Initialize();
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Int("m_nRequest", &r.m_nRequest);
    m.Int("m_nFirstRequest", &r.m_nFirstRequest);
    m.Int("m_nValidity", &r.m_nValidity);
    m.Int("m_nFlags", &r.m_nFlags);
    m.Int("m_nStatusWord", &r.m_nStatusWord);
    m.Int("m_nDiffNumber", &r.m_nDiffNumber);
    m.Int("m_nFaultElement", &r.m_nFaultElement);
    Time(m, r.m_anTime, r.m_szDate, r.m_szTime);
    m.Float("m_fClearTime", &r.m_fClearTime);
    Floats(m, "m_afTap", r.m_afTap, D::kWindings);
    Floats(m, "m_afOperate", r.m_afOperate, D::kPhases);
    Floats(m, "m_afRestraint", r.m_afRestraint, D::kRestraints);
    Floats(m, "m_afHarmonic", r.m_afHarmonic, D::kHarmonics);
    m.Int("m_anRestraintAngle", r.m_anRestraintAngle, D::kRestraints);
    m.Int("m_anCtRatio", r.m_anCtRatio, D::kCtRatios);
    m.Int("m_alLineCurrent", r.m_alLineCurrent, D::kLineCurrents);
    m.Int("m_anLineAngle", r.m_anLineAngle, D::kLineCurrents);
    m.Int("m_alSequence", r.m_alSequence, D::kSequences);
    m.Int("m_anSequenceAngle", r.m_anSequenceAngle, D::kSequences);
}

void BindWaveCapture(CVyrWaveCapture& r, CRecordMembers& m)
{
    m.Int("m_anTriggerSource", r.m_anTriggerSource, 3);
    m.Int("m_nModeWord", &r.m_nModeWord);
    m.Int("m_nRemainingRecords", &r.m_nRemainingRecords);
    m.Int("m_nCaptureStatus", &r.m_nCaptureStatus);
    m.Text("m_szRelayText", r.m_szRelayText, CVyrWaveCapture::kRelayTextSize);
    m.Int("m_lTriggerPosition", &r.m_lTriggerPosition);
    m.Int("m_anHeaderByte", r.m_anHeaderByte, CVyrWaveCapture::kRecords);
    m.Text("m_aszHeaderDate", r.m_aszHeaderDate[0], CVyrWaveCapture::kDateTextSize, CVyrWaveCapture::kRecords);
    m.Text("m_aszHeaderTime", r.m_aszHeaderTime[0], CVyrWaveCapture::kTimeTextSize, CVyrWaveCapture::kRecords);
    m.Int("m_anHeaderSizeCode", r.m_anHeaderSizeCode, CVyrWaveCapture::kRecords);
}

void BindDiffCurve(CVyrDiffCurve& r, CRecordMembers& m)
{
    m.Int("m_nCurveNumber", &r.m_nCurveNumber);
    m.Int("m_alParameter", r.m_alParameter, CVyrDiffCurve::kParameters);
    m.Table("m_aanPoint", r.m_aanPoint[0], CVyrDiffCurve::kParts, CVyrDiffCurve::kPointsPerPart);
}

void BindVyrLoadProfile(vyr::CLoadProfile& r, CRecordMembers& m)
{
    m.Int("m_nHeaderChoice", &r.m_nHeaderChoice);
    m.Text("m_szUnitName", r.m_szUnitName, vyr::CLoadProfile::kUnitNameSize);
    m.Text("m_szStartText", r.m_szStartText, vyr::CLoadProfile::kTimeTextSize);
    m.Int("m_alScale", r.m_alScale, vyr::CLoadProfile::kColumns);
    m.Text("m_aszLineTime", r.m_aszLineTime[0], vyr::CLoadProfile::kTimeTextSize, vyr::CLoadProfile::kLines);
    m.Table("m_aalValue", r.m_aalValue[0], vyr::CLoadProfile::kLines, vyr::CLoadProfile::kColumns);
    m.Int("m_nValueByteCount", &r.m_nValueByteCount);
}

// An export that takes a record and an int flag given as a value of its own.
template <class TRecord, void (*Bind)(TRecord&, CRecordMembers&)>
int CallWithFlag(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error,
                 const char* flagName)
{
    auto record = std::make_unique<TRecord>();
    CRecordMembers members;
    Bind(*record, members);
    int32_t flag = 0;
    members.Int(flagName, &flag);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    if (options.m_bPassword)
    {
        error = options.m_strCommand + " takes no password";
        return CCallCommand::kCannotCall;
    }
    const int result = reinterpret_cast<int (*)(TRecord*, int)>(address)(record.get(), flag);
    members.Print(out);
    return result;
}

bool IsVyrLibrary(const CCallOptions& options)
{
    return options.m_strLibrary == kVyrLibrary;
}
} // namespace

#define QUOREL_VYR_CALL(function, record, bind)                                                                        \
    int function(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)                  \
    {                                                                                                                  \
        return CallWithRecord<record, bind>(address, options, out, error);                                             \
    }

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
    return CallWithFlag<CVyrPgmLogIO, BindLogIoStatus>(address, options, out, error, "extension");
}

int CallVyrWcapStartStop(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    CRecordMembers members;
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
    auto record = std::make_unique<CVyrWcapDataRecd>();
    CRecordMembers members;
    members.Int("m_anHeaderSizeCode", headers->m_anHeaderSizeCode, CVyrWaveCapture::kRecords);
    members.Int("m_nRecordNumber", &record->m_nRecordNumber);
    members.Int("m_nBlockCount", &record->m_nBlockCount);
    members.Table("m_anSample", record->m_anSample, CVyrWcapDataRecd::kMaxBlocks, CVyrWcapDataRecd::kSamplesPerBlock);
    members.Table("m_aanStatus", record->m_aanStatus[0], CVyrWcapDataRecd::kStatusArrays, CVyrWcapDataRecd::kMaxBlocks);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    const int result =
        reinterpret_cast<int (*)(CVyrWaveCapture*, CVyrWcapDataRecd*)>(address)(headers.get(), record.get());
    members.Print(out);
    return result;
}

int CallUserLogicalIOOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    if (IsVyrLibrary(options))
        return CallWithRecord<CUserLogicalIO, BindUserLogicalIO>(address, options, out, error);
    return CallUserLogicalIO(address, options, out, error);
}

int CallLoadProfileOfLibrary(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    if (IsVyrLibrary(options))
        return CallWithRecord<vyr::CLoadProfile, BindVyrLoadProfile>(address, options, out, error);
    return CallLoadProfile(address, options, out, error);
}
