#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The programmable-logic expression of one output as the settings report prints it (CReportPage::AddLogicLine).
struct CReportLogicTerms
{
    static constexpr size_t kMaxTerms = 32;

    std::string m_strGateType;                     // the AND text (IDS_RPT_AND) for AND; anything else is OR
    std::vector<std::string> m_astrTermName;       // one name per input term; at most kMaxTerms are read
    std::array<int32_t, kMaxTerms> m_anTermUsed{}; // non-zero: the term of the same index is in the expression
    unsigned m_nOutputLabel = 0;                   // string number of the name of the output the expression drives
};

// One entry of a programmable input/output map (CReportPage::AddIoMapLine).
struct CReportIoMapEntry
{
    static constexpr int kGroups = 3;
    static constexpr int kSourceNumbers = 13;

    // Sources of a group: inputs "I", feedbacks "FB", controls "C"; any other value marks the group empty.
    enum ESource : int32_t
    {
        kSourceInputs = 1,
        kSourceFeedbacks = 2,
        kSourceControls = 3,
    };

    struct CGroup
    {
        // Per source number 1 to 13: negative not used, 0 used and shown in parentheses, positive used.
        std::array<int32_t, kSourceNumbers> m_anValue{};
        int32_t m_nSource = 0;
    };

    std::string m_strGateType; // the AND text (IDS_RPT_AND) for AND; anything else is OR
    std::string m_strOutputName;
    std::array<CGroup, kGroups> m_aGroup{};
};
