/*
 * Builds, ranges and stores the relay configuration record. Initialize fills in the values and the
 * texts the dialogs choose from, and SetIndex derives the range rows from the relay type, firmware
 * and catalog. Neither rows nor choice texts are stored, so SetIndex has to run again whenever one
 * of those inputs changes. Serialize writes and reads a layout without field marks, in which two
 * optional groups depend on the file version and the firmware, so both directions must make the
 * same decisions in the same order.
 */
#include "Config.h"

#include "FirmwareRules.h"
#include "LoadAllOrNothing.h"
#include "RecordContext.h"
#include "RecordValues.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CConfig, CObject, 0)

namespace
{
// The order is that of EConfig, which also indexes the stored array, so a new value in the middle
// would shift the meaning of those after it. The mode bits 0xB0 are 0x80 + 0x20 + 0x10; each clear
// bit selects the first text of its choice.
constexpr int32_t kConfigDefaults[CConfig::kConfigValues] = {
    100,  // phase CT ratio
    100,  // neutral CT ratio
    100,  // VT ratio
    1,    // VT connection "120 Wye  "
    1,    // positive sequence reactance
    1,    // positive sequence resistance
    1,    // zero sequence reactance
    1,    // zero sequence resistance
    1,    // line length
    18,   // trip failure time
    18,   // close failure time
    0,    // phase rotation
    0xB0, // mode bits: local and remote edit enabled, LCD light on
    1,    // alternate 1 enable
    1,    // alternate 2 enable
    1,    // demand interval 15 minutes
    100,  // sensitive earth CT ratio
};
// By EExtended: 2 for both barrel shifters, 0 for the select values of C1 to C6, then 1 for their
// six operation values.
constexpr int32_t kExtendedDefaults[CConfig::kExtendedValues] = {2, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};

// Range rows.
constexpr int32_t kRowRatioSpecial = 83;
constexpr int32_t kRowRatioKzr6100 = 63;
constexpr int32_t kRowRatio = 53;
constexpr int32_t kRowImpedance = 4;
constexpr int32_t kRowLineLength = 5;
constexpr int32_t kRowFailureTime = 6;
constexpr int32_t kRowCloseFailureTime = 95;
constexpr int32_t kRowCloseFailureTimeOld = 7;
constexpr int32_t kRowLcdContrast = 8;

// N is deduced from both arguments, so a list with more or fewer texts than the member holds does
// not compile.
template <size_t N> void SetTexts(std::string (&target)[N], const std::string (&texts)[N])
{
    std::copy(std::begin(texts), std::end(texts), target);
}

// Shared by Initialize and SetIndex so that the texts follow a change of range table without
// resetting the settings.
void SetPhaseRotationTexts(CConfig& config, bool iecTable)
{
    config.m_astrPhaseRotation[0] = iecTable ? "123" : "ABC  ";
    config.m_astrPhaseRotation[1] = iecTable ? "132" : "ACB  ";
}

} // namespace

void CConfig::Initialize(const IRecordContext& context)
{
    std::copy(std::begin(kConfigDefaults), std::end(kConfigDefaults), m_alConfig);
    SetFixedText(m_szUnitName, "KZR6100");
    m_nVbusRatio = 100;
    m_nSlowTripTime = kDefaultSlowTripTime;
    m_nLcdContrast = 32;
    m_nConfigFlag = 1;
    m_nOciButtons = 0;
    m_nBreakerButton = 0;
    SetFixedText(m_szPassword1, "****");
    m_bChangeTestPassword = 0;
    SetFixedText(m_szPassword2, "****");
    m_bSendNewPassword = 0;
    m_bModeBitsHigh = 0;
    std::copy(std::begin(kExtendedDefaults), std::end(kExtendedDefaults), m_alExtended);

    const std::string strDisable = LoadString(IDS_CONFIG_DISABLE);
    const std::string strEnable = LoadString(IDS_CONFIG_ENABLE);
    SetTexts(m_astrVtConnection,
             {"69 Wye ", "120 Wye  ", "120 Delta  ", "208 Delta  ", "69 Wye 3V0 I", "120 Wye 3V0 I"});
    SetPhaseRotationTexts(*this, context.IsIecRangeTable());
    SetTexts(m_astrProtectionMode, {"Fund.  ", "RMS  "});
    SetTexts(m_astrResetMode, {"Instant  ", "Delayed  "});
    SetTexts(m_astrZoneSequence, {strDisable, strEnable});
    SetTexts(m_astrTargetDisplay, {"Last  ", "All  "});
    SetTexts(m_astrEdit, {strDisable, strEnable});
    SetTexts(m_astrBreakerButton, {strDisable, strEnable, LoadString(IDS_LEDS_ONLY)});
    SetTexts(m_astrEnable, {strDisable, strEnable});
    SetTexts(m_astrMeterMode, {"KWHr  ", "MWHr  "});
    SetTexts(m_astrLcdLight, {"Time Out  ", "On  "});
    SetTexts(m_astrMultiDeviceTrip, {strDisable, strEnable});
    SetTexts(m_astrColdLoadTimer, {"Seconds  ", "Minutes  "});
    SetTexts(m_astr79VTimerMode, {"Seconds  ", "Minutes  "});
    SetTexts(m_astrVoltageDisplay, {"Line-Neutral  ", "Line-Line  "});
    SetTexts(m_astrAlternateEnable, {strDisable, strEnable});
    SetTexts(m_astrEnable2, {strDisable, strEnable});
    SetTexts(m_astrDemandMinutes, {" 5 ", "15 ", "30 ", "60 "});
    SetTexts(m_astrNoYes, {"No  ", "Yes  "});
    SetTexts(m_astrChangeTestPassword, {"No  ", "Yes  "});
    SetTexts(m_astrVcnInvert, {"Normal  ", "Inverting"});
    SetTexts(m_astrBarrelChoice, {" Disable ", "2 ", "3 ", "4 ", ""});
    SetTexts(m_astrFrontPanelSelect, {strDisable, strEnable});
    SetTexts(m_astrFrontPanelOperation, {LoadString(IDS_MOMENTARY), LoadString(IDS_MAINTAINED)});
}

void CConfig::SetIndex(const IRecordContext& context)
{
    const bool special = context.IsSpecialFirmware();
    const char catalog4 = context.GetCatalogChar(4);
    // The special firmware test comes first and wins over the relay type. Special firmware with
    // catalog character '5' gives row 83 even for type 1; with '3', type 1 gives row 63 and other
    // types row 53.
    int32_t ratioRow = kRowRatio;
    if (special && (catalog4 == '4' || catalog4 == '5' || catalog4 == '6'))
        ratioRow = kRowRatioSpecial;
    else if (context.GetRelayType() == 1)
        ratioRow = kRowRatioKzr6100;

    // Entries are numbered by EIndex, not EConfig, as only values with a numeric range have one:
    // line length is entry 7 here but element 8 of m_alConfig.
    int32_t* row = m_index.m_anRow;
    row[kIndexPhaseCtRatio] = ratioRow;
    row[kIndexNeutralCtRatio] = ratioRow;
    row[kIndexVtRatio] = ratioRow;
    row[kIndexSensitiveEarthCtRatio] = ratioRow;
    row[kIndexVbusRatio] = ratioRow;
    row[kIndexPositiveReactance] = kRowImpedance;
    row[kIndexPositiveResistance] = kRowImpedance;
    row[kIndexZeroReactance] = kRowImpedance;
    row[kIndexZeroResistance] = kRowImpedance;
    row[kIndexLineLength] = kRowLineLength;
    row[kIndexTripFailureTime] = kRowFailureTime;
    row[kIndexCloseFailureTime] =
        HasCloseFailureRange(context.GetFirmwareVersion(), special) ? kRowCloseFailureTime : kRowCloseFailureTimeOld;
    row[kIndexLcdContrast] = kRowLcdContrast;
    row[kIndexSlowTripTime] = kRowFailureTime;
    SetPhaseRotationTexts(*this, context.IsIecRangeTable());
}

void CConfig::Serialize(CArchive& ar)
{
    const IRecordContext& context = RecordContextOf(ar);
    // One test serves both directions, because the button pair sits in the middle of the stream
    // and a different answer would shift everything read after it.
    const bool hasButtons = context.GetFileVersion() >= 5;
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alConfig);
        ar.WriteFixedText(m_szUnitName);
        ar << m_nVbusRatio << m_nSlowTripTime << m_nLcdContrast << m_nConfigFlag << m_strConfigText;
        ar.WriteFixedText(m_szPassword1);
        ar << m_bModeBitsHigh;
        if (hasButtons)
            ar << m_nOciButtons << m_nBreakerButton;
        // The copy is refreshed just before it is written, so it matches the fixed text above.
        // strnlen stops at 18 bytes, which keeps the read inside the array when a name fills it
        // with no terminating zero.
        m_strUnitNameCopy.assign(m_szUnitName, strnlen(m_szUnitName, kUnitNameSize));
        ar << m_strUnitNameCopy;
        if (ConfigHasExtendedValues(context.GetFirmwareVersion()))
            StoreValues(ar, m_alExtended);
        return;
    }

    auto load = [&](CConfig& loaded)
    {
        ReadValues(ar, loaded.m_alConfig);
        ar.ReadFixedText(loaded.m_szUnitName);
        ar >> loaded.m_nVbusRatio >> loaded.m_nSlowTripTime >> loaded.m_nLcdContrast >> loaded.m_nConfigFlag >>
            loaded.m_strConfigText;
        ar.ReadFixedText(loaded.m_szPassword1);
        ar >> loaded.m_bModeBitsHigh;
        if (hasButtons)
            ar >> loaded.m_nOciButtons >> loaded.m_nBreakerButton;
        ar >> loaded.m_strUnitNameCopy;
        // This group is the last in the stream, so leaving it out moves no other value. Without
        // it, m_alExtended in the loaded record keeps what it held before the read.
        if (ConfigHasExtendedValues(context.GetLoadFirmwareVersion()))
            ReadValues(ar, loaded.m_alExtended);
        if (loaded.m_nSlowTripTime == 0)
            loaded.m_nSlowTripTime = kDefaultSlowTripTime;
    };
    LoadAllOrNothing(*this, load);
}
