// The settings report's sections of the configuration, the miscellaneous settings, the global register mapping
// and the master trip output. The choice texts, catalog rules and bits are the settings pages' own.
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/common/UlioPairs.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "quorel/settings/model/ConfigRules.h"
#include "quorel/settings/model/MasterTripMask.h"
#include "quorel/settings/model/OciFrontPanelRules.h"
#include "quorel/shell/QuorelDoc.h"

namespace
{
// A configuration value formatted with its own range row.
struct CConfigValueLine
{
    EReportString m_eLabel;
    int m_nValue; // element of m_alConfig
    int m_nRow;   // entry of the range index
};

// Row order is print order, straight after the VT connection line. The element of m_alConfig and
// the entry of the range index are two separate numberings, so each row must pair the two
// constants of the same quantity. A mismatched pair still compiles, but shows the value through
// another quantity's range row.
constexpr CConfigValueLine kConfigLinesAfterVt[] = {
    {IDS_RPT_POSITIVE_RESISTANCE, CConfig::kPositiveResistance, CConfig::kIndexPositiveResistance},
    {IDS_RPT_POSITIVE_REACTANCE, CConfig::kPositiveReactance, CConfig::kIndexPositiveReactance},
    {IDS_RPT_ZERO_RESISTANCE, CConfig::kZeroResistance, CConfig::kIndexZeroResistance},
    {IDS_RPT_ZERO_REACTANCE, CConfig::kZeroReactance, CConfig::kIndexZeroReactance},
    {IDS_RPT_LINE_LENGTH, CConfig::kLineLength, CConfig::kIndexLineLength},
    {IDS_RPT_TRIP_FAILURE_TIME, CConfig::kTripFailureTime, CConfig::kIndexTripFailureTime},
};

// A choice line: the label and the page's choice field (ConfigRules) whose text it shows.
struct CConfigChoiceLine
{
    EReportString m_eLabel;
    int m_nField;
};

// This number and the ones in the two tables below are keys for ConfigRules::FindChoiceField. A
// key it does not find prints ConfigRules::kNoChoice as the value instead of stopping the report.
constexpr int kConfigPhaseRotationField = 1361;
// From this firmware the relay reports its bus or V0 ratio without the voltage-input option.
constexpr float kConfigFirmwareBusVoltage = 4.1f;
// The choice lines are split over two tables because the reset mode line, which depends on the
// relay, is printed between them.
constexpr CConfigChoiceLine kConfigModeLines[] = {
    {IDS_RPT_PROTECTION_MODE, 1362},
};
constexpr CConfigChoiceLine kConfigLinesAfterReset[] = {
    {IDS_RPT_ALT1_ENABLE, 1365},       {IDS_RPT_ALT2_ENABLE, 1366},
    {IDS_RPT_MULTI_DEVICE_TRIP, 1367}, {IDS_RPT_COLD_LOAD_TIMER, 1368},
    {IDS_RPT_79V_TIMER_MODE, 1369},    {IDS_RPT_VOLTAGE_DISPLAY, 1370},
    {IDS_RPT_ZONE_SEQUENCE, 1371},     {IDS_RPT_TARGET_DISPLAY, 1372},
    {IDS_RPT_LOCAL_EDIT, 1373},        {IDS_RPT_REMOTE_EDIT, ConfigRules::kRemoteEdit},
    {IDS_RPT_METER_MODE, 1374},        {IDS_RPT_LCD_LIGHT, ConfigRules::kLcdLight},
};

// One element of the master trip output: its line, its bit of the mask (the page's box) and when it is written.
enum class EMasterTripWhen
{
    kAlways,
    kKzr6100,      // relay types 1 to 5
    kRetrip,       // relay types 1 to 5 with the special firmware
    kNegativeSeqA, // relay types 2 to 5 from 5.2, special firmware excepted
};
// The condition decides just whether the line appears. The Enabled or Disabled state comes from
// the trip mask alone.
struct CMasterTripLine
{
    EReportString m_eLabel;
    int m_nBox; // index into MasterTripMask::kBoxes
    EMasterTripWhen m_eWhen;
};
// Row order is print order. The number in each row is a subscript into MasterTripMask::kBoxes,
// used without a range check, and not a bit number: the 67P row with 9 tests kBoxes[9].m_dwBit,
// whichever bit that is. If the boxes are reordered, these numbers have to follow.
constexpr CMasterTripLine kMasterTripLines[] = {
    {IDS_RPT_MT_51P, 0, EMasterTripWhen::kAlways},        {IDS_RPT_MT_50P1, 1, EMasterTripWhen::kAlways},
    {IDS_RPT_MT_50P2, 2, EMasterTripWhen::kAlways},       {IDS_RPT_MT_50P3, 3, EMasterTripWhen::kAlways},
    {IDS_RPT_MT_51N, 4, EMasterTripWhen::kAlways},        {IDS_RPT_MT_50N1, 5, EMasterTripWhen::kAlways},
    {IDS_RPT_MT_50N2, 6, EMasterTripWhen::kAlways},       {IDS_RPT_MT_50N3, 7, EMasterTripWhen::kAlways},
    {IDS_RPT_MT_46, 8, EMasterTripWhen::kAlways},         {IDS_RPT_MT_67P, 9, EMasterTripWhen::kKzr6100},
    {IDS_RPT_MT_67N, 10, EMasterTripWhen::kKzr6100},      {IDS_RPT_MT_RETRIP, 11, EMasterTripWhen::kRetrip},
    {IDS_RPT_MT_46A, 12, EMasterTripWhen::kNegativeSeqA},
};
} // namespace

// Writes one line per setting in a fixed order. Each value becomes text in one of three ways:
// through its range row, through its range row with a Disable text for values outside it, or
// through a choice list. Relay type, firmware and options from FactsOf only leave lines out; they
// never return early, so BeginSection and EndSection stay paired.
void CSettingsReport::AddConfiguration()
{
    // The page's rules read a working copy; the document's record stays as it is.
    CConfig config = m_doc.m_config;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    const ConfigRules::CConfigFacts facts = ConfigRules::FactsOf(m_doc);
    const int nType = facts.m_nRelayType;
    const float fFirmware = facts.m_fFirmware;
    const bool bSpecial = facts.m_bSpecialFirmware;
    // The lookup takes two steps: nRow is an entry of the configuration's index, and m_anRow at
    // that entry names the row of the document's range table. Passing a table row number here
    // directly would pick the wrong format.
    auto formatted = [&](int32_t lValue, int nRow)
    { return table.FormatSettingValue(lValue, config.m_index.m_anRow[nRow]); };
    // Both limits count as inside. With a row running from 10 to 600, for example, 10 and 600 are
    // formatted as numbers, while 9 and 601 read as the Disable text.
    auto guarded = [&](int32_t lValue, int nRow)
    {
        const CSettingRange range = table.GetSettingRange(config.m_index.m_anRow[nRow]);
        return lValue < range.m_lMin || lValue > range.m_lMax ? LoadString(IDS_RPT_DISABLE) : formatted(lValue, nRow);
    };
    // The text is taken from the working copy by the field's own rule, so the report shows the
    // same wording as the rules give for that field. The null test covers a number that has no
    // choice field.
    auto choice = [&](int nField)
    {
        const ConfigRules::CChoiceField* pField = ConfigRules::FindChoiceField(nField);
        return pField ? ConfigRules::ChoiceText(config, *pField) : std::string(ConfigRules::kNoChoice);
    };

    BeginSection(kSectionConfiguration);
    m_pCurrentPage->AddSettingLine(formatted(config.m_alConfig[CConfig::kPhaseCtRatio], CConfig::kIndexPhaseCtRatio),
                                   IDS_RPT_PHASE_CT_RATIO);
    // This relies on the numeric order of the relay type constants: types below kKzr4300X get the
    // neutral CT ratio. The number given to a new type therefore decides whether it has this line.
    if (nType < kKzr4300X)
        m_pCurrentPage->AddSettingLine(
            formatted(config.m_alConfig[CConfig::kNeutralCtRatio], CConfig::kIndexNeutralCtRatio),
            IDS_RPT_NEUTRAL_CT_RATIO);
    m_pCurrentPage->AddSettingLine(formatted(config.m_alConfig[CConfig::kVtRatio], CConfig::kIndexVtRatio),
                                   IDS_RPT_VT_RATIO);
    m_pCurrentPage->AddSettingLine(choice(ConfigRules::kVtConnection), IDS_RPT_VT_CONNECTION);
    for (const CConfigValueLine& line : kConfigLinesAfterVt)
        m_pCurrentPage->AddSettingLine(formatted(config.m_alConfig[line.m_nValue], line.m_nRow), line.m_eLabel);
    // The close failure time can be switched off by a value outside its range row, which plain
    // formatting would show as a number. The trip failure time in the table above has no such
    // treatment.
    m_pCurrentPage->AddSettingLine(
        guarded(config.m_alConfig[CConfig::kCloseFailureTime], CConfig::kIndexCloseFailureTime),
        IDS_RPT_CLOSE_FAILURE_TIME);
    m_pCurrentPage->AddSettingLine(choice(kConfigPhaseRotationField), IDS_RPT_PHASE_ROTATION);
    for (const CConfigChoiceLine& line : kConfigModeLines)
        m_pCurrentPage->AddSettingLine(choice(line.m_nField), line.m_eLabel);
    if (!facts.m_bResetFixed)
        m_pCurrentPage->AddSettingLine(choice(ConfigRules::kResetMode), IDS_RPT_RESET_MODE);
    for (const CConfigChoiceLine& line : kConfigLinesAfterReset)
        m_pCurrentPage->AddSettingLine(choice(line.m_nField), line.m_eLabel);
    m_pCurrentPage->AddSettingLine(ConfigRules::UnitName(config), IDS_RPT_UNIT_NAME);
    m_pCurrentPage->AddSettingLine(choice(1377), IDS_RPT_DEMAND_MINUTES);
    // The contrast is a member of its own rather than an element of m_alConfig, but its range row
    // is named by the same index as the others.
    m_pCurrentPage->AddSettingLine(formatted(config.m_nLcdContrast, CConfig::kIndexLcdContrast), IDS_RPT_LCD_CONTRAST);
    m_pCurrentPage->AddSettingLine(choice(ConfigRules::kChangeTestPassword), IDS_RPT_CHANGE_TEST_PASSWORD);
    if (IsSeModel(nType))
        m_pCurrentPage->AddSettingLine(
            formatted(config.m_alConfig[CConfig::kSensitiveEarthCtRatio], CConfig::kIndexSensitiveEarthCtRatio),
            IDS_RPT_SE_I0_CT_RATIO);

    // The bus or V0 voltage line of the KZR6100XSEV, KZR6100XSYCH and KZR4300XSEV.
    if (nType == kKzr6100XSEV || nType == kKzr6100XSYCH || nType == kKzr4300XSEV)
    {
        const bool bV0Input = facts.m_bV0Input;
        // Zero stands for no line at all; the branches below set a label only where the relay has
        // a ratio to show.
        unsigned nLabel = 0;
        // From 4.1 the KZR6100XSYCH gets the bus ratio with or without the V0 input, while the
        // other two types need that input. Example: a KZR6100XSEV with the V0 input is labelled V0
        // PT ratio at 4.1 but bus ratio at 4.0; a KZR6100XSYCH without it has the line at 4.1 and
        // none at 4.0. The limit is a float constant on purpose of the comparison: 4.1f lies
        // slightly below the double 4.1, so a double limit would shut out a float version of
        // exactly 4.1.
        if (!bSpecial && fFirmware >= kConfigFirmwareBusVoltage)
        {
            if (nType == kKzr6100XSYCH)
                nLabel = IDS_RPT_VBUS_RATIO;
            else if (bV0Input)
                nLabel = IDS_RPT_SE_V0_PT_RATIO;
        }
        else if (bV0Input)
            nLabel = nType == kKzr4300XSEV ? IDS_RPT_SE_V0_PT_RATIO : IDS_RPT_VBUS_RATIO;
        // Both labels show the same stored ratio through the same range row; only the wording
        // differs.
        if (nLabel != 0)
            m_pCurrentPage->AddSettingLine(formatted(config.m_nVbusRatio, CConfig::kIndexVbusRatio),
                                           LoadString(nLabel));
    }
    if (facts.m_bVcnInvert)
        m_pCurrentPage->AddSettingLine(choice(ConfigRules::kVcnInvert), IDS_RPT_VCN_INVERT);
    // Any value other than 0 reads as Enabled.
    if (ConfigHasControlButtons(fFirmware, bSpecial, facts.m_bOciOption))
        m_pCurrentPage->AddSettingLine(LoadString(config.m_nOciButtons != 0 ? IDS_RPT_ENABLED : IDS_RPT_DISABLED),
                                       IDS_RPT_OCI_CTRL_BUTTONS);
    if (!bSpecial && fFirmware >= kFirmwareControlButtons && facts.m_bOciOption)
        m_pCurrentPage->AddSettingLine(OciFrontPanelRules::BreakerText(config), IDS_RPT_BREAKER_CTRL_BUTTON);
    if (ConfigHasSlowTrip(fFirmware, bSpecial))
        m_pCurrentPage->AddSettingLine(guarded(config.m_nSlowTripTime, CConfig::kIndexSlowTripTime),
                                       IDS_RPT_SLOW_TRIP_TIME);
    // Label ids are computed from the button number, so the select ids and the operation ids must
    // each form an unbroken run in button order. Button 1, for instance, uses
    // IDS_RPT_FRONT_PANEL_C1_SELECT + 1 and IDS_RPT_FRONT_PANEL_C1_OPERATION + 1.
    if (ConfigHasExtendedValues(fFirmware) && facts.m_bOciOption)
        for (int nButton = 0; nButton < OciFrontPanelRules::kButtons; ++nButton)
        {
            m_pCurrentPage->AddSettingLine(OciFrontPanelRules::SelectText(config, nButton),
                                           IDS_RPT_FRONT_PANEL_C1_SELECT + static_cast<unsigned>(nButton));
            m_pCurrentPage->AddSettingLine(OciFrontPanelRules::OperationText(config, nButton),
                                           IDS_RPT_FRONT_PANEL_C1_OPERATION + static_cast<unsigned>(nButton));
        }
    // The firmware test is repeated because the barrel shifter lines do not depend on the OCI
    // option, unlike the button lines above.
    if (ConfigHasExtendedValues(fFirmware))
    {
        m_pCurrentPage->AddSettingLine(choice(ConfigRules::kBarrelShifterA), IDS_RPT_BARREL_SHIFTER_A);
        m_pCurrentPage->AddSettingLine(choice(ConfigRules::kBarrelShifterB), IDS_RPT_BARREL_SHIFTER_B);
    }
    EndSection();
}

// Writes three parts: the communications settings, the security mask and the user messages. The
// catalog number decides on the first two. A part that is not offered keeps its subtitle, written
// with the third argument set, and has no lines below it; the messages are written for every
// relay.
void CSettingsReport::AddMiscellaneous()
{
    const CUserDisplayMsgs& messages = m_doc.m_userDisplayMsgs;
    const std::string& strCatalog = m_doc.m_model.m_strCatalog;
    BeginSection(kSectionMiscellaneous);
    if (MiscellaneousRules::OffersCommunicationsConfig(strCatalog))
    {
        AddSubTitle(IDS_RPT_COMM_CONFIG_SETTINGS, 0);
        // All the values share range row entry 0, and the label ids must run on from
        // IDS_RPT_COMM_SETTING_1 in the same order as the values.
        for (int n = 0; n < CUserDisplayMsgs::kValues; ++n)
            m_pCurrentPage->AddSettingLine(
                m_doc.GetRangeTable().FormatSettingValue(messages.m_alMessageValue[n], messages.m_index.m_anRow[0]),
                IDS_RPT_COMM_SETTING_1 + static_cast<unsigned>(n));
    }
    else
        AddSubTitle(IDS_RPT_COMM_CONFIG_SETTINGS, 0, true);
    if (MiscellaneousRules::OffersSecurityMask(strCatalog))
    {
        AddSubTitle(IDS_RPT_SECURITY_MASK, 0);
        // The relay keeps the security mask in the messages block's first word.
        const GlobalRegisterRules::CMaskTexts texts{" " + LoadString(IDS_RPT_OFF), " " + LoadString(IDS_RPT_ON)};
        // One line per group, each decoded from the same word. The cast passes the word on as a
        // plain bit pattern, so a set top bit does not turn it into a negative number.
        for (int nGroup = 0; nGroup < GlobalRegisterRules::kGroups; ++nGroup)
            m_pCurrentPage->AddSettingLine(
                GlobalRegisterRules::GroupText(static_cast<uint32_t>(messages.m_nMessageCount), nGroup, texts),
                IDS_RPT_SECURITY_GROUP_0 + static_cast<unsigned>(nGroup));
    }
    else
        AddSubTitle(IDS_RPT_SECURITY_MASK, 0, true);
    AddSubTitle(IDS_RPT_USER_DISPLAY_MESSAGES, 0);
    // The slot's size is passed along with its text, so the conversion does not have to rely on a
    // terminator to know where the slot ends.
    for (int n = 0; n < CUserDisplayMsgs::kMessages; ++n)
        m_pCurrentPage->AddSettingLine(UlioPairs::SlotText(messages.m_aszMessage[n], CUserDisplayMsgs::kMessageSize),
                                       IDS_RPT_MESSAGE_LINE_1 + static_cast<unsigned>(n));
    EndSection();
}

void CSettingsReport::AddGlobalRegisterMapping()
{
    const CGlobRegMapping& mapping = m_doc.m_globRegMapping;
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    BeginSection(kSectionGlobalRegisterMapping);
    AddSubTitle(IDS_RPT_GLOBAL_REGISTERS, 0);
    // Every register goes through the single row at kIndexRegister; there is no row per register.
    // The label ids must be consecutive from IDS_RPT_REGISTER_1.
    for (int n = 0; n < CGlobRegMapping::kRegisters; ++n)
        m_pCurrentPage->AddSettingLine(
            table.FormatSettingValue(mapping.m_alRegister[n], mapping.m_index.m_anRow[CGlobRegMapping::kIndexRegister]),
            IDS_RPT_REGISTER_1 + static_cast<unsigned>(n));
    // The number of globals to transmit is kept in the second map header word and has a range row
    // of its own.
    m_pCurrentPage->AddSettingLine(
        table.FormatSettingValue(mapping.m_nMapHeader2, mapping.m_index.m_anRow[CGlobRegMapping::kIndexCount]),
        IDS_RPT_GLOBALS_TO_TRANSMIT);
    EndSection();
}

// Goes through the line table, drops the elements this relay does not have, and reads the state of
// the others from the trip mask. A dropped element is not mentioned even if its bit is set in the
// mask.
void CSettingsReport::AddMasterTripOutput()
{
    const int nType = m_doc.GetRelayType();
    const MasterTripMask::CRelay relay =
        MasterTripMask::RelayOf(nType, m_doc.GetFirmwareVersion(), m_doc.IsSpecialFirmware());
    const uint32_t dwMask = m_doc.m_masterTrip.m_dwTripMask;
    BeginSection(kSectionMasterTripOutput);
    for (const CMasterTripLine& line : kMasterTripLines)
    {
        // Starts as true so that the kAlways case has nothing to do; the other cases replace it
        // with their own condition. A new enumerator without a case here would be written for
        // every relay.
        bool bWritten = true;
        switch (line.m_eWhen)
        {
        case EMasterTripWhen::kAlways:
            break;
        case EMasterTripWhen::kKzr6100:
            bWritten = !relay.m_bKzr4300X;
            break;
        case EMasterTripWhen::kRetrip:
            bWritten = !relay.m_bKzr4300X && relay.m_bRetripApplies;
            break;
        // The type comparison leaves out the types numbered below kKzr6100X, which the other two
        // conditions alone would not do.
        case EMasterTripWhen::kNegativeSeqA:
            bWritten = !relay.m_bKzr4300X && nType >= kKzr6100X && relay.m_b46AApplies;
            break;
        }
        // The box supplies the bit and the mask its state. With a mask of 0, each line that is
        // written reads Disabled.
        if (bWritten)
            m_pCurrentPage->AddSettingLine(
                LoadString((dwMask & MasterTripMask::kBoxes[static_cast<size_t>(line.m_nBox)].m_dwBit) != 0
                               ? IDS_RPT_ENABLED
                               : IDS_RPT_DISABLED),
                line.m_eLabel);
    }
    EndSection();
}
