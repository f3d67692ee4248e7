#pragma once

#include "DataState.h"
#include "quorel/records/CatalogFlags.h"
#include "quorel/records/RelayType.h"

#include <array>
#include <string>

// The identity of the KZR relay or file being worked on and what the document derives from it: the state that
// the catalog-number rules read and write. The document holds one and keeps it with its other members.
struct CRelayModelState
{
    static constexpr const char* kNoCatalogText = "--------------";
    // The firmware version of a new document.
    static constexpr float kDefaultFirmware = 5.41f;

    std::string m_strCatalog = kNoCatalogText; // catalog number text
    int m_nRelayType = kKzr6100;               // 1 to 8 (ERelayType)
    float m_fFirmware = kDefaultFirmware;      // firmware version
    int m_bIecTable = 0;                       // 1 selects the IEC setting range table
    int m_bSpecialFirmware = 0;
    // The catalog option flags: those decoded here (option 6, UCA, DNP level 2, voltage) and those that the
    // settings groups derive (CSettings::SetFlags).
    CCatalogFlags m_flags;
    int m_bOnLine = 0; // 1 while a relay is connected

    // Data state of each settings tab (EDataState), indexed by ESettingsTab.
    std::array<int, kSettingsTabCount> m_anTabState = MakeDefaultTabStates();

    bool operator==(const CRelayModelState&) const = default;

private:
    static constexpr std::array<int, kSettingsTabCount> MakeDefaultTabStates()
    {
        std::array<int, kSettingsTabCount> states{};
        states.fill(kDataDefault);
        return states;
    }
};
