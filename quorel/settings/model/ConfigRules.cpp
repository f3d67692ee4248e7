#include "ConfigRules.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "quorel/shell/DataState.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace ConfigRules
{
namespace
{
bool CatalogAt(const std::string& catalog, size_t nAt, const char* szAnyOf)
{
    return nAt < catalog.size() && catalog[nAt] != '\0' && std::strchr(szAnyOf, catalog[nAt]) != nullptr;
}

template <int CConfig::*pMember> int32_t* Value(CConfig& config)
{
    return &(config.*pMember);
}
template <int nElement> int32_t* Element(CConfig& config)
{
    return &config.m_alConfig[nElement];
}
template <int nElement> int32_t* Extended(CConfig& config)
{
    return &config.m_alExtended[nElement];
}
template <auto pTexts> std::string* Texts(CConfig& config)
{
    return config.*pTexts;
}

constexpr CChoiceField Choice(int nControl, const char* szLabel, unsigned nEditorLabel, int32_t* (*fnValue)(CConfig&),
                              std::string* (*fnTexts)(CConfig&), int nTexts)
{
    return {nControl, szLabel, nEditorLabel, fnValue, 0, fnTexts, nTexts};
}
constexpr CChoiceField Bit(int nControl, const char* szLabel, unsigned nEditorLabel, int32_t lBit,
                           std::string* (*fnTexts)(CConfig&))
{
    return {nControl, szLabel, nEditorLabel, nullptr, lBit, fnTexts, 2};
}

// Labels beside the fields and the string numbers of the editor's labels (0: the field is shown only).
constexpr CChoiceField kChoices[] = {
    Choice(kVtConnection, "VT Connection", 45219, Element<CConfig::kVtConnection>, Texts<&CConfig::m_astrVtConnection>,
           6),
    Choice(1361, "Phase Rotation", 45227, Element<CConfig::kPhaseRotation>, Texts<&CConfig::m_astrPhaseRotation>, 2),
    Bit(1362, "Protection Mode", 45228, CConfig::kModeProtection, Texts<&CConfig::m_astrProtectionMode>),
    Bit(kResetMode, "Reset Mode", 45229, CConfig::kModeReset, Texts<&CConfig::m_astrResetMode>),
    Choice(1365, "Alt 1 Setting Enable", 45230, Element<CConfig::kAlternate1Enable>,
           Texts<&CConfig::m_astrAlternateEnable>, 2),
    Choice(1366, "Alt 2 Setting Enable", 45231, Element<CConfig::kAlternate2Enable>,
           Texts<&CConfig::m_astrAlternateEnable>, 2),
    Bit(1367, "Multi Device Trip Mode", 45232, CConfig::kModeMultiDeviceTrip, Texts<&CConfig::m_astrMultiDeviceTrip>),
    Bit(1368, "Cold Load Timer Mode", 45233, CConfig::kModeColdLoadTimer, Texts<&CConfig::m_astrColdLoadTimer>),
    Bit(1369, "79V (O->IU<) Timer Mode", 45234, CConfig::kMode79VTimer, Texts<&CConfig::m_astr79VTimerMode>),
    Bit(1370, "Voltage Display Mode", 45235, CConfig::kModeVoltageDisplay, Texts<&CConfig::m_astrVoltageDisplay>),
    Bit(1371, "Zone Sequence", 45236, CConfig::kModeZoneSequence, Texts<&CConfig::m_astrZoneSequence>),
    Bit(1372, "Target Display Mode", 45237, CConfig::kModeTargetDisplay, Texts<&CConfig::m_astrTargetDisplay>),
    Bit(1373, "Local Edit", 45238, CConfig::kModeLocalEdit, Texts<&CConfig::m_astrEdit>),
    Bit(1374, "Meter Mode", 45239, CConfig::kModeMeter, Texts<&CConfig::m_astrMeterMode>),
    Bit(kLcdLight, "LCD Light", 45240, CConfig::kModeLcdLight, Texts<&CConfig::m_astrLcdLight>),
    Choice(1377, "Demand Meter - Minutes", 45242, Element<CConfig::kDemandInterval>,
           Texts<&CConfig::m_astrDemandMinutes>, 4),
    Choice(kChangeTestPassword, "Change Test Password?", 45274, Value<&CConfig::m_bChangeTestPassword>,
           Texts<&CConfig::m_astrChangeTestPassword>, 2),
    Bit(kRemoteEdit, "Remote Edit", 0, CConfig::kModeRemoteEdit, Texts<&CConfig::m_astrEdit>),
    Bit(kVcnInvert, "Vcn Invert Mode", 45369, CConfig::kModeVcnInvert, Texts<&CConfig::m_astrVcnInvert>),
    Choice(kOciButtons, "OCI Ctrl Buttons", 45294, Value<&CConfig::m_nOciButtons>, Texts<&CConfig::m_astrEnable>, 2),
    // The page offers the first two of the three breaker-button texts; "LEDs Only" is the front panel dialog's.
    Choice(kBreakerButtons, "Brkr Ctrl Buttons", 45293, Value<&CConfig::m_nBreakerButton>,
           Texts<&CConfig::m_astrBreakerButton>, 2),
    Choice(kBarrelShifterA, "Barrel Shifter A", 272, Extended<CConfig::kBarrelShifterA>,
           Texts<&CConfig::m_astrBarrelChoice>, 4),
    Choice(kBarrelShifterB, "Barrel Shifter B", 273, Extended<CConfig::kBarrelShifterB>,
           Texts<&CConfig::m_astrBarrelChoice>, 4),
};
} // namespace

CConfigFacts FactsOf(const CQuorelDoc& doc)
{
    CConfigFacts facts;
    facts.m_nRelayType = doc.m_model.m_nRelayType;
    facts.m_fFirmware = doc.m_model.m_fFirmware;
    facts.m_bSpecialFirmware = doc.m_model.m_bSpecialFirmware != 0;
    facts.m_bOciOption = doc.m_model.m_flags.m_bCatalogOption6 != 0;
    facts.m_bV0Input = doc.m_model.m_flags.m_bVoltageOption != 0;
    facts.m_bResetFixed = CatalogAt(doc.m_model.m_strCatalog, 11, "23");
    facts.m_bVcnInvert = CatalogAt(doc.m_model.m_strCatalog, 12, "23");
    return facts;
}

CConfigLayout LayoutOf(const CConfigFacts& facts)
{
    CConfigLayout layout;
    const int nType = facts.m_nRelayType;
    const float fFirmware = facts.m_fFirmware;
    layout.m_bNeutralCtEnabled = nType < kKzr4300X;
    layout.m_bResetModeEnabled = !facts.m_bResetFixed;
    layout.m_bSeI0Enabled = IsSeModel(nType);
    if (nType == kKzr6100XSYCH)
    {
        layout.m_bSeV0Enabled = true;
        layout.m_szSeV0Label = "Vbus Ratio";
        layout.m_nSeV0EditorLabel = kVbusRatioLabel;
    }
    else if ((nType == kKzr6100XSEV || nType == kKzr4300XSEV) && facts.m_bV0Input)
        layout.m_bSeV0Enabled = true;
    layout.m_bVcnInvertShown = facts.m_bVcnInvert;
    layout.m_bControlButtonsShown = ConfigHasControlButtons(fFirmware, facts.m_bSpecialFirmware, facts.m_bOciOption);
    layout.m_bBarrelShiftersShown = ConfigHasExtendedValues(fFirmware);
    layout.m_bFrontPanelButtonShown = ConfigHasExtendedValues(fFirmware) && facts.m_bOciOption;
    layout.m_bSlowTripShown = ConfigHasSlowTrip(fFirmware, facts.m_bSpecialFirmware);
    layout.m_bLcdLightEnabled = !facts.m_bOciOption;
    layout.m_bCloseFailureDisable = HasCloseFailureRange(fFirmware, facts.m_bSpecialFirmware);
    layout.m_nVtConnections =
        ConfigOffersSixVtConnections(fFirmware, facts.m_bSpecialFirmware, facts.m_bV0Input) ? 6 : 4;
    return layout;
}

std::span<const CChoiceField> ChoiceFields()
{
    return kChoices;
}

const CChoiceField* FindChoiceField(int nControl)
{
    for (const CChoiceField& field : kChoices)
        if (field.m_nControl == nControl)
            return &field;
    return nullptr;
}

int32_t ChoiceOf(CConfig& config, const CChoiceField& field)
{
    if (field.m_fnValue)
        return *field.m_fnValue(config);
    return (config.m_alConfig[CConfig::kModeBits] & field.m_lBit) != 0 ? 1 : 0;
}

std::string ChoiceText(CConfig& config, const CChoiceField& field)
{
    const int32_t lChoice = ChoiceOf(config, field);
    if (lChoice < 0 || lChoice >= field.m_nTexts)
        return kNoChoice;
    return field.m_fnTexts(config)[lChoice];
}

void StoreChoice(CConfig& config, const CChoiceField& field, int nChoice)
{
    if (field.m_fnValue)
    {
        *field.m_fnValue(config) = nChoice;
        return;
    }
    int32_t& mode = config.m_alConfig[CConfig::kModeBits];
    mode = nChoice == 1 ? (mode | field.m_lBit) : (mode & ~field.m_lBit);
}

void Normalise(CConfig& config, const CConfigFacts& facts, int nPageState)
{
    if (facts.m_nRelayType >= kKzr4300X && nPageState == kDataDefault)
        StoreUnitName(config, kKzr4300XName);
    if (ConfigLimitsVtConnection(facts.m_fFirmware, facts.m_bV0Input) && config.m_alConfig[CConfig::kVtConnection] > 3)
        config.m_alConfig[CConfig::kVtConnection] = 3;
    if (nPageState == kDataFromFile && config.m_nSlowTripTime == 0)
        config.m_nSlowTripTime = CConfig::kDefaultSlowTripTime;
}

bool IsValidNewTestPassword(const std::string& strFirst, const std::string& strSecond)
{
    return strFirst.size() == 4 && IsValidPasswordText(strFirst) && strFirst == strSecond;
}

void StoreTestPassword(CConfig& config, const std::string& strPassword)
{
    std::fill(std::begin(config.m_szPassword1), std::end(config.m_szPassword1), '\0');
    std::memcpy(config.m_szPassword1, strPassword.data(), std::min(strPassword.size(), size_t{4}));
}

std::string UnitName(const CConfig& config)
{
    return std::string(config.m_szUnitName, strnlen(config.m_szUnitName, CConfig::kUnitNameSize - 3));
}

void StoreUnitName(CConfig& config, const std::string& strName)
{
    std::fill(std::begin(config.m_szUnitName), std::end(config.m_szUnitName), '\0');
    std::memcpy(config.m_szUnitName, strName.data(), std::min(strName.size(), size_t{CConfig::kUnitNameSize - 3}));
}
} // namespace ConfigRules
