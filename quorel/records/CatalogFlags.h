#pragma once

// The document's option flags derived from the catalog number and the settings file header, as the records
// read them to choose defaults and range rows (1 set, 0 clear).
struct CCatalogFlags
{
    int m_bCatalog11OptionA = 0;
    int m_bCatalog11OptionB = 0;
    int m_bCatalogOption6 = 0;
    int m_b50Hz = 0;
    int m_bNeutralRangeAlt = 0;
    int m_bPhaseRangeAlt = 0;
    int m_bNeutralRangeLow = 0;
    int m_bPhaseRangeLow = 0;
    int m_bOptionsFromGroup = 0;
    int m_bFrequencyOption = 0;
    int m_bUcaOption = 0;
    int m_bDnpLevel2 = 0;
    int m_bVoltageOption = 0;

    bool operator==(const CCatalogFlags&) const = default;
};
