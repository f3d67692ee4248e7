/*
 * Connects the exports to the shared transfer functions: each one gives OnLink the caller's record
 * and a lambda that passes the link and the record's own members to a single transfer. Settings
 * groups and the configuration are first repackaged by an adapter, while alarms and counters hand
 * over their arrays directly. Only the writes pass the record's password text on. Nothing is kept
 * here between calls.
 */
#include "SettingsExports.h"

#include "protocol/common/ConfigTransfers.h"
#include "protocol/common/ExportCall.h"
#include "protocol/common/SettingsTransfers.h"

#include "quorel/records/Alarm.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "quorel/records/Settings.h"

#include <cstring>

namespace
{
// The records' members and the transfers' plain values are one layout.
static_assert(CSettings::kValues == kSettingsValues);
static_assert(CAlarm::kAlarms == kAlarmValues && CCounter::kCounters == kCounterValues);
static_assert(CConfig::kConfigValues == kConfigValueCount && CConfig::kExtendedValues == kConfigExtendedValues &&
              CConfig::kUnitNameSize == kConfigUnitNameSize && CConfig::kTestPasswordSize == kConfigTestPasswordSize);
static_assert(CConfig::kModeBitsLimit == kConfigModeBitsLimit);

CSettingsGroupFacts FactsOf(const CSettings& r)
{
    CSettingsGroupFacts facts;
    facts.m_nGroupId = r.m_nGroupId;
    // A catalog that fills its array has no terminator, so the search stops at the array's size;
    // sizeof gives that size only while m_szCatalog is an array, not a pointer.
    facts.m_strCatalog = std::string_view(r.m_szCatalog, strnlen(r.m_szCatalog, sizeof r.m_szCatalog));
    facts.m_nRelayType = r.m_nRelayType;
    facts.m_fFirmware = r.m_fFirmware;
    facts.m_bIecTable = r.m_bIecTable != 0;
    facts.m_bSpecialFirmware = r.m_bSpecialFirmware != 0;
    return facts;
}

CConfigValues ValuesOf(CConfig& r)
{
    // Members are matched by position, so this order must follow CConfigValues; swapping two of
    // the same type, such as the two passwords, would still compile. GetConfig discards this
    // object after the call, so what is read reaches the record only through members that refer
    // back to it.
    return {r.m_nReplyHeader,     r.m_alConfig,      r.m_szUnitName,     r.m_nVbusRatio,  r.m_nSlowTripTime,
            r.m_nLcdContrast,     r.m_nOciButtons,   r.m_nBreakerButton, r.m_szPassword1, r.m_szPassword2,
            r.m_bSendNewPassword, r.m_bModeBitsHigh, r.m_fFirmware,      r.m_alExtended};
}
} // namespace

int GetSettings(CSettings* record)
{
    // The facts are taken before any reply arrives, so the caller must have set the group,
    // firmware, catalog and flags beforehand.
    return OnLink(record, [](CMessObj& link, CSettings& r)
                  { return ReadSettingsGroup(link, FactsOf(r), r.m_alValue, r.m_nReplyHeader); });
}

int SendSettings(CSettings* record)
{
    return OnLink(record, [](CMessObj& link, CSettings& r)
                  { return WriteSettingsGroup(link, FactsOf(r), r.m_strPassword, r.m_alValue); });
}

int GetConfig(CConfig* record)
{
    return OnLink(record, [](CMessObj& link, CConfig& r) { return ReadConfig(link, ValuesOf(r)); });
}

int SendConfig(CConfig* record)
{
    return OnLink(record, [](CMessObj& link, CConfig& r) { return WriteConfig(link, r.m_strPassword, ValuesOf(r)); });
}

int GetAlarm(CAlarm* record)
{
    return OnLink(record, [](CMessObj& link, CAlarm& r) { return ReadAlarms(link, r.m_alAlarm); });
}

int SendAlarm(CAlarm* record)
{
    return OnLink(record, [](CMessObj& link, CAlarm& r) { return WriteAlarms(link, r.m_strPassword, r.m_alAlarm); });
}

int GetCount(CCounter* record)
{
    return OnLink(record, [](CMessObj& link, CCounter& r) { return ReadCounters(link, r.m_alCounter); });
}

int SendCount(CCounter* record)
{
    return OnLink(record,
                  [](CMessObj& link, CCounter& r) { return WriteCounters(link, r.m_strPassword, r.m_alCounter); });
}
