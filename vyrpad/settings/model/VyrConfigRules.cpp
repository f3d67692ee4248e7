/*
 * Maps the fields of a relay's configuration to the members of a CVyrConfig record, and reads,
 * formats and stores them. A row of one constant table gives a field's kind, and the kind picks
 * the path: numbers go through ConfigNumberOf and the range table, choices through
 * ConfigChoiceSlotOf, mode bits through a mask on the shared m_dwModeSwitches. The model code
 * decides which fields are enabled, while the winding flag selects members and lists that differ
 * between two- and three-winding relays. The functions keep no state of their own, so callers must
 * pass a flag that fits the record's relay in each call.
 */
#include "VyrConfigRules.h"

#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/records/BitHelpers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace vyr
{
namespace VyrConfigRules
{
namespace
{
// The last two columns are the entry in the record's row index and the mode-switch mask; a literal
// 0 there means that the kind makes no use of it. Fields 1378 and 4129 name the same index entry
// and so share one range row. A new numeric row also needs a case in ConfigNumberOf, and a new
// choice or mode-bit row one in ConfigChoiceSlotOf.
constexpr std::array<CConfigField, kConfigFieldCount> kConfigFieldRows = {{
    {1350, 0, "Wdg1 Phase CT Ratio", 40000, false, EConfigKind::kNumber, CVyrConfig::kIxWdg1PhaseCtRatio, 0},
    {1351, 0, "Wdg2 Phase CT Ratio", 40001, false, EConfigKind::kNumber, CVyrConfig::kIxWdg2PhaseCtRatio, 0},
    {1352, 3625, "Wdg3 Phase CT Ratio", 40002, false, EConfigKind::kNumber, CVyrConfig::kIxWdg3PhaseCtRatio, 0},
    {1353, 4138, "Ground CT Ratio", 40003, true, EConfigKind::kNumber, CVyrConfig::kIxGroundCtRatio3W, 0},
    {1378, 4137, "Wdg1 Neutral CT Ratio", 32815, true, EConfigKind::kProduct, CVyrConfig::kIxGroundCtRatio2W, 0},
    {4129, 4136, "Wdg2 Ground CT Ratio", 32814, true, EConfigKind::kProduct, CVyrConfig::kIxGroundCtRatio2W, 0},
    {4130, 4135, "Wdg1 CT Config", 32813, false, EConfigKind::kChoice, 0, 0},
    {4132, 4134, "Wdg2 CT Config", 32817, false, EConfigKind::kChoice, 0, 0},
    {1354, 0, "Transformer Config", 40004, false, EConfigKind::kChoice, 0, 0},
    {1355, 0, "Phase Comp Wdg1-Wdg2", 40005, false, EConfigKind::kPhaseComp, CVyrConfig::kIxPhaseCompWdg1Wdg2, 0},
    {1356, 3626, "Phase Comp Wdg1-Wdg3", 40006, false, EConfigKind::kPhaseComp, CVyrConfig::kIxPhaseCompWdg1Wdg3, 0},
    {1357, 4127, "VT Ratio", 40007, false, EConfigKind::kNumber, CVyrConfig::kIxVtRatio, 0},
    {1358, 4128, "VT Connection", 40008, false, EConfigKind::kChoice, 0, 0},
    {1359, 0, "Phase Rotation", 40009, false, EConfigKind::kChoice, 0, 0},
    {1360, 0, "Alt 1 Settings", 40010, false, EConfigKind::kChoice, 0, 0},
    {1361, 0, "Alt 2 Settings", 40011, true, EConfigKind::kChoice, 0, 0},
    {1362, 0, "Cross Blocking Mode", 40012, true, EConfigKind::kModeBit, 0, CVyrConfig::kCrossBlockingMode},
    {1363, 0, "Trip Failure Mode", 40013, true, EConfigKind::kChoice, 0, 0},
    {1364, 0, "Trip Failure Time", 40014, true, EConfigKind::kNumber, CVyrConfig::kIxTripFailureTime, 0},
    {1365, 0, "Trip Failure Drop %pu", 40015, true, EConfigKind::kNumber, CVyrConfig::kIxTripFailureDropout, 0},
    {1366, 0, "Target Display Mode", 40016, true, EConfigKind::kModeBit, 0, CVyrConfig::kTargetDisplayMode},
    {1367, 0, "Meter Winding Mode", 40017, true, EConfigKind::kChoice, 0, 0},
    {1368, 0, "OC Protection Mode", 40018, true, EConfigKind::kModeBit, 0, CVyrConfig::kOcProtectionMode},
    {1369, 0, "OC Reset Mode", 40019, true, EConfigKind::kModeBit, 0, CVyrConfig::kOcResetMode},
    {1370, 0, "Unit Name", 40020, false, EConfigKind::kUnitName, 0, 0},
    {1371, 0, "Local Edit", 40021, true, EConfigKind::kModeBit, 0, CVyrConfig::kLocalEdit},
    {1372, 4140, "WHr/VarHr Meter Mode", 40022, true, EConfigKind::kModeBit, 0, CVyrConfig::kMeterMode},
    {1373, 4148, "Change Test Password?", 40261, true, EConfigKind::kTestPassword, 0, 0},
    {1374, 4141, "Voltage Display Mode", 40023, true, EConfigKind::kModeBit, 0, CVyrConfig::kVoltageDisplayMode},
    {1375, 0, "LCD Light", 40024, true, EConfigKind::kModeBit, 0, CVyrConfig::kLcdLight},
    {1376, 0, "Demand Time Const", 40025, true, EConfigKind::kChoice, 0, 0},
    {1377, 0, "LCD Contrast Adj", 40026, false, EConfigKind::kNumber, CVyrConfig::kIxLcdContrast, 0},
}};

// The record's choice list of a choice or mode-bit field and the stored value it selects by.
struct CConfigChoiceSlot
{
    const std::string* m_pTexts;
    int m_nCount;
    int32_t* m_pValue; // choices; null for mode bits
};

// Taking the array by reference lets the compiler supply N, so the count always matches the list.
// The const is cast away because one slot serves both the readers, which hold a const record, and
// StoreConfigChoice, which writes through the pointer and therefore takes a non-const record.
template <size_t N> CConfigChoiceSlot ConfigSlot(const std::string (&texts)[N], const int32_t* pValue)
{
    return {texts, static_cast<int>(N), const_cast<int32_t*>(pValue)};
}

CConfigChoiceSlot ConfigChoiceSlotOf(const CVyrConfig& c, int nValue, bool bThree)
{
    switch (nValue)
    {
    case 4130:
        return ConfigSlot(c.m_astrCtConfig, &c.m_nWdg1CtConfig);
    case 4132:
        return ConfigSlot(c.m_astrCtConfig, &c.m_nWdg2CtConfig);
    case 1354:
        // Both lists are indexed by the same stored value, so the same number can stand for a
        // different text when the winding flag changes.
        return bThree ? ConfigSlot(c.m_astrConnection3W, &c.m_nTransformerConnection)
                      : ConfigSlot(c.m_astrConnection2W, &c.m_nTransformerConnection);
    case 1358:
        return ConfigSlot(c.m_astrVtConnection, &c.m_nVtConnection);
    case 1359:
        return ConfigSlot(c.m_astrPhaseRotation, &c.m_nPhaseRotation);
    case 1360:
        return ConfigSlot(c.m_astrAlt1Settings, &c.m_nAlt1Settings);
    case 1361:
        return ConfigSlot(c.m_astrAlt2Settings, &c.m_nAlt2Settings);
    case 1363:
        return ConfigSlot(c.m_astrTripFailureMode, &c.m_nTripFailureMode);
    case 1367:
        return ConfigSlot(c.m_astrMeterWinding, &c.m_nMeterWinding);
    case 1373:
        return ConfigSlot(c.m_astrChangeTestPassword, &c.m_nChangeTestPassword);
    case 1376:
        return ConfigSlot(c.m_astrDemandTimeConstant, &c.m_nDemandTimeConstant);
    // From here on the fields are mode bits: the list gives the texts for 0 and 1, and the null
    // pointer tells callers that the state is in m_dwModeSwitches.
    case 1362:
        return ConfigSlot(c.m_astrCrossBlockingMode, nullptr);
    case 1366:
        return ConfigSlot(c.m_astrTargetDisplayMode, nullptr);
    case 1368:
        return ConfigSlot(c.m_astrOcProtectionMode, nullptr);
    case 1369:
        return ConfigSlot(c.m_astrOcResetMode, nullptr);
    case 1371:
        return ConfigSlot(c.m_astrLocalEdit, nullptr);
    case 1372:
        return ConfigSlot(c.m_astrMeterMode, nullptr);
    case 1374:
        return ConfigSlot(c.m_astrVoltageDisplayMode, nullptr);
    case 1375:
        return ConfigSlot(c.m_astrLcdLight, nullptr);
    default:
        // The count of 0 matters as much as the null list: it makes ConfigChoiceText return its
        // dashes before it would touch the pointer.
        return {nullptr, 0, nullptr};
    }
}

std::string ConfigChoiceText(const std::string* pTexts, int nCount, int32_t nIndex)
{
    // The index comes straight from the record, so it is checked at both ends: with two texts, 0
    // and 1 are shown as text, while -1 and 2 give "----".
    return nIndex >= 0 && nIndex < nCount ? pTexts[nIndex] : std::string("----");
}
} // namespace

const std::array<CConfigField, kConfigFieldCount>& ConfigFields()
{
    return kConfigFieldRows;
}

const CConfigField* FindConfigField(int nValue)
{
    // The pointer returned leads into the constant table, so it stays valid and must not be freed.
    // An unknown number gives null.
    for (const CConfigField& field : kConfigFieldRows)
        if (field.m_nValue == nValue)
            return &field;
    return nullptr;
}

bool HasThreeWindings(int nModelCode)
{
    // Code 5 has both three windings and voltage inputs, 3 only the windings and 4 only the
    // inputs. Any other code, 0 included, counts as a two-winding relay without voltage inputs.
    return nModelCode == 3 || nModelCode == 5;
}

bool HasVoltageInputs(int nModelCode)
{
    return nModelCode == 4 || nModelCode == 5;
}

bool IsConfigFieldEnabled(int nValue, int nModelCode)
{
    // Ground CT ratio 1353 and the pair 1378 and 4129 are never enabled together. Model code 4,
    // for example, enables 1378, 4129, the VT fields and both meter and voltage display modes, but
    // disables 1352, 1353, 1356 and 1373.
    switch (nValue)
    {
    case 1372: // WHr/VarHr Meter Mode
    case 1374: // Voltage Display Mode
        return nModelCode != 0 && HasVoltageInputs(nModelCode);
    case 1373: // Change Test Password?
        return nModelCode != 0 && HasThreeWindings(nModelCode);
    case 1352: // Wdg3 Phase CT Ratio
    case 1353: // Ground CT Ratio
    case 1356: // Phase Comp Wdg1-Wdg3
        return HasThreeWindings(nModelCode);
    case 1378: // Wdg1 Neutral CT Ratio
    case 4129: // Wdg2 Ground CT Ratio
        return !HasThreeWindings(nModelCode);
    case 1357: // VT Ratio
    case 1358: // VT Connection
        return HasVoltageInputs(nModelCode);
    default:
        return true;
    }
}

int ConfigRowOf(const CVyrConfig& config, const CConfigField& field)
{
    // Meaningful only for the numeric kinds; for the others the index entry is a filler 0 and the
    // row found would not be theirs.
    return config.m_index.m_anRow[field.m_nIndexEntry];
}

int32_t* ConfigNumberOf(CVyrConfig& config, const CConfigField& field, bool bThreeWindings)
{
    switch (field.m_nValue)
    {
    case 1350:
        return &config.m_lWdg1PhaseCtRatio;
    case 1351:
        return &config.m_lWdg2PhaseCtRatio;
    case 1352:
        return &config.m_lWdg3PhaseCtRatio;
    case 1353:
        // On a two-winding relay this is the same member that field 4129 edits, so a change
        // through either field shows in both.
        return bThreeWindings ? &config.m_lGroundCtRatio3W : &config.m_lWdg2GroundCtRatio;
    case 1378:
        return &config.m_lWdg1NeutralCtRatio;
    case 4129:
        return &config.m_lWdg2GroundCtRatio;
    case 1355:
        return &config.m_lPhaseCompWdg1Wdg2;
    case 1356:
        return &config.m_lPhaseCompWdg1Wdg3;
    case 1357:
        return &config.m_lVtRatio;
    case 1364:
        return &config.m_lTripFailureTime;
    case 1365:
        return &config.m_lTripFailureDropout;
    case 1377:
        return &config.m_lLcdContrast;
    default:
        // Choices, mode bits, the unit name and the password question have no number, so a caller
        // that has not checked the kind must test for null.
        return nullptr;
    }
}

CConfigChoices ConfigChoicesOf(const CVyrConfig& config, const CConfigField& field, bool bThreeWindings)
{
    const CConfigChoiceSlot slot = ConfigChoiceSlotOf(config, field.m_nValue, bThreeWindings);
    CConfigChoices choices{slot.m_pTexts, slot.m_nCount, 0};
    // The mask test is reduced to 0 or 1 because the result is an index into the two texts, not
    // the bit's value.
    if (field.m_eKind == EConfigKind::kModeBit)
        choices.m_nSelected = (config.m_dwModeSwitches & field.m_dwBit) ? 1 : 0;
    else if (slot.m_pValue)
        choices.m_nSelected = *slot.m_pValue;
    // Three-winding relays have wye CTs only; the third metered winding exists only there.
    if ((field.m_nValue == 4130 || field.m_nValue == 4132) && bThreeWindings)
        choices.m_nCount = 1;
    // Shortening the count hides the last entries from the caller but leaves the list itself
    // whole; ConfigFieldText still looks up its text in the full list.
    if (field.m_nValue == 1367 && !bThreeWindings)
        choices.m_nCount = 2;
    // The selected index is the stored one, not fitted to a shortened count, so a caller must
    // allow for an index beyond the choices offered.
    return choices;
}

void StoreConfigChoice(CVyrConfig& config, const CConfigField& field, int nChoice, bool bThreeWindings)
{
    if (field.m_eKind == EConfigKind::kModeBit)
    {
        uint32_t dwModes = config.m_dwModeSwitches;
        // SetBit takes a bit number while the table holds a mask: 0x10 has four trailing zeros and
        // gives bit 4. The mask must therefore have exactly one bit set. Any nonzero choice sets
        // the bit.
        SetBit(dwModes, static_cast<unsigned>(std::countr_zero(field.m_dwBit)), nChoice != 0 ? 1 : 0);
        config.m_dwModeSwitches = dwModes;
        return;
    }
    // Fields without a stored choice, such as numbers and the unit name, yield null here and are
    // left unchanged. The choice itself is stored without a range check.
    if (int32_t* pValue = ConfigChoiceSlotOf(config, field.m_nValue, bThreeWindings).m_pValue)
        *pValue = nChoice;
}

std::string ConfigFieldText(const CVyrConfig& config, const CConfigField& field, const CSettingRangeTable& ranges,
                            bool bThreeWindings)
{
    switch (field.m_eKind)
    {
    case EConfigKind::kNumber:
    {
        // Two-winding relays keep their ground CT ratio in the two-winding field, shown as the product.
        if (field.m_nValue == 1353 && !bThreeWindings)
            return ranges.FormatSettingProduct(config.m_lWdg2GroundCtRatio,
                                               config.m_index.m_anRow[CVyrConfig::kIxGroundCtRatio2W]);
        // The cast only lets a const record use ConfigNumberOf; the value is read, never written.
        // The dereference relies on each numeric row of the table having a case there.
        CVyrConfig& record = const_cast<CVyrConfig&>(config);
        return ranges.FormatSettingValue(*ConfigNumberOf(record, field, bThreeWindings), ConfigRowOf(config, field));
    }
    case EConfigKind::kProduct:
    case EConfigKind::kPhaseComp:
    {
        CVyrConfig& record = const_cast<CVyrConfig&>(config);
        return ranges.FormatSettingProduct(*ConfigNumberOf(record, field, bThreeWindings), ConfigRowOf(config, field));
    }
    case EConfigKind::kUnitName:
        return UnitNameText(config);
    case EConfigKind::kChoice:
    case EConfigKind::kModeBit:
    case EConfigKind::kTestPassword:
    default:
    {
        // The test password question takes this path too and shows its stored choice like any
        // other list field.
        const CConfigChoiceSlot slot = ConfigChoiceSlotOf(config, field.m_nValue, bThreeWindings);
        const int32_t nIndex = field.m_eKind == EConfigKind::kModeBit
                                   ? ((config.m_dwModeSwitches & field.m_dwBit) ? 1 : 0)
                                   : (slot.m_pValue ? *slot.m_pValue : 0);
        return ConfigChoiceText(slot.m_pTexts, slot.m_nCount, nIndex);
    }
    }
}

std::string UnitNameText(const CVyrConfig& config)
{
    // The length is capped one short of the buffer, so a name that fills it without a terminator
    // is still read within bounds.
    return std::string(config.m_szUnitName, strnlen(config.m_szUnitName, sizeof config.m_szUnitName - 1));
}

void StoreUnitName(CVyrConfig& config, const std::string& name)
{
    // Clearing first removes the tail of a longer old name: "BUS" copied over "NORTH" would
    // otherwise read back as "BUSTH". Names longer than kUnitNameEntryLength are cut without
    // notice.
    std::memset(config.m_szUnitName, 0, sizeof config.m_szUnitName);
    std::memcpy(config.m_szUnitName, name.data(), std::min(name.size(), kUnitNameEntryLength));
}

bool IsValidTestPassword(const std::string& first, const std::string& second)
{
    // The length must match exactly, not just stay below a limit; FinishTestPasswordChange copies
    // the text on the strength of this check.
    return first.size() == CVyrConfig::kPasswordTextSize - 1 && first == second && IsValidPasswordText(first);
}

bool FinishTestPasswordChange(CVyrConfig& config, bool bOK, const std::string& first, const std::string& second)
{
    if (bOK && IsValidTestPassword(first, second))
    {
        std::memset(config.m_szTestPassword, 0, sizeof config.m_szTestPassword);
        std::memcpy(config.m_szTestPassword, first.data(), first.size());
        return true;
    }
    // A cancelled or invalid entry keeps the old password and sets the question back to choice 0,
    // so the record does not go on asking for a change that was not made. After a success the
    // choice is left as it was.
    config.m_nChangeTestPassword = 0;
    return false;
}
} // namespace VyrConfigRules
} // namespace vyr
