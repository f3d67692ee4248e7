#include "SettingsCalls.h"

#include "RecordCall.h"

#include "quorel/records/Alarm.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "quorel/records/CurveData.h"
#include "quorel/records/Settings.h"

namespace
{
void BindSettings(CSettings& r, CRecordMembers& m)
{
    m.Int("m_nGroupId", &r.m_nGroupId);
    m.Text("m_szCatalog", r.m_szCatalog, CSettings::kCatalogSize);
    m.Int("m_nRelayType", &r.m_nRelayType);
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_bIecTable", &r.m_bIecTable);
    m.Int("m_bSpecialFirmware", &r.m_bSpecialFirmware);
    m.Int("m_nReplyHeader", &r.m_nReplyHeader);
    m.Int("m_alValue", r.m_alValue, CSettings::kValues);
}

void BindConfig(CConfig& r, CRecordMembers& m)
{
    m.Float("m_fFirmware", &r.m_fFirmware);
    m.Int("m_nReplyHeader", &r.m_nReplyHeader);
    m.Int("m_alConfig", r.m_alConfig, CConfig::kConfigValues);
    m.Text("m_szUnitName", r.m_szUnitName, CConfig::kUnitNameSize);
    m.Int("m_nVbusRatio", &r.m_nVbusRatio);
    m.Int("m_nSlowTripTime", &r.m_nSlowTripTime);
    m.Int("m_nLcdContrast", &r.m_nLcdContrast);
    m.Int("m_nOciButtons", &r.m_nOciButtons);
    m.Int("m_nBreakerButton", &r.m_nBreakerButton);
    m.Text("m_szPassword1", r.m_szPassword1, CConfig::kTestPasswordSize);
    m.Text("m_szPassword2", r.m_szPassword2, CConfig::kTestPasswordSize);
    m.Int("m_bSendNewPassword", &r.m_bSendNewPassword);
    m.Int("m_bModeBitsHigh", &r.m_bModeBitsHigh);
    m.Int("m_alExtended", r.m_alExtended, CConfig::kExtendedValues);
}

void BindAlarm(CAlarm& r, CRecordMembers& m)
{
    m.Int("m_alAlarm", r.m_alAlarm, CAlarm::kAlarms);
}

void BindCounter(CCounter& r, CRecordMembers& m)
{
    m.Int("m_alCounter", r.m_alCounter, CCounter::kCounters);
}

void BindCurveData(CCurveData& r, CRecordMembers& m)
{
    m.Int("m_CurveNumber", &r.m_CurveNumber);
    m.Int("m_CurveHeader", r.m_CurveHeader, CCurveData::kHeaderValues);
    m.Int("m_CurveWord", r.m_CurveWord, CCurveData::kPoints);
    m.Int("m_CurveLongA", r.m_CurveLongA, CCurveData::kPoints);
    m.Int("m_CurveLongB", r.m_CurveLongB, CCurveData::kPoints);
    m.Int("m_CurveBytes", r.m_CurveBytes, CCurveData::kTailValues);
}
} // namespace

int CallSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CSettings, &BindSettings>(address, options, out, error);
}

int CallConfig(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CConfig, &BindConfig>(address, options, out, error);
}

int CallAlarm(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CAlarm, &BindAlarm>(address, options, out, error);
}

int CallCounter(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CCounter, &BindCounter>(address, options, out, error);
}

int CallCurveData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CCurveData, &BindCurveData>(address, options, out, error);
}
