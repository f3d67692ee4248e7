#pragma once

#include <string>

class CUnitInfo;

// The seven texts of the "Unit Information" dialog, from the unit record the relay sent.
struct CUnitInformationTexts
{
    // A front-panel or rear-comm version of this value means the relay has no such processor: the text shows
    // "N/A" (string IDS_VALUE_NOT_AVAILABLE).
    static constexpr float kNoVersion = 25.5f;

    static CUnitInformationTexts From(const CUnitInfo& unit);

    std::string m_strProductId;
    std::string m_strCatalog;
    std::string m_strCpuVersion;
    std::string m_strDspVersion;
    std::string m_strFrontPanelVersion;
    std::string m_strRearCommVersion;
    std::string m_strSerialNumber;
};
