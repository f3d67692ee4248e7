/*
 * Makes the settings, configuration, alarm, counter and curve exports callable with members given
 * by name. For each record a Bind function registers the members with a CRecordMembers, and the
 * matching Call function passes the record type and that binder to CallWithRecord as template
 * arguments, together with the export's address, the options, the printer and the error text. The
 * int that comes back is returned unchanged. The calls keep no state of their own between them.
 */
#include "SettingsCalls.h"

#include "RecordCall.h"

#include "quorel/records/Alarm.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "quorel/records/CurveData.h"
#include "quorel/records/Settings.h"

namespace
{
// A member can be set or printed by name only if it has a line here, so a field added to CSettings
// stays out of reach until it is bound.
void BindSettings(CSettings& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_nGroupId);
    RECORD_MEMBER(r, m_szCatalog);
    RECORD_MEMBER(r, m_nRelayType);
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_bIecTable);
    RECORD_MEMBER(r, m_bSpecialFirmware);
    RECORD_MEMBER(r, m_nReplyHeader);
    RECORD_MEMBER(r, m_alValue);
}

void BindConfig(CConfig& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_fFirmware);
    RECORD_MEMBER(r, m_nReplyHeader);
    RECORD_MEMBER(r, m_alConfig);
    RECORD_MEMBER(r, m_szUnitName);
    RECORD_MEMBER(r, m_nVbusRatio);
    RECORD_MEMBER(r, m_nSlowTripTime);
    RECORD_MEMBER(r, m_nLcdContrast);
    RECORD_MEMBER(r, m_nOciButtons);
    RECORD_MEMBER(r, m_nBreakerButton);
    RECORD_MEMBER(r, m_szPassword1);
    RECORD_MEMBER(r, m_szPassword2);
    RECORD_MEMBER(r, m_bSendNewPassword);
    RECORD_MEMBER(r, m_bModeBitsHigh);
    RECORD_MEMBER(r, m_alExtended);
}

void BindAlarm(CAlarm& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alAlarm);
}

void BindCounter(CCounter& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_alCounter);
}

void BindCurveData(CCurveData& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_CurveNumber);
    RECORD_MEMBER(r, m_CurveHeader);
    RECORD_MEMBER(r, m_CurveWord);
    RECORD_MEMBER(r, m_CurveLongA);
    RECORD_MEMBER(r, m_CurveLongB);
    RECORD_MEMBER(r, m_CurveBytes);
}
} // namespace

// The address has no type, so it must belong to an export that works on a CSettings; another
// export would be handed a record of the wrong layout.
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
