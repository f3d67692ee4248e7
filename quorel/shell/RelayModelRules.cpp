/*
 * Turns a catalog number and firmware version into a relay type, option flags and tab states, all
 * kept in the caller's CRelayModelState. ParseCatalogNumber checks the text first, then takes the
 * flags, and last hands KZR4300X and KZR6100X numbers to their decoders. Fields that a number does
 * not decide keep their earlier values. MarkUnavailablePages reads the type and flags left by that
 * decoding, so it must run afterwards to reflect a new number.
 */
#include "RelayModelRules.h"

#include "CatalogNumber.h"

#include "platform/ResourceModule.h"
#include "quorel/records/FirmwareRules.h"
#include "resources/quorel/Resource.h"

namespace
{
// Catalog positions (from 0) that the model rules read.
enum ECatalogPosition : size_t
{
    kPosStyle = 0,     // '7' KZR6100, '8' ANSI style, '9' IEC style
    kPosFamily = 1,    // '2' KZR4300X
    kPosModel = 2,     // '0' KZR6100X, KZR4300X and KZR6100 with voltages; '7' KZR6100 with currents only
    kPosConfig = 3,    // 'R' standard, 'E' sensitive earth fault, 'C' synchronism check
    kPosCurrent = 4,   // current range
    kPosVoltage = 5,   // control voltage
    kPosMmi = 6,       // man-machine interface
    kPosRearPort = 7,  // rear communication port
    kPosProtocol = 13, // communication protocols
};

// The two sets do not overlap. A current range in neither, such as '3', leaves the voltage flag as
// it was in both decoders.
constexpr std::string_view kStandardRanges = "012";
constexpr std::string_view kSensitiveEarthRanges = "456";

void DecodeKzr4300X(CRelayModelState& state, const CCatalogNumber& catalog)
{
    switch (catalog.At(kPosConfig))
    {
    case 'R':
        state.m_nRelayType = kKzr4300X;
        // A connected unit keeps the version already in the state; off line it is replaced, and
        // MarkUnavailablePages then judges the tabs by the new one.
        if (!state.m_bOnLine)
            state.m_fFirmware = kFirmwareKzr4300XOffLine;
        break;
    case 'E':
        if (catalog.IsAnyOf(kPosCurrent, kSensitiveEarthRanges))
        {
            state.m_nRelayType = kKzr4300XSEV;
            state.m_flags.m_bVoltageOption = 1;
        }
        else
            state.m_nRelayType = kKzr4300XSE;
        break;
    default:
        break; // the relay type stays as it was
    }
}

void DecodeKzr6100X(CRelayModelState& state, const CCatalogNumber& catalog, CCatalogParseResult& result)
{
    // Set first as the base type, which 'R' keeps; the cases below only refine it. With 'E', range
    // '1' gives kKzr6100XSE and range '5' gives kKzr6100XSEV.
    state.m_nRelayType = kKzr6100X;
    switch (catalog.At(kPosConfig))
    {
    case 'E':
        if (catalog.IsAnyOf(kPosCurrent, kStandardRanges))
        {
            state.m_flags.m_bVoltageOption = 0;
            state.m_nRelayType = kKzr6100XSE;
        }
        else if (catalog.IsAnyOf(kPosCurrent, kSensitiveEarthRanges))
        {
            state.m_flags.m_bVoltageOption = 1;
            state.m_nRelayType = kKzr6100XSEV;
        }
        else
            state.m_nRelayType = kKzr6100XSE;
        // IEC units with the special control voltages run special firmware.
        if (catalog.At(kPosStyle) == '9' && catalog.IsAnyOf(kPosVoltage, "02") &&
            IsSpecialFirmwareVersion(state.m_fFirmware))
            state.m_bSpecialFirmware = 1;
        break;
    case 'C':
        if (catalog.IsAnyOf(kPosCurrent, kStandardRanges))
            state.m_nRelayType = kKzr6100XSYCH;
        else
            result.m_strMessage = kSyncCheckRangeText;
        break;
    default:
        break;
    }
}
} // namespace

CCatalogParseResult ParseCatalogNumber(CRelayModelState& state, float fRearCommVersion)
{
    CCatalogParseResult result;
    const CCatalogNumber catalog(state.m_strCatalog);
    const CCatalogCheckResult check = catalog.Check();
    switch (check.m_eCheck)
    {
    case ECatalogCheck::Empty:
        result.m_eResult = ECatalogParse::Empty;
        return result;
    case ECatalogCheck::TooLong:
    case ECatalogCheck::NoSeparator:
    case ECatalogCheck::BadCharacter:
        // A garbled number (from a damaged file or reply) decodes into nothing: the model state stays as it
        // was rather than taking flags from stray characters.
        result.m_eResult = ECatalogParse::Malformed;
        result.m_strMessage = LoadString(IDS_CATALOG_NOT_VALID);
        return result;
    case ECatalogCheck::Incomplete:
    case ECatalogCheck::Valid:
        break;
    }

    // These flags are taken before the exit for incomplete numbers, so a short number still
    // updates them.
    state.m_bIecTable = catalog.At(kPosStyle) == '9' ? 1 : 0;
    if (catalog.At(kPosRearPort) == 'E')
        state.m_flags.m_bUcaOption = 1; // never cleared here
    state.m_flags.m_bCatalogOption6 = catalog.IsAnyOf(kPosMmi, "2378") ? 1 : 0;

    if (check.m_eCheck == ECatalogCheck::Incomplete)
    {
        result.m_eResult = ECatalogParse::Incomplete;
        result.m_strMessage = kCatalogIncompleteText;
        return result;
    }

    // On line, both the relay firmware and the rear communication version must reach level 2; off
    // line the second is ignored. The flag is only set here, so an earlier 1 survives a number
    // without the option. The test uses the firmware version as it was before DecodeKzr4300X may
    // replace it.
    if (ReachesDnpLevel2(state.m_fFirmware) && catalog.At(kPosProtocol) == '1' && catalog.At(kPosRearPort) == '2' &&
        (!state.m_bOnLine || ReachesDnpLevel2(fRearCommVersion)))
    {
        state.m_flags.m_bDnpLevel2 = 1;
        result.m_bLoadMasterPointList = true;
    }

    const char cStyle = catalog.At(kPosStyle);
    const char cModel = catalog.At(kPosModel);
    // The family must be tested before the model: a number starting "820" also has model '0' and
    // would otherwise be decoded as a KZR6100X.
    if (cStyle == '8' && catalog.At(kPosFamily) == '2')
        DecodeKzr4300X(state, catalog);
    else if ((cStyle == '8' || cStyle == '9') && cModel == '0')
        DecodeKzr6100X(state, catalog, result);
    else if (cStyle == '7' && (cModel == '0' || cModel == '7'))
        state.m_nRelayType = kKzr6100;
    // Any other model code leaves the relay type as it was.
    return result;
}

// Later blocks overwrite earlier ones, so their order matters. Outside the KZR4300X types nothing
// here lifts a not-available state; a tab marked by an earlier run stays marked.
void MarkUnavailablePages(CRelayModelState& state)
{
    const int nType = state.m_nRelayType;
    const float fFirmware = state.m_fFirmware;
    auto& tabs = state.m_anTabState;
    // Relies on the numbering of the relay types: kKzr4300X and every type numbered above it count
    // as KZR4300X here.
    const bool bKzr4300X = nType >= kKzr4300X;

    if (LacksUserLogicalIo(nType, fFirmware))
        tabs[kTabUserLogicalIoConfig] = tabs[kTabUserLogicalIoNames] = tabs[kTabFliNames] = kDataNotAvailable;

    if (bKzr4300X)
    {
        tabs[kTabMasterTrip] = kDataDefault;
        tabs[kTabBreakerFailure] = kDataNotAvailable;
        // Undoes the mark that the user logical I/O rule above may have put on this tab.
        tabs[kTabFliNames] = kDataDefault;
    }
    else if (LacksBreakerFailure(nType, fFirmware))
        tabs[kTabMasterTrip] = tabs[kTabBreakerFailure] = kDataNotAvailable;

    if (!state.m_flags.m_bUcaOption)
        tabs[kTabUcaCommunication] = kDataNotAvailable;
    if (!state.m_flags.m_bDnpLevel2)
        tabs[kTabDnpParameters] = kDataNotAvailable;

    if (bKzr4300X)
        tabs[kTabGlobalRegisterMap] = kDataNotAvailable;
    else
    {
        // The dashes of a new document's catalog text match neither digit, so its global register
        // map tab becomes not available.
        const bool bModbusPlusPort = CCatalogNumber(state.m_strCatalog).IsAnyOf(kPosRearPort, "67");
        if (!bModbusPlusPort || LacksGlobalRegisterMap(nType, fFirmware))
            tabs[kTabGlobalRegisterMap] = kDataNotAvailable;
        else if (LacksUserDisplayMessages(nType, fFirmware))
            tabs[kTabUserDisplayMessages] = kDataNotAvailable;
    }

    if (IsKzr4300XFamily(nType))
    {
        tabs[kTabUserLogicalIoNames] = tabs[kTabUserLogicalIoConfig] = tabs[kTabBreakerFailure] = kDataNotAvailable;
        tabs[kTabUserRegisters] = tabs[kTabUserDisplayMessages] = kDataDefault;
    }
}
