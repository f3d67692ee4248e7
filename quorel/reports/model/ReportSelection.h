#pragma once

#include <set>

// The check boxes of the settings sheet's first page ("Settings") that choose the sections of a settings report,
// by their control ids.
enum ESettingsReportTick : int
{
    kTickAlarm = 1082,
    kTickUserDefinableRegisters = 1083,
    kTickBreakerFail = 1084,
    kTickFliIndexNames = 1085,
    kTickAlternate1 = 1086,
    kTickAlternate2 = 1087,
    kTickUliUloConfiguration = 1088,
    kTickUloNames = 1089,
    kTickGlobalRegisterMapping = 1090,
    kTickCommunications = 1091,
    kTickWaveformCapture = 1092,
    kTickMasterTripOutput = 1093,
    kTickCounters = 1095,
    kTickMiscellaneous = 1096,
    kTickPrimary = 1097,
    kTickConfiguration = 1098,
    kTickProgrammableIo = 1099,
    kTickPqm = 3756,
    kTickUcaCommunications = 3914,
    kTickDnpParameters = 3933,
};

// The pages of the settings sheet, as the settings report tells them apart.
enum class ESettingsReportPage : int
{
    kSettings, // the first page, whose ticks choose the sections
    kPrimary,
    kAlternate1,
    kAlternate2,
    kConfiguration,
    kUserDefinableRegisters,
    kCounters,
    kAlarmThresholds,
    kBreakerFail,
    kCommunications,
    kMasterTripOutput,
    kUliUloConfiguration,
    kUloNames,
    kFliIndexNames,
    kWaveformCapture,
    kDigitalFaultRecorder,
    kGlobalRegisterMapping,
    kMiscellaneous,
    kProgrammableIo,
    kUcaCommunications,
    kDnpParameters,
    kPowerQuality,
};

// What a settings report holds, as the settings sheet's Print and Save File hand it over: the active page and,
// for the first page, the boxes ticked on it. The report reads nothing else of the sheet.
struct CReportSelection
{
    ESettingsReportPage m_eActivePage = ESettingsReportPage::kSettings;
    std::set<int> m_ticks; // ESettingsReportTick of the ticked boxes; other ids are ignored

    CReportSelection& Tick(int nCheckBox)
    {
        m_ticks.insert(nCheckBox);
        return *this;
    }
    bool IsTicked(int nCheckBox) const { return m_ticks.count(nCheckBox) != 0; }
};
