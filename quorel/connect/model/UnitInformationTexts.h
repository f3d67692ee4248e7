#pragma once

#include <string>

class CUnitInfo;

// The seven texts of the "Unit Information" dialog, from the unit record the relay sent.
struct CUnitInformationTexts
{
    static constexpr const char* kNotAvailableText = "N/A"; // string 50453
    // A front-panel or rear-comm version of this value means the relay has no such processor.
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
