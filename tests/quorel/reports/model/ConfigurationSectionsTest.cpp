// The settings report's sections of the configuration, the miscellaneous settings, the global register mapping
// and the master trip output: golden texts per relay type and firmware, and the edge cases of each.
#include "SettingsReportGolden.h"

#include "quorel/reports/model/ReportTexts.h"
#include "quorel/settings/model/ConfigRules.h"

#include <cstring>

namespace
{
// Sets a relay type, firmware and catalog number, renders one or more sections and checks which
// lines appear and what they hold. SetRelay comes first: it fills the model and then prepares the
// settings records from the document, after which a test changes single values, options or catalog
// characters and renders again. It does not itself write the master trip mask or the option flags,
// so tests that depend on those set them. The text helpers find a line by the start of its label
// and take its value from column 41 on.
struct ConfigSectionsFixture : SettingsGoldenFixture
{
    void SetRelay(int nType, float fFirmware, const char* pszCatalog, bool bSpecial = false)
    {
        doc.m_model.m_nRelayType = nType;
        doc.m_model.m_fFirmware = fFirmware;
        doc.m_model.m_strCatalog = pszCatalog;
        doc.m_model.m_bSpecialFirmware = bSpecial ? 1 : 0;
        doc.m_config.Initialize(doc);
        doc.m_config.SetIndex(doc);
        doc.m_userDisplayMsgs.SetIndex();
        doc.m_globRegMapping.SetIndex();
    }

    std::string ConfigText() { return SectionText(SettingsTicks({kTickConfiguration})); }
};

bool ConfigHasLine(const std::string& text, const std::string& strLabel)
{
    // This matches only the start of a line, so Group 1 would also match Group 10; callers that
    // need the difference add a blank to the label.
    return text.find("\r\n" + strLabel) != std::string::npos;
}

std::string ConfigValueOf(const std::string& text, const std::string& strLabel)
{
    const size_t nAt = text.find("\r\n" + strLabel);
    if (nAt == std::string::npos)
        return "<none>";
    // The 2 skips the line break in front of the label and the 41 the padded label column. Blanks
    // behind the value are kept, which is why some expected texts end in blanks.
    const size_t nValue = nAt + 2 + 41;
    return text.substr(nValue, text.find("\r\n", nValue) - nValue);
}

// A KZR6100 on firmware 4.0 with DNP 3.0: no SE lines, no bus voltage, no front panel, the 32 communications
// configurable settings; the four sections together.
TEST_F(ConfigSectionsFixture, Kzr6100Firmware40)
{
    SetRelay(kKzr6100, 4.0f, "737V0411-51111");
    doc.m_userDisplayMsgs.m_alMessageValue[0] = 5;
    doc.m_userDisplayMsgs.m_alMessageValue[31] = 7;
    doc.m_globRegMapping.m_alRegister[0] = 1;
    doc.m_globRegMapping.m_nMapHeader2 = 4;
    doc.m_masterTrip.m_dwTripMask = 0x80040000;
    doc.m_userDisplayMsgs.m_nMessageCount = 0x0001;
    ExpectGolden(
        SettingsTicks({kTickConfiguration, kTickMiscellaneous, kTickGlobalRegisterMapping, kTickMasterTripOutput}),
        "ConfigurationKzr6100Fw40.txt");
}

// A KZR6100XSEV on 5.39 with the OCI option and the V0 input: the front-panel lines and barrel shifters and the
// security mask.
TEST_F(ConfigSectionsFixture, Kzr6100XsevFirmware539WithOci)
{
    SetRelay(kKzr6100XSEV, 5.39f, "830E1432-61114");
    doc.m_model.m_flags.m_bCatalogOption6 = 1;
    doc.m_model.m_flags.m_bVoltageOption = 1;
    // Rear port '2' and Modbus: the security mask; reset mode fixed by character 12.
    doc.m_model.m_strCatalog = "83012342122314";
    doc.m_config.m_alExtended[CConfig::kFrontPanelSelect + 2] = 1;
    doc.m_config.m_alExtended[CConfig::kFrontPanelOperation + 5] = 1;
    doc.m_masterTrip.m_dwTripMask = 0xFFFFFFFF;
    ExpectGolden(SettingsTicks({kTickConfiguration, kTickMiscellaneous, kTickMasterTripOutput}),
                 "ConfigurationKzr6100XsevFw539.txt");
}

// A KZR6100XSYCH on 5.2 and a KZR4300XSE on 5.0.
TEST_F(ConfigSectionsFixture, Kzr6100XsychFirmware52)
{
    SetRelay(kKzr6100XSYCH, 5.2f, "845E0432-51110");
    ExpectGolden(SettingsTicks({kTickConfiguration, kTickMasterTripOutput}), "ConfigurationKzr6100XsychFw52.txt");
}

TEST_F(ConfigSectionsFixture, Kzr4300XseFirmware50)
{
    SetRelay(kKzr4300XSE, 5.0f, "820E6312-51110");
    doc.m_masterTrip.m_dwTripMask = 0xFFFFFFFF;
    ExpectGolden(SettingsTicks({kTickConfiguration, kTickMasterTripOutput}), "ConfigurationKzr4300XseFw50.txt");
}

// One relay with its options, the start of a label and whether such a line is written. The OCI and
// V0 options reach the report as model flags, since the catalog number is the same for all rows.
struct ConfigLineCase
{
    const char* m_pszName;
    int m_nType;
    float m_fFirmware;
    bool m_bSpecial;
    bool m_bOci;
    bool m_bV0;
    const char* m_pszLabel;
    bool m_bWritten;
};

TEST_F(ConfigSectionsFixture, LinesFollowTheRelayTypeFirmwareAndOptions)
{
    // The types are plain numbers: 1, 2, 4 and 5 are the KZR6100, KZR6100X, KZR6100XSEV and
    // KZR6100XSYCH; 6, 7 and 8 are the KZR4300X, KZR4300XSE and KZR4300XSEV. The boundary rows
    // matter because the firmware is a float: 4.1f is slightly less than the double 4.1, so
    // comparing with a double literal would lose lines expected from 4.1 on. A line can also come
    // and go: the slow trip time is written on 4.13, absent on 5.0 and back on 5.1.
    const ConfigLineCase cases[] = {
        {"neutral CT on a KZR6100", 1, 5.41f, false, false, false, "Neutral CT Ratio", true},
        {"no neutral CT on a KZR4300X", 6, 5.41f, false, false, false, "Neutral CT Ratio", false},
        {"no bus voltage on a KZR4300X", 6, 5.41f, false, false, true, "Vbus Ratio", false},
        {"Vbus on a KZR6100XSYCH from 4.1", 5, 4.1f, false, false, false, "Vbus Ratio", true},
        {"Vbus on a KZR6100XSYCH before 4.1 only with the V0 input", 5, 4.0f, false, false, false, "Vbus Ratio", false},
        {"Vbus on a KZR6100XSEV before 4.1 with the V0 input", 4, 4.0f, false, false, true, "Vbus Ratio", true},
        {"SE V0 on a KZR6100XSEV from 4.1 with the V0 input", 4, 4.1f, false, false, true, "SE V0 PT Ratio", true},
        {"no SE V0 on a KZR6100XSEV without it", 4, 4.1f, false, false, false, "SE V0 PT Ratio", false},
        {"SE V0 on a KZR4300XSEV of the special firmware", 8, 5.41f, true, false, true, "SE V0 PT Ratio", true},
        {"SE I0 on a KZR4300XSE", 7, 5.41f, false, false, false, "SE (I0) CT Ratio", true},
        {"no SE I0 on a KZR6100X", 2, 5.41f, false, false, false, "SE (I0) CT Ratio", false},
        {"no slow trip on 5.0", 2, 5.0f, false, false, false, "Slow Trip Time", false},
        {"slow trip on 4.13", 2, 4.13f, false, false, false, "Slow Trip Time", true},
        {"slow trip on 5.1", 2, 5.1f, false, false, false, "Slow Trip Time", true},
        {"no slow trip with the special firmware", 2, 5.1f, true, false, false, "Slow Trip Time", false},
        {"OCI buttons on 5.1", 2, 5.1f, false, true, false, "OCI Ctrl Buttons", true},
        {"no OCI buttons on 5.39", 2, 5.39f, false, true, false, "OCI Ctrl Buttons", false},
        {"breaker button on 5.39", 2, 5.39f, false, true, false, "Breaker Ctrl Button", true},
        {"no breaker button without the option", 2, 5.39f, false, false, false, "Breaker Ctrl Button", false},
        {"front panel on 5.39", 2, 5.39f, false, true, false, "Front Panel C6 Operation", true},
        {"no front panel without the option", 2, 5.39f, false, false, false, "Front Panel C1 Select", false},
        {"barrel shifters on 5.39", 2, 5.39f, false, false, false, "Barrel Shifter B", true},
        {"no barrel shifters on 5.2", 2, 5.2f, false, true, false, "Barrel Shifter A", false},
    };
    for (const ConfigLineCase& c : cases)
    {
        SetRelay(c.m_nType, c.m_fFirmware, "830E1432-51110", c.m_bSpecial);
        // Both flags are written for each row, also as 0, because the document is shared by all
        // rows and a flag set for one would otherwise reach the next.
        doc.m_model.m_flags.m_bCatalogOption6 = c.m_bOci ? 1 : 0;
        doc.m_model.m_flags.m_bVoltageOption = c.m_bV0 ? 1 : 0;
        EXPECT_EQ(ConfigHasLine(ConfigText(), c.m_pszLabel), c.m_bWritten) << c.m_pszName;
    }
}

TEST_F(ConfigSectionsFixture, CatalogCharactersChooseResetModeAndVcnInvert)
{
    SetRelay(kKzr6100X, 5.41f, "830E1432-51110");
    EXPECT_TRUE(ConfigHasLine(ConfigText(), "Reset Mode"));
    EXPECT_FALSE(ConfigHasLine(ConfigText(), "VCN Invert Mode"));
    // No second SetRelay is needed, as the report reads the catalog anew for each text. This
    // number differs from the first at indexes 11 and 12 and is one character shorter, which drops
    // Reset Mode and adds VCN Invert Mode.
    doc.m_model.m_strCatalog = "830E1432-5123";
    EXPECT_FALSE(ConfigHasLine(ConfigText(), "Reset Mode"));
    EXPECT_TRUE(ConfigHasLine(ConfigText(), "VCN Invert Mode"));
    // A short catalog number reads no character beyond its end.
    doc.m_model.m_strCatalog = "8";
    EXPECT_TRUE(ConfigHasLine(ConfigText(), "Reset Mode"));
}

TEST_F(ConfigSectionsFixture, OutOfRangeAndOutOfListValues)
{
    SetRelay(kKzr6100X, 5.41f, "830E1432-51110");
    // The limits come from the row that SetIndex picked for this relay, so the test does not
    // depend on fixed numbers. kIndexCloseFailureTime addresses the list of rows,
    // kCloseFailureTime the list of values.
    const CSettingRange range =
        doc.GetRangeTable().GetSettingRange(doc.m_config.m_index.m_anRow[CConfig::kIndexCloseFailureTime]);
    doc.m_config.m_alConfig[CConfig::kCloseFailureTime] = range.m_lMax + 1;
    // A stored choice the record has no text for shows the placeholder, and the record keeps it.
    doc.m_config.m_alConfig[CConfig::kVtConnection] = 9;
    doc.m_config.m_alConfig[CConfig::kDemandInterval] = -1;
    const std::string text = ConfigText();
    EXPECT_EQ(ConfigValueOf(text, "Close Failure Time (cycles)"), "Disabled");
    EXPECT_EQ(ConfigValueOf(text, "VT Connection"), "----");
    EXPECT_EQ(ConfigValueOf(text, "Demand Meter - Minutes"), "----");
    EXPECT_EQ(doc.m_config.m_alConfig[CConfig::kVtConnection], 9);
    // One below the minimum reads Disabled just as one above the maximum did, while the minimum
    // itself is a real value.
    doc.m_config.m_alConfig[CConfig::kCloseFailureTime] = range.m_lMin - 1;
    EXPECT_EQ(ConfigValueOf(ConfigText(), "Close Failure Time (cycles)"), "Disabled");
    doc.m_config.m_alConfig[CConfig::kCloseFailureTime] = range.m_lMin;
    EXPECT_NE(ConfigValueOf(ConfigText(), "Close Failure Time (cycles)"), "Disabled");
}

TEST_F(ConfigSectionsFixture, MiscellaneousFollowsTheCatalog)
{
    SetRelay(kKzr6100X, 5.41f, "830E1432-51110");
    const std::string disabled = SectionText(SettingsTicks({kTickMiscellaneous}));
    EXPECT_NE(disabled.find("\r\nCommunications Configurable Settings      Disabled\r\n"), std::string::npos)
        << disabled;
    // This value stands one column further right than the others: the 13 characters of the label
    // are padded to 42, so ConfigValueOf would return it with a leading blank.
    EXPECT_NE(disabled.find("\r\nSecurity Mask" + std::string(42 - 13, ' ') + "Disabled\r\n"), std::string::npos);
    EXPECT_EQ(disabled.find("Setting 1"), std::string::npos);
    EXPECT_EQ(disabled.find("Group 0"), std::string::npos);

    // Modbus on rear port '2': the mask, set bit 0 locking group 0.
    doc.m_model.m_strCatalog = "8301234-2123344";
    // The mask needs both characters, '4' at index 13 and a rear port such as '2' at index 7; with
    // '5' at index 7 below, the groups vanish although index 13 is unchanged. The characters are
    // overwritten in place, so the number must have at least 14.
    doc.m_model.m_strCatalog[13] = '4';
    doc.m_model.m_strCatalog[7] = '2';
    // m_nMessageCount holds the mask bits here, not a number of messages: 0x0001 sets bit 0 alone,
    // so Group 0 reads Off while groups 1 and 15 read On.
    doc.m_userDisplayMsgs.m_nMessageCount = 0x0001;
    const std::string mask = SectionText(SettingsTicks({kTickMiscellaneous}));
    EXPECT_EQ(ConfigValueOf(mask, "Group 0 "), "Off");
    EXPECT_EQ(ConfigValueOf(mask, "Group 1 "), "On  ");
    EXPECT_EQ(ConfigValueOf(mask, "Group 15"), "On  ");
    doc.m_model.m_strCatalog[7] = '5';
    EXPECT_EQ(SectionText(SettingsTicks({kTickMiscellaneous})).find("Group 0"), std::string::npos);

    // A message line that fills its slot is read no further.
    std::memset(doc.m_userDisplayMsgs.m_aszMessage[3], 'M', CUserDisplayMsgs::kMessageSize);
    EXPECT_EQ(ConfigValueOf(SectionText(SettingsTicks({kTickMiscellaneous})), "Line 4"), std::string(21, 'M'));
}

TEST_F(ConfigSectionsFixture, MasterTripLinesFollowTheRelay)
{
    SetRelay(kKzr6100, 5.41f, "737V0411-51110", true);
    // Bit 19 switches Retrip, which this KZR6100 shows with the special firmware; the KZR6100X
    // without that firmware further down has no such line.
    doc.m_masterTrip.m_dwTripMask = 0x00080000;
    std::string text = SectionText(SettingsTicks({kTickMasterTripOutput}));
    EXPECT_EQ(ConfigValueOf(text, "Retrip"), "Enabled");
    EXPECT_EQ(ConfigValueOf(text, "51P (3I>)"), "Disabled");
    EXPECT_FALSE(ConfigHasLine(text, "46A"));

    SetRelay(kKzr6100, 5.41f, "737V0411-51110");
    EXPECT_FALSE(ConfigHasLine(SectionText(SettingsTicks({kTickMasterTripOutput})), "46A"));
    SetRelay(kKzr6100X, 5.2f, "830E1432-51110");
    // Bit 22 switches 46A. On a KZR6100X firmware 5.2 writes the line and 5.1 does not, and the
    // plain KZR6100 lacks it even on 5.41.
    doc.m_masterTrip.m_dwTripMask = 0x00400000;
    text = SectionText(SettingsTicks({kTickMasterTripOutput}));
    EXPECT_EQ(ConfigValueOf(text, "46A  (Insc>A) "), "Enabled");
    EXPECT_FALSE(ConfigHasLine(text, "Retrip"));
    SetRelay(kKzr6100X, 5.1f, "830E1432-51110");
    EXPECT_FALSE(ConfigHasLine(SectionText(SettingsTicks({kTickMasterTripOutput})), "46A"));

    // The KZR4300X family stops after 46.
    SetRelay(kKzr4300X, 5.41f, "820E6312-51110", true);
    text = SectionText(SettingsTicks({kTickMasterTripOutput}));
    // Comparing the end of the text makes a further line fail the test whatever its label is. The
    // mask still holds bit 22 from above, which does not enable 46.
    EXPECT_TRUE(text.ends_with("46 (Insc>)                               Disabled\r\n")) << text;
}
} // namespace
