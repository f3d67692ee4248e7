// The settings report's settings-group pages: golden texts per relay type, firmware, the special firmware and the
// second (IEC) range table, and the edge cases of the overcurrent block and the element blocks.
#include "SettingsReportGolden.h"

#include "quorel/elements/model/OvercurrentRules.h"
#include "quorel/elements/model/SyncCheckRules.h"
#include "quorel/records/RelayType.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using GV = CSettings::EValue;

struct GroupSectionsFixture : SettingsGoldenFixture
{
    // The relay or file the groups belong to, and every group's defaults, flags and range rows for it.
    void SetRelay(int nType, float fFirmware, const char* pszCatalog, bool bSpecial = false, bool bIecTable = false)
    {
        doc.m_model.m_nRelayType = nType;
        doc.m_model.m_fFirmware = fFirmware;
        doc.m_model.m_strCatalog = pszCatalog;
        doc.m_model.m_bSpecialFirmware = bSpecial ? 1 : 0;
        doc.m_model.m_bIecTable = bIecTable ? 1 : 0;
        for (int n = 0; n < CQuorelDoc::kSettingsGroups; ++n)
        {
            doc.m_aGroups[n].Initialize(doc, CSettings::kGroupPrimary + n);
            doc.m_aGroups[n].SetFlags(doc);
            doc.m_aGroups[n].SetIndex(doc);
        }
    }

    CSettings& Primary() { return doc.m_aGroups[0]; }
    int32_t* Values(int nGroup = 0) { return doc.m_aGroups[nGroup].m_alValue; }
    std::string PrimaryText(bool bToFile = true) { return SectionText(SettingsTicks({kTickPrimary}), bToFile); }
};

// The text from the first line that begins with strFrom up to the line that begins with strTo (the end when
// there is none); empty when strFrom is not there.
std::string GroupLinesBetween(const std::string& text, const std::string& strFrom, const std::string& strTo)
{
    const size_t nFrom = text.find("\n" + strFrom);
    if (nFrom == std::string::npos)
        return {};
    const size_t nTo = strTo.empty() ? std::string::npos : text.find("\n" + strTo, nFrom + 1);
    return text.substr(nFrom + 1, nTo == std::string::npos ? std::string::npos : nTo - nFrom);
}

// The value of the first setting line with strLabel after strFrom, or "<none>".
std::string GroupValueAfter(const std::string& textIn, const std::string& strFrom, const std::string& strLabel)
{
    const std::string text = "\n" + textIn;
    const size_t nFrom = text.find("\n" + strFrom);
    if (nFrom == std::string::npos)
        return "<none>";
    const size_t nAt = text.find("\n" + strLabel + " ", nFrom);
    if (nAt == std::string::npos)
        return "<none>";
    const size_t nValue = nAt + 1 + 41;
    return text.substr(nValue, text.find("\r\n", nValue) - nValue);
}

bool GroupHas(const std::string& text, const std::string& strLine)
{
    return text.find("\n" + strLine) != std::string::npos;
}

// A KZR6100 on firmware 4.0, printed: 50P-1 "Standard" with a minimum response, 50N-2 enabled, 67P on a definite
// time, 81 with one stage, no 59G, 47, distance or synchronism check.
TEST_F(GroupSectionsFixture, Kzr6100Firmware40)
{
    SetRelay(kKzr6100, 4.0f, "737V0411-51111");
    doc.m_model.m_anTabState[kTabPrimary] = kDataFromRelay;
    int32_t* v = Values();
    v[GV::k51PMinResponse] = 5;
    v[GV::k50P1MinResponse] = 3;
    v[GV::k50P2Select] = 1;
    v[GV::k50N2Select] = 1;
    v[GV::k67PSelect] = 1;
    v[GV::k67PCurve] = 4;
    v[GV::k81Select] = 1;
    v[GV::k27Select] = 1;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr6100Fw40.txt");
}

// A KZR6100XSEV on 5.39, Alternate 1: 50N-2 directional SEF with its angle, 46A, 59G, 47, the distance zones (one
// reverse), the recloser to shot 3, 67N on the polarisation list, 81 with both stages.
TEST_F(GroupSectionsFixture, Kzr6100XsevFirmware539)
{
    SetRelay(kKzr6100XSEV, 5.39f, "830E1432-61114");
    doc.m_model.m_anTabState[kTabAlternate1] = kDataFromFile;
    int32_t* v = Values(1);
    v[GV::k51PCurve] = 4;
    v[GV::k50N2Select] = 3;
    v[GV::k46ACurve] = 3;
    v[GV::k59GSelect] = 1;
    v[GV::k47Select] = 1;
    v[CSettings::ZoneValue(0, CSettings::kZoneSelect)] = 1;
    v[CSettings::ZoneValue(2, CSettings::kZoneSelect)] = 1;
    v[CSettings::ZoneValue(2, CSettings::kZoneI1Supervision)] = 0;
    v[GV::k79Shot1Elements] = 0x0F18;
    v[GV::k79Shot1OpenTime] = 50;
    v[GV::k79Shot2Elements] = 0x0008;
    v[GV::k79Shot2OpenTime] = 100;
    v[GV::k79Shot3OpenTime] = 99999;
    v[GV::k79VSelect] = 1;
    v[GV::k67NSelect] = 4;
    v[GV::k32N2Select] = 2;
    v[GV::k81Select] = 2;
    ExpectGolden(SettingsTicks({kTickAlternate1}), "GroupKzr6100XsevFw539.txt");
}

// A KZR6100XSYCH on 5.2, Alternate 2: the synchronism check with its supervision, the breaker close time and 46A.
TEST_F(GroupSectionsFixture, Kzr6100XsychFirmware52)
{
    SetRelay(kKzr6100XSYCH, 5.2f, "845E0432-51130");
    int32_t* v = Values(2);
    v[GV::k25Select] = CSyncCheckRules::kElementOn | CSyncCheckRules::kLiveBusDeadLine | CSyncCheckRules::kReclosing;
    v[GV::k25PhaseSelect] = 4;
    v[GV::k81Select] = 3;
    ExpectGolden(SettingsTicks({kTickAlternate2}), "GroupKzr6100XsychFw52.txt");
}

// A KZR4300XSE on 5.0 with IEC curves: the time dials through the IEC time-multiplier row, 27 alone, no
// directional, frequency or synchronism check.
TEST_F(GroupSectionsFixture, Kzr4300XseFirmware50IecCurves)
{
    SetRelay(kKzr4300XSE, 5.0f, "820E6312-51110");
    int32_t* v = Values();
    v[GV::k51PCurve] = 11; // "IEC Inverse"
    v[GV::k51PTimeDial] = 40;
    v[GV::k51NCurve] = 12; // "IEC Inverse"
    v[GV::k51NTimeDial] = 50;
    v[GV::k46Curve] = 10; // "IEC Ext Inv"
    v[GV::k46TimeDial] = 100;
    v[GV::k50N2Select] = 2;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr4300XseFw50Iec.txt");
}

// A KZR6100XSEV on 4.1 with the second (IEC) range table: its own curve, 50N-2 (IN/IO) and 81 lists, 59G and no
// 47.
TEST_F(GroupSectionsFixture, Kzr6100XsevSecondTableFirmware41)
{
    SetRelay(kKzr6100XSEV, 4.1f, "830E1432-61114", false, true);
    int32_t* v = Values();
    v[GV::k51PCurve] = 4; // "Definite T." in the second list
    v[GV::k50N2Select] = 2;
    v[GV::k67NSelect] = 1;
    v[GV::k81Select] = 1;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr6100XsevSecondTableFw41.txt");
}

// The special firmware on a KZR6100XSE: the 46 mode, the 59 voltage selection, no 59G, 47, distance or 46A, 51P in
// every shot, the 67N select on the seven-position list of the catalog's current range.
TEST_F(GroupSectionsFixture, SpecialFirmware)
{
    SetRelay(kKzr6100XSE, 5.39f, "830E4432-61114", true);
    int32_t* v = Values();
    v[GV::k46Curve] = (1 << 6) | 3;
    v[GV::k59Select] = 2;
    v[GV::k79Shot1Elements] = 0x8000 | 0x0010;
    v[GV::k79Shot1OpenTime] = 100;
    v[GV::k67NSelect] = 5;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupSpecialFirmware.txt");
}
} // namespace

namespace
{
int GroupRowOf(const CSettings& group, int nValue)
{
    return group.m_index.m_anRow[CSettings::IndexEntryOf(nValue)];
}

struct GroupLineCase
{
    const char* m_pszName;
    int m_nType;
    float m_fFirmware;
    bool m_bSpecial;
    int m_nValue; // the group value set, or -1
    int32_t m_lRaw;
    const char* m_pszFrom; // the subtitle the lines are looked for after
    const char* m_pszTo;   // the subtitle that ends them
    std::vector<const char*> m_present;
    std::vector<const char*> m_absent;
};

// Which lines and subtitles the overcurrent block writes for a curve, a select, the relay type and the firmware.
TEST_F(GroupSectionsFixture, OvercurrentLinesFollowTheCurvesSelectsTypeAndFirmware)
{
    const GroupLineCase cases[] = {
        {"51N off: no 50N elements, 46 follows",
         kKzr6100X,
         5.2f,
         false,
         GV::k51NCurve,
         9,
         "51N (IN>)",
         "",
         {"Curve                                    Disabled\r\n\r\n46 (Insc>)"},
         {"50N-1 (IN>>1)", "50N-2 (IN>>2)", "50N-3 (IN>>3)"}},
        {"special firmware, 46 off: its select alone, no 46A",
         kKzr6100XSE,
         5.39f,
         true,
         GV::k46Curve,
         3,
         "46 (Insc>)",
         "2-Phase",
         {"Select                                   Disabled\r\n\r\nCold Load Time"},
         {"46A", "Curve"}},
        {"46A from 5.2 on a KZR6100X",
         kKzr6100X,
         5.2f,
         false,
         -1,
         0,
         "46 (Insc>)",
         "Cold Load Time",
         {"46A  (Insc>A) "},
         {}},
        {"no 46A on 5.19", kKzr6100X, 5.19f, false, -1, 0, "46 (Insc>)", "Cold Load Time", {}, {"46A"}},
        {"no 46A on a KZR6100", kKzr6100, 5.2f, false, -1, 0, "46 (Insc>)", "Cold Load Time", {}, {"46A"}},
        {"neutral cold load time on a KZR6100XSE",
         kKzr6100XSE,
         5.2f,
         false,
         -1,
         0,
         "Cold Load Time",
         "2-Phase",
         {"Neutral Cold Load Time"},
         {}},
        {"no neutral cold load time on a KZR6100XSYCH",
         kKzr6100XSYCH,
         5.2f,
         false,
         -1,
         0,
         "Cold Load Time",
         "2-Phase",
         {},
         {"Neutral Cold Load Time"}},
        {"no neutral cold load time on a KZR4300X",
         kKzr4300X,
         5.2f,
         false,
         -1,
         0,
         "Cold Load Time",
         "2-Phase",
         {},
         {"Neutral Cold Load Time"}},
        {"50N-2 enabled on a KZR6100: PickupX",
         kKzr6100,
         5.2f,
         false,
         GV::k50N2Select,
         1,
         "50N-2 (IN>>2)",
         "50N-3",
         {"PickupX", "Time Delay"},
         {"Torque Angle", "Pickup  "}},
        {"50N-2 SEF on a KZR4300XSEV: the sensitive-earth pickup",
         kKzr4300XSEV,
         5.2f,
         false,
         GV::k50N2Select,
         2,
         "50N-2 (IN>>2)",
         "50N-3",
         {"Select                                   SEF", "Pickup  "},
         {"PickupX", "Torque Angle"}},
        {"50P-1 definite time: its delay",
         kKzr6100X,
         5.2f,
         false,
         GV::k50P1Curve,
         3,
         "50P-1",
         "50P-2",
         {"Time Delay"},
         {"Time Dial"}},
    };
    for (const GroupLineCase& c : cases)
    {
        SetRelay(c.m_nType, c.m_fFirmware, "830E1432-61110", c.m_bSpecial);
        if (c.m_nValue >= 0)
            Values()[c.m_nValue] = c.m_lRaw;
        const std::string lines = GroupLinesBetween(PrimaryText(), c.m_pszFrom, c.m_pszTo);
        ASSERT_FALSE(lines.empty()) << c.m_pszName;
        for (const char* pszLine : c.m_present)
            EXPECT_NE(lines.find(pszLine), std::string::npos) << c.m_pszName << ": " << pszLine << "\n" << lines;
        for (const char* pszLine : c.m_absent)
            EXPECT_EQ(lines.find(pszLine), std::string::npos) << c.m_pszName << ": " << pszLine << "\n" << lines;
    }
}

// The recloser-curve option on the first range table: 51P shows its letter curve, 51N and 50N-1 number curves,
// 50P-1 letters after "Disable".
TEST_F(GroupSectionsFixture, RecloserCurveOptionShowsLetterAndNumberCurves)
{
    SetRelay(kKzr6100X, 5.2f, "830E1432-61210");
    ASSERT_TRUE(doc.m_model.m_flags.m_bCatalog11OptionB);
    int32_t* v = Values();
    v[GV::k51PCurve] = 5;
    v[GV::k51NCurve] = 4;
    v[GV::k50P1Curve] = 8;
    v[GV::k50N1Curve] = 3;
    const std::string text = PrimaryText();
    EXPECT_EQ(GroupValueAfter(text, "51P (3I>)", "Curve"), "K");
    EXPECT_EQ(GroupValueAfter(text, "51N (IN>)", "Curve"), "8+");
    EXPECT_EQ(GroupValueAfter(text, "50P-1(3I>>1):", "Curve"), "R");
    EXPECT_EQ(GroupValueAfter(text, "50N-1 (IN>>1)", "Curve"), "8");
    // No letter curve is "Standard": 50P-1 prints its time line.
    EXPECT_NE(GroupValueAfter(text, "50P-1(3I>>1):", "Time Dial"), "<none>");
}

// An IEC curve of a KZR4300X times on the IEC time multiplier (row 61 of the second table) whether the document
// works with the first or the second table; the document's flag and the group's range rows read the same after
// printing as before.
TEST_F(GroupSectionsFixture, IecTimeDialLeavesTheDocumentAsItWas)
{
    for (int bIecFlag : {0, 1})
    {
        SetRelay(kKzr4300XSE, 5.2f, "820E6312-51110");
        CSettings& group = Primary();
        group.m_alValue[GV::k51PCurve] = 11; // "IEC Inverse"
        group.m_alValue[GV::k51PTimeDial] = 30;
        doc.m_model.m_bIecTable = bIecFlag;
        const int nRowBefore = GroupRowOf(group, GV::k51PTimeDial);
        const std::string text = PrimaryText();
        std::string expected = CSettingRangeTable::Iec().FormatSettingValue(30, COvercurrentRules::kIecTimeDialRow);
        expected.erase(0, expected.find_first_not_of(' '));
        EXPECT_EQ(GroupValueAfter(text, "51P (3I>)", "Time Dial"), expected) << bIecFlag;
        EXPECT_EQ(expected, "0.15  ");
        EXPECT_EQ(doc.m_model.m_bIecTable, bIecFlag);
        EXPECT_EQ(GroupRowOf(group, GV::k51PTimeDial), nRowBefore);
    }
    // A curve that is not IEC uses the group's own row; on a KZR6100X the same index is no IEC curve.
    SetRelay(kKzr4300XSE, 5.2f, "820E6312-51110");
    Values()[GV::k51PCurve] = 2;
    Values()[GV::k51PTimeDial] = 100;
    EXPECT_EQ(GroupValueAfter(PrimaryText(), "51P (3I>)", "Time Dial"), "5.00  ");
    SetRelay(kKzr6100X, 5.2f, "830E1432-61110");
    Values()[GV::k51PCurve] = 11;
    Values()[GV::k51PTimeDial] = 100;
    const std::string kzr6100X = PrimaryText();
    EXPECT_EQ(GroupValueAfter(kzr6100X, "51P (3I>)", "Curve"), "User 3");
    EXPECT_EQ(GroupValueAfter(kzr6100X, "51P (3I>)", "Time Dial"), "5.00  ");
}

// The special firmware's 46 mode bits do not hide an IEC curve: the time multiplier is shown as the overcurrent
// dialog shows it (mended: the whole 46 value was compared, so an enabled 46 printed its IEC dial on the wrong row).
TEST_F(GroupSectionsFixture, Iec46CurveWithItsModeBitsKeepsTheIecRow)
{
    SetRelay(kKzr4300XSEV, 5.39f, "820E6312-51110", true);
    Values()[GV::k46Curve] = (1 << 6) | 12; // Enable, "IEC Inverse"
    Values()[GV::k46TimeDial] = 40;
    const std::string text = PrimaryText();
    EXPECT_EQ(GroupValueAfter(text, "46 (Insc>)", "Curve"), "IEC Inverse");
    EXPECT_EQ(GroupValueAfter(text, "46 (Insc>)", "Time Dial"), "0.20  ");
}

// Stored codes that no list names print "----" and stay stored; an 81 select outside its list ends the block.
TEST_F(GroupSectionsFixture, IndexesOutsideTheirListsPrintThePlaceholder)
{
    SetRelay(kKzr6100XSYCH, 5.2f, "845E0432-51130");
    int32_t* v = Values();
    v[GV::k51PCurve] = 40;
    v[GV::k50N2Select] = -1;
    v[CSettings::ZoneValue(1, CSettings::kZoneSelect)] = 7;
    v[GV::k67PSelect] = 9;
    v[GV::k81Select] = 4;
    v[GV::k25Select] = CSyncCheckRules::kElementOn;
    v[GV::k25PhaseSelect] = 9;
    const std::vector<int32_t> stored(v, v + CSettings::kValues);
    const std::string text = PrimaryText();
    EXPECT_EQ(GroupValueAfter(text, "51P (3I>)", "Curve"), "----");
    EXPECT_EQ(GroupValueAfter(text, "50N-2 (IN>>2)", "Select"), "----");
    EXPECT_EQ(GroupValueAfter(text, "21P-2 (Ph Dist-2)", "Select"), "----");
    EXPECT_EQ(GroupValueAfter(text, "67P (3I>->)", "Select"), "----");
    EXPECT_EQ(GroupValueAfter(text, "81(f)", "Select"), "----");
    EXPECT_EQ(GroupLinesBetween(text, "81(f)", "--------------------Synchronism").find("81S"), std::string::npos);
    EXPECT_EQ(GroupValueAfter(text, "--------------------Synchronism", "Phase Select"), "----");
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), v));
}

// The recloser stops at the first open time above its row ("Lockout"); the fifth is also "Lockout" at its row's
// minimum; a group whose 51N is off prints only the phase elements in its shots.
TEST_F(GroupSectionsFixture, RecloserShotsEndAtTheFirstLockout)
{
    SetRelay(kKzr6100X, 5.2f, "830E1432-61110");
    CSettings& group = Primary();
    int32_t* v = group.m_alValue;
    const CSettingRangeTable& table = doc.GetRangeTable();
    v[GV::k79Shot1OpenTime] = table.GetSettingMax(GroupRowOf(group, GV::k79Shot1OpenTime)) + 1;
    std::string text = PrimaryText();
    EXPECT_EQ(GroupValueAfter(text, "79 (O->I)", "#1 Open Time:"), "Lockout");
    EXPECT_FALSE(GroupHas(text, "  #2 Pickup"));

    for (GV eOpenTime : {GV::k79Shot1OpenTime, GV::k79Shot2OpenTime, GV::k79Shot3OpenTime, GV::k79Shot4OpenTime})
        v[eOpenTime] = table.GetSettingMin(GroupRowOf(group, eOpenTime)) + 10;
    v[GV::k79Shot5OpenTime] = table.GetSettingMin(GroupRowOf(group, GV::k79Shot5OpenTime));
    v[GV::k51NCurve] = 9; // "Disable"
    v[GV::k50P2Select] = 1;
    text = PrimaryText();
    EXPECT_TRUE(GroupHas(text, "  #5 Pickup"));
    EXPECT_EQ(GroupValueAfter(text, "  #4 Pickup", "#4 Open Time:").find("Lockout"), std::string::npos);
    EXPECT_EQ(GroupValueAfter(text, "  #5 Pickup", "#5 Open Time:"), "Lockout");
    const std::string shot = GroupLinesBetween(text, "  #2 Pickup", "#2 Open Time:");
    EXPECT_NE(shot.find("50P-2 (3I>>2)                            Enabled"), std::string::npos) << shot;
    EXPECT_EQ(shot.find("51N"), std::string::npos) << shot;
    EXPECT_EQ(shot.find("50N"), std::string::npos) << shot;
}

// A shot element reads "Enabled" with its enable bit alone, "Lockout" with both bits, "Disabled" without the
// enable bit even when its lockout bit is set.
TEST_F(GroupSectionsFixture, ShotElementStatesFollowTheirBits)
{
    SetRelay(kKzr6100X, 5.2f, "830E1432-61110");
    int32_t* v = Values();
    v[GV::k50P2Select] = v[GV::k50P3Select] = v[GV::k50N3Select] = 1;
    v[GV::k79Shot1Elements] = 0x0020 | 0x0040 | 0x4000 | 0x0400;
    const std::string shot = GroupLinesBetween(PrimaryText(), "  #1 Pickup", "#1 Open Time:");
    EXPECT_EQ(GroupValueAfter(shot, "  #1", "50P-2 (3I>>2)"), "Enabled");
    EXPECT_EQ(GroupValueAfter(shot, "  #1", "50P-3 (3I>>3)"), "Lockout");
    EXPECT_EQ(GroupValueAfter(shot, "  #1", "50N-3 (IN>>3)"), "Disabled");
    EXPECT_EQ(GroupValueAfter(shot, "  #1", "51N (IN>)"), "Disabled");
}

// The 67N select of a KZR6100XSEV before 4.1 comes from the seven-position list: the unnamed value 3 reads as its
// first entry and stays stored.
TEST_F(GroupSectionsFixture, SevenPosition67NSelectBefore41)
{
    SetRelay(kKzr6100XSEV, 4.0f, "830E1432-61110");
    Values()[GV::k67NSelect] = 3;
    EXPECT_EQ(GroupValueAfter(PrimaryText(), "67N (IN>->)", "Select"), "Disabled");
    EXPECT_EQ(Values()[GV::k67NSelect], 3);
    Values()[GV::k67NSelect] = 5;
    EXPECT_EQ(GroupValueAfter(PrimaryText(), "67N (IN>->)", "Select"), "Enable - Zero Seq");
}

// 81: one stage, both stages, and a pickup outside its row ("Disabled") without its time delay.
TEST_F(GroupSectionsFixture, FrequencyStagesFollowTheSelect)
{
    SetRelay(kKzr6100X, 5.2f, "830E1432-61110");
    CSettings& group = Primary();
    int32_t* v = group.m_alValue;
    v[GV::k81Select] = 1;
    std::string text = PrimaryText();
    EXPECT_TRUE(GroupHas(text, "#1 Time Delay"));
    EXPECT_FALSE(GroupHas(text, "#2 Pickup"));
    v[GV::k81Select] = 2;
    v[GV::k81R2Pickup] = doc.GetRangeTable().GetSettingMax(GroupRowOf(group, GV::k81R2Pickup)) + 1;
    text = PrimaryText();
    const std::string under = GroupLinesBetween(text, "81S (f<)", "81R (f>)");
    const std::string over = GroupLinesBetween(text, "81R (f>)", "81V (fU<)");
    EXPECT_TRUE(GroupHas(under, "#2 Time Delay")) << under;
    EXPECT_EQ(GroupValueAfter(over, "81R", "#2 Pickup"), "Disabled");
    EXPECT_FALSE(GroupHas(over, "#2 Time Delay")) << over;
}

struct GroupSyncCase
{
    float m_fFirmware;
    int32_t m_lBreakerClose;
    const char* m_pszBreakerLine; // nullptr: no synchronism check block; "": no breaker close time line
};

// The synchronism check block by firmware, and the breaker close time: "Disabled" above 150, only above 4.0.
TEST_F(GroupSectionsFixture, SyncCheckByFirmwareAndBreakerCloseTime)
{
    const GroupSyncCase cases[] = {
        {2.5f, 100, nullptr}, {2.0f, 100, ""}, {4.0f, 100, ""}, {5.2f, 151, "Disabled"}, {5.2f, 150, "15.0  "},
    };
    for (const GroupSyncCase& c : cases)
    {
        SetRelay(kKzr6100XSYCH, c.m_fFirmware, "845E0432-51110");
        Values()[GV::k25Select] = CSyncCheckRules::kElementOn;
        Values()[GV::k25BreakerCloseTime] = c.m_lBreakerClose;
        const std::string text = PrimaryText();
        if (!c.m_pszBreakerLine)
        {
            EXPECT_FALSE(GroupHas(text, "--------------------Synchronism")) << c.m_fFirmware;
            continue;
        }
        EXPECT_TRUE(GroupHas(text, "--------------------Synchronism")) << c.m_fFirmware;
        if (*c.m_pszBreakerLine == '\0')
            EXPECT_FALSE(GroupHas(text, "Breaker CLT")) << c.m_fFirmware;
        else
            EXPECT_EQ(GroupValueAfter(text, "--------------------Synchronism", "Breaker CLT"), c.m_pszBreakerLine)
                << c.m_lBreakerClose;
    }
}

// On paper the group page has no blank lines around its subtitles; the element lines are the same.
TEST_F(GroupSectionsFixture, PrintedPageHasNoBlankLinesAroundSubtitles)
{
    SetRelay(kKzr6100, 5.2f, "737V0411-51111");
    const std::string printed = PrimaryText(false);
    EXPECT_NE(printed.find("--------------------Overcurrent----------------------------51P (3I>)Curve"),
              std::string::npos);
}
} // namespace
