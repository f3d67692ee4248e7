// The settings report's sections of power quality and of the logical input and output names, as golden texts
// per relay family and as the edge cases of each.
#include "SettingsReportGolden.h"

#include "quorel/common/UlioPairs.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
struct PqmNamesFixture : SettingsGoldenFixture
{
    PqmNamesFixture()
    {
        doc.m_model.m_strCatalog = "830E1432-61110";
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_model.m_bOnLine = 1;
    }
};

// The lines of a text from the first that begins with strFrom, up to and without the one that begins with strTo
// (the end when there is none).
std::string PqmNamesLinesBetween(const std::string& text, const std::string& strFrom, const std::string& strTo)
{
    const size_t nFrom = text.find(strFrom);
    if (nFrom == std::string::npos)
        return {};
    const size_t nTo = strTo.empty() ? std::string::npos : text.find(strTo, nFrom);
    return text.substr(nFrom, nTo == std::string::npos ? std::string::npos : nTo - nFrom);
}

// Every unit enabled on a KZR6100XSEV, values apart from their defaults.
TEST_F(PqmNamesFixture, PowerQualityEveryUnit)
{
    doc.m_model.m_nRelayType = kKzr6100XSEV;
    doc.m_model.m_anTabState[kTabPowerQuality] = kDataFromRelay;
    CPqmSettings& pqm = doc.m_pqmSettings;
    pqm.m_UnitsEnabled = CPqmSettings::kAllUnits;
    pqm.m_SagInstTimeMax += 25;
    pqm.m_SwellTempTimeMax += 1;
    pqm.m_InterruptionSustTimeMax += 1;
    pqm.m_PeakUpdateMode = 0;
    pqm.m_THDWindowType = 1;
    pqm.m_DemandInterval = 3;
    ExpectGolden(SettingsTicks({kTickPqm}), "PowerQualityAllUnits.txt");
}

TEST_F(PqmNamesFixture, PowerQualityWritesOnlyTheEnabledUnitsInBitOrder)
{
    doc.m_model.m_nRelayType = kKzr6100X;
    CPqmSettings& pqm = doc.m_pqmSettings;

    pqm.m_UnitsEnabled = 0;
    const std::string none = SectionText(SettingsTicks({kTickPqm}));
    EXPECT_NE(none.find("Power Quality Settings"), std::string::npos);
    EXPECT_TRUE(none.ends_with("Units Enabled:\r\n")) << none;

    pqm.m_UnitsEnabled = CPqmSettings::kSwell | CPqmSettings::kVoltageTHD;
    pqm.m_THDWindowType = 0;
    pqm.m_PeakUpdateMode = 1;
    pqm.m_DemandInterval = 0;
    const std::string two = SectionText(SettingsTicks({kTickPqm}));
    const size_t nSwell = two.find("Swell Unit:\r\n");
    const size_t nThd = two.find("Voltage THD Unit:\r\n");
    ASSERT_NE(nSwell, std::string::npos);
    ASSERT_NE(nThd, std::string::npos);
    EXPECT_LT(nSwell, nThd);
    for (const char* pszAbsent :
         {"Sag Unit:", "Interruption Unit:", "UnderVoltage Unit:", "OverVoltage Unit:", "Current TDD Unit:"})
        EXPECT_EQ(two.find(pszAbsent), std::string::npos) << pszAbsent;
    EXPECT_NE(two.find("Window Type                              Sliding\r\n"), std::string::npos);
    // " 5  " loses its leading blank.
    EXPECT_TRUE(two.ends_with("Demand Interval                          5  \r\n")) << two;

    // An index outside the four intervals shows the placeholder and stays stored.
    pqm.m_DemandInterval = 4;
    EXPECT_TRUE(SectionText(SettingsTicks({kTickPqm})).ends_with("Demand Interval                          ----\r\n"));
    EXPECT_EQ(pqm.m_DemandInterval, 4);

    pqm.m_UnitsEnabled = CPqmSettings::kInterruption | CPqmSettings::kCurrentTDD;
    const std::string interruption =
        PqmNamesLinesBetween(SectionText(SettingsTicks({kTickPqm})), "Interruption Unit:", "Current TDD Unit:");
    EXPECT_EQ(std::count(interruption.begin(), interruption.end(), '\n'), 5) << interruption; // title, 4 lines
    EXPECT_NE(interruption.find("\r\nSustained Time Max (Seconds)"), std::string::npos);
    EXPECT_NE(SectionText(SettingsTicks({kTickPqm})).find("Peak Update Mode                         On\r\n"),
              std::string::npos);
}

void PqmNamesStoreFliName(CFli& fli, int nEntry, const char* pszName)
{
    std::memset(fli.m_aszName[nEntry], 0, CFli::kNameSize);
    std::strncpy(fli.m_aszName[nEntry], pszName, CFli::kNameSize - 1);
}

void SetPqmNamesUlio(CQuorelDoc& doc)
{
    CUserLogicalIO& ulio = doc.m_userLogicalIO;
    UlioPairs::StoreName(ulio.m_aszUliName[0], CUserLogicalIO::kUliNameSize, "TRIP");
    UlioPairs::StoreName(ulio.m_aszUloName[0], CUserLogicalIO::kUloNameSize, "ALARM 1");
    UlioPairs::StoreName(ulio.m_aszUloName[9], CUserLogicalIO::kUloNameSize, "LOCKOUT");
    // The last name fills its slot: nothing beyond it is read.
    std::memset(ulio.m_aszUloName[15], 'Z', CUserLogicalIO::kUloNameSize);
    ulio.m_nUlioConfig = 0x0001;
}

// A KZR6100XSE: the three name sections in report order, a mapped, an unmapped and a named FLI entry, pair 1 not
// connected.
TEST_F(PqmNamesFixture, NameSectionsOfAKzr6100Xse)
{
    doc.m_model.m_nRelayType = kKzr6100XSE;
    for (int tab : {kTabUserLogicalIoConfig, kTabFliNames, kTabConfiguration})
        doc.m_model.m_anTabState[static_cast<size_t>(tab)] = kDataFromFile;
    SetPqmNamesUlio(doc);
    doc.m_fli.m_alIndex[1] = CFli::kNotUsed;
    doc.m_fli.m_alIndex[2] = 300;
    // A code outside the name table shows "?" and stays stored.
    doc.m_fli.m_alIndex[4] = 100;
    PqmNamesStoreFliName(doc.m_fli, 3, "BKR  (52A) TEST");
    ExpectGolden(SettingsTicks({kTickFliIndexNames, kTickUliUloConfiguration, kTickUloNames}), "NamesKzr6100Xse.txt");
}

// A KZR4300XSE: 29 FLI entries with their names whole, and no ULI/ULO configuration page.
TEST_F(PqmNamesFixture, NameSectionsOfAKzr4300Xse)
{
    doc.m_model.m_nRelayType = kKzr4300XSE;
    SetPqmNamesUlio(doc);
    doc.m_fli.m_alIndex[0] = 3;
    PqmNamesStoreFliName(doc.m_fli, 0, "BKR  (52A) TEST");
    ExpectGolden(SettingsTicks({kTickFliIndexNames, kTickUliUloConfiguration, kTickUloNames}), "NamesKzr4300Xse.txt");
    CSettingsReport report(doc, SettingsTicks({kTickUliUloConfiguration}), true);
    EXPECT_EQ(report.GetPages().GetPageCount(), 0);
    const std::string fli = SectionText(SettingsTicks({kTickFliIndexNames}));
    const std::string lines = fli.substr(fli.find("Logical Inputs"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1 + 29) << lines;
}
// Every box ticked on a KZR6100X with the UCA option: every section in the first page's order, the three settings
// groups after the global register mapping.
TEST_F(PqmNamesFixture, SelectAllWritesTheSectionsInReportOrder)
{
    doc.m_model.m_nRelayType = kKzr6100X;
    doc.m_model.m_flags.m_bUcaOption = 1;
    const CReportSelection all = SettingsTicks({kTickAlarm,
                                                kTickUserDefinableRegisters,
                                                kTickBreakerFail,
                                                kTickFliIndexNames,
                                                kTickAlternate1,
                                                kTickAlternate2,
                                                kTickUliUloConfiguration,
                                                kTickUloNames,
                                                kTickGlobalRegisterMapping,
                                                kTickCommunications,
                                                kTickWaveformCapture,
                                                kTickMasterTripOutput,
                                                kTickCounters,
                                                kTickMiscellaneous,
                                                kTickPrimary,
                                                kTickConfiguration,
                                                kTickProgrammableIo,
                                                kTickPqm,
                                                kTickUcaCommunications,
                                                kTickDnpParameters});
    const std::string text = SectionText(all);
    // A page's title is the "# " line that a blank line and the header's "# Unit Name" follow.
    std::vector<std::string> lines;
    for (size_t nAt = 0; nAt < text.size();)
    {
        const size_t nEnd = text.find("\r\n", nAt);
        lines.push_back(text.substr(nAt, nEnd - nAt));
        nAt = nEnd == std::string::npos ? text.size() : nEnd + 2;
    }
    std::vector<std::string> titles;
    for (size_t n = 0; n + 2 < lines.size(); ++n)
        if (lines[n].starts_with("# ") && lines[n + 1].empty() && lines[n + 2].starts_with("# Unit Name"))
            titles.push_back(lines[n].substr(2));
    const std::vector<std::string> expected = {
        "Digital Fault Record",
        "FLI Index User Names",
        "Global Register Mapping",
        "Primary Settings",
        "Alternate 1",
        "Alternate 2",
        "User Definable Registers",
        "Configuration Settings",
        "Counters",
        "ULI/ULO Configuration",
        "Miscellaneous",
        "Programmable I/O",
        "Alarm Thresholds",
        "User Logical Output Names",
        "Master Trip Output",
        "Breaker Fail",
        "Communications",
        "UCA Communications",
        "Power Quality Settings",
    };
    EXPECT_EQ(titles, expected) << text.substr(0, 400);
}
} // namespace
