#pragma once

#include "RelayModelState.h"

#include <string>

// The relay model rules of the document: the catalog number and firmware version of a KZR relay turned into
// its relay type, option flags and the settings tabs it lacks. They run after every connection, after a
// settings file is opened and after a catalog number is built for a new off-line file.

enum class ECatalogParse
{
    Decoded,    // the number was decoded (the relay type may have been left as it was)
    Empty,      // no catalog text: nothing changed
    Incomplete, // too short: the table and option flags of positions 0, 6 and 7 were taken, nothing else
    Malformed,  // refused: nothing changed
};

struct CCatalogParseResult
{
    ECatalogParse m_eResult = ECatalogParse::Decoded;
    // Text for a plain message box with an OK button; empty when there is nothing to tell.
    std::string m_strMessage;
    // The number and firmware offer DNP 3.0 level 2: the caller loads the DNP master point list.
    bool m_bLoadMasterPointList = false;
};

inline constexpr const char* kCatalogIncompleteText = "Check your Cat#, It should be X30XXXXX-Xxxxx";
inline constexpr const char* kSyncCheckRangeText =
    "Catalog Number is wrong. We support only Current range 4,5,6. It won't be treated as a SyncCheck unit";

// Decodes state.m_strCatalog with state.m_fFirmware into the relay type and the IEC range-table, UCA,
// catalog option 6, DNP level-2, voltage and special-firmware flags. fRearCommVersion is the rear
// communication software version of the connected unit (read only when on line).
CCatalogParseResult ParseCatalogNumber(CRelayModelState& state, float fRearCommVersion);

// Sets data state 24 (not available) on the settings tabs that the relay type, firmware and options do not
// support, and 20 on the few that the KZR4300X family has although an earlier rule took them away.
void MarkUnavailablePages(CRelayModelState& state);
