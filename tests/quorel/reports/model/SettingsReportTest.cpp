/*
 * Checks the settings report from the choice of its sections to the text on its pages. The first
 * tests run tables of relay type, firmware and option values through a fresh document and compare
 * the results directly. The golden tests fill the fixture's document, build a report from a
 * selection and compare the joined page text with a stored file, while the capture tests and the
 * closing timer test look for single lines. The report reads its values from the document, so a
 * test stores them before it builds the report.
 */
#include "quorel/reports/model/SettingsReport.h"
#include "SettingsReportGolden.h"
#include "quorel/reports/model/ReportFormat.h"
#include "quorel/reports/model/ReportTexts.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using Sections = std::vector<ESettingsSection>;

// One row of the limit table: the model values that go into the document and the limit the report
// must give back for them.
struct LimitCase
{
    int m_nType;
    float m_fFirmware;
    int m_bSpecial;
    int m_bOci;
    int m_nLimit;
};

TEST(SettingsReport, LogicalOutputNameLimitFollowsTheFirmware)
{
    // The limit does not simply rise with the firmware. For type 2 it is 123 at 4.13, 166 at 4.14
    // and 4.15, and 123 again at 4.16, so both edges of that step have a row. Special firmware
    // holds type 2 at 110 even at 5.41, and type 1 gets 110 at 5.41 although its option is set.
    const LimitCase cases[] = {
        {2, 4.0f, 0, 0, 110},  {2, 4.1f, 0, 0, 123},  {2, 4.13f, 0, 0, 123}, {2, 4.14f, 0, 0, 166},
        {2, 4.15f, 0, 0, 166}, {2, 4.16f, 0, 0, 123}, {3, 5.0f, 0, 1, 136},  {3, 5.1f, 0, 0, 136},
        {3, 5.1f, 0, 1, 153},  {3, 5.2f, 0, 1, 166},  {4, 5.29f, 0, 0, 167}, {4, 5.39f, 0, 0, 178},
        {8, 5.41f, 0, 0, 178}, {1, 5.41f, 0, 1, 110}, {2, 5.41f, 1, 0, 110},
    };
    for (const LimitCase& c : cases)
    {
        // A fresh document per row keeps the flags of one case from reaching the next.
        CQuorelDoc doc;
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = c.m_nType;
        doc.m_model.m_fFirmware = c.m_fFirmware;
        doc.m_model.m_bSpecialFirmware = c.m_bSpecial;
        // The OCI column is stored as catalog option 6. For type 3 at firmware 5.1 it makes the
        // difference between 136 and 153.
        doc.m_model.m_flags.m_bCatalogOption6 = c.m_bOci;
        // The selection is empty on purpose: the limit comes from the model's values, and no
        // section has to be ticked for it.
        const CSettingsReport report(doc, CReportSelection{}, false);
        EXPECT_EQ(report.GetLogicalOutputNameLimit(), c.m_nLimit)
            << "type " << c.m_nType << " firmware " << c.m_fFirmware << " special " << c.m_bSpecial << " OCI "
            << c.m_bOci;
    }
}

// One row of the section table: a selection, the model values that can alter what it yields, and
// the sections expected from the two together.
struct ChoiceCase
{
    const char* m_pszName;
    CReportSelection m_selection;
    int m_nType;
    float m_fFirmware;
    int m_bUca;
    // Compared as a vector, so the order of the sections counts as well as their presence.
    Sections m_expected;
};

// Leaves the active page at the selection's default and sets ticks alone, which is the case where
// the ticks decide the sections.
CReportSelection FirstPage(std::initializer_list<int> ticks)
{
    CReportSelection selection;
    for (int nTick : ticks)
        selection.Tick(nTick);
    return selection;
}

// Makes a page other than the ticked one the source of the section. The alarm tick is a decoy: if
// ticks counted here, alarm thresholds would turn up in the expected lists, which hold the page's
// own section alone.
CReportSelection OnPage(ESettingsReportPage ePage)
{
    CReportSelection selection;
    selection.m_eActivePage = ePage;
    // Ticks on the first page do not count on another page.
    selection.Tick(kTickAlarm);
    return selection;
}

TEST(SettingsReport, SectionsComeFromTheFirstPagesTicksOrTheActivePage)
{
    // The rows come in contrasting pairs. A waveform capture tick on type 3 gives the fault record
    // at 5.2 but the waveform capture at 5.1. A UCA tick is dropped without the option, yet the
    // UCA page yields its section without it. A DNP tick gives nothing at 5.99 while the DNP page
    // gives its section. The second row ticks breaker fail first and still expects it next to
    // last, as the order of ticking has no effect.
    const ChoiceCase cases[] = {
        {"nothing ticked", FirstPage({}), 3, 5.41f, 0, {}},
        {"ticks in report order",
         FirstPage({kTickBreakerFail, kTickAlarm, kTickCounters, kTickUserDefinableRegisters, kTickPrimary,
                    kTickWaveformCapture, kTickPqm}),
         1,
         5.41f,
         0,
         {kSectionWaveformCapture, kSectionPrimary, kSectionUserDefinableRegisters, kSectionCounters,
          kSectionAlarmThresholds, kSectionBreakerFail, kSectionPowerQuality}},
        {"waveform capture of a recorder relay",
         FirstPage({kTickWaveformCapture}),
         3,
         5.2f,
         0,
         {kSectionDigitalFaultRecord}},
        {"waveform capture before 5.2", FirstPage({kTickWaveformCapture}), 3, 5.1f, 0, {kSectionWaveformCapture}},
        {"UCA without the option",
         FirstPage({kTickUcaCommunications, kTickCommunications}),
         3,
         5.41f,
         0,
         {kSectionCommunications}},
        {"UCA with the option", FirstPage({kTickUcaCommunications}), 3, 5.41f, 1, {kSectionUcaCommunications}},
        {"DNP ticked", FirstPage({kTickDnpParameters}), 3, 5.99f, 0, {}},
        {"the counters page", OnPage(ESettingsReportPage::kCounters), 3, 5.41f, 0, {kSectionCounters}},
        {"the UCA page without the option",
         OnPage(ESettingsReportPage::kUcaCommunications),
         3,
         5.41f,
         0,
         {kSectionUcaCommunications}},
        {"the DNP page", OnPage(ESettingsReportPage::kDnpParameters), 3, 5.99f, 0, {kSectionDnp}},
        {"the recorder page",
         OnPage(ESettingsReportPage::kDigitalFaultRecorder),
         3,
         5.41f,
         0,
         {kSectionDigitalFaultRecord}},
    };
    for (const ChoiceCase& c : cases)
    {
        CQuorelDoc doc;
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = c.m_nType;
        doc.m_model.m_fFirmware = c.m_fFirmware;
        doc.m_model.m_flags.m_bUcaOption = c.m_bUca;
        EXPECT_EQ(ChooseSettingsSections(c.m_selection, doc), c.m_expected) << c.m_pszName;
    }
    // The waveform capture tick on the KZR6100 stays the waveform capture.
    CQuorelDoc doc;
    doc.ResetToDefaults();
    // Same firmware as the type 3 row that yields the fault record, so the relay type left by the
    // defaults is what makes the difference here.
    doc.m_model.m_fFirmware = 5.2f;
    EXPECT_EQ(ChooseSettingsSections(FirstPage({kTickWaveformCapture}), doc), Sections{kSectionWaveformCapture});
}

TEST(SettingsReport, SubTitleLevelsRulesAndDisabled)
{
    // The rule is 59 characters wide: 20 dashes, the 7 of the title and 32 more to fill up.
    const std::string rule = std::string(20, '-') + "Voltage" + std::string(32, '-');
    EXPECT_EQ(SubTitleText("Voltage", -1, false, "Disabled"), rule);
    // A title of 40 characters ends at column 60, past the rule's width of 59, so no dashes follow
    // it and the title is not cut.
    EXPECT_EQ(SubTitleText(std::string(40, 'x'), -1, false, "Disabled"), std::string(20, '-') + std::string(40, 'x'));
    EXPECT_EQ(SubTitleText("Voltage", 0, false, "Disabled"), "Voltage");
    EXPECT_EQ(SubTitleText("Voltage", 1, false, "Disabled"), " Voltage");
    EXPECT_EQ(SubTitleText("Voltage", 2, false, "Disabled"), "  Voltage");
    // Levels 0 to 2 indent by that many blanks; a level beyond them gives an empty text, not an
    // unindented title.
    EXPECT_EQ(SubTitleText("Voltage", 3, false, "Disabled"), "");
    // The disabled text takes the place of the dashes even at level -1: the title is padded to 42
    // characters, 7 and 35 blanks, and the word follows.
    EXPECT_EQ(SubTitleText("Voltage", -1, true, "Disabled"), "Voltage" + std::string(35, ' ') + "Disabled");
}

// Subtitles have blank lines around them only in a report meant for a file.
TEST(SettingsReport, SubTitlesOfAFileReportStandOnLinesOfTheirOwn)
{
    CQuorelDoc doc;
    doc.ResetToDefaults();
    const CReportSelection selection = OnPage(ESettingsReportPage::kUserDefinableRegisters);
    // Both reports come from the same document and selection and differ in the file flag alone, so
    // a difference in the text is the flag's doing.
    CSettingsReport printed(doc, selection, false);
    CSettingsReport written(doc, selection, true);
    const std::string strPrinted = SettingsReportFileText(printed);
    const std::string strWritten = SettingsReportFileText(written);
    // A printed subtitle carries no line end of its own, so in the joined text the next line's
    // "Scale" follows it directly. The file form adds an empty line before the subtitle and a line
    // end after it.
    EXPECT_NE(strPrinted.find("\r\n\r\nRegister 1Scale "), std::string::npos);
    EXPECT_NE(strWritten.find("\r\n\r\n\r\nRegister 1\r\nScale "), std::string::npos);
}

struct GoldenFixture : SettingsGoldenFixture
{
    // The four sections as a file holds them, compared with the fixture.
    void ExpectGolden(const char* pszFixture)
    {
        // The base method has to be named in full: the overloads declared here hide it, and their
        // parameters stand in the other order.
        SettingsGoldenFixture::ExpectGolden(
            FirstPage({kTickUserDefinableRegisters, kTickCounters, kTickAlarm, kTickBreakerFail}), pszFixture);
    }
    // The sections of a selection as a file holds them, compared with the fixture.
    void ExpectGolden(const char* pszFixture, const CReportSelection& selection)
    {
        SettingsGoldenFixture::ExpectGolden(selection, pszFixture);
    }
};

// A KZR6100 settings file: breaker fail starters with bits 0 and 2, alarms partly set.
TEST_F(GoldenFixture, Kzr6100FromAFile)
{
    doc.m_model.m_nRelayType = kKzr6100;
    doc.m_model.m_strCatalog = "737V0411-51110";
    doc.m_model.m_fFirmware = 1.61f;
    // The catalog and firmware are stored twice, in the model and as the opened file's texts, and
    // the two are kept in agreement so that the fixture describes one consistent relay.
    doc.m_fileDoc.m_astrText[kFileTextCatalog] = "737V0411-51110";
    doc.m_fileDoc.m_astrText[kFileTextFirmware] = "V1.61";
    for (int tab : {kTabUserRegisters, kTabCounters, kTabAlarms, kTabBreakerFailure})
        doc.m_model.m_anTabState[static_cast<size_t>(tab)] = kDataFromFile;
    // The first index is the row and the second the register. Register 0 alone is changed, so the
    // others show their defaults in the same text.
    doc.m_userReg.m_aalRegister[CUserReg::kRowScale][0] = 250;
    doc.m_userReg.m_aalRegister[CUserReg::kRowSourceAddress][0] = 40123;
    doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationType][0] = 7;
    doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationSize][0] = 0;
    doc.m_userReg.m_aalRegister[CUserReg::kRowSourceScaleType][0] = 5;
    doc.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][0] = 0;
    doc.m_counter.m_alCounter[CCounter::kKsiSumA] = 1234;
    doc.m_counter.m_alCounter[CCounter::kBreakerOperations] = 17;
    doc.m_alarm.m_alAlarm[CAlarm::kKsiSummation] = 9999;
    doc.m_alarm.m_alAlarm[CAlarm::kLowPowerFactor] = 85;
    doc.m_bftData.m_alBft[CBftData::kUnitEnabled] = 1;
    doc.m_bftData.m_alBft[CBftData::kBftPickupDelay] = 15;
    doc.m_bftData.m_alBft[CBftData::kBftDropoutDelay] = 300;
    doc.m_bftData.m_alBft[CBftData::kBftStarters] = 0x5;
    // Bit 1 is the one that the breaker fail starters, 0x5, leave out, so the two lists cannot be
    // swapped without changing the text.
    doc.m_bftData.m_alBft[CBftData::kRetripStarters] = 0x2;
    ExpectGolden("Kzr6100FromFile.txt");
}

// A KZR6100XSEV on line with the recloser curves: 15 counters, thresholds at and above their maximum, kVAR
// products, breaker fail enable value 2, a register choice outside its list.
TEST_F(GoldenFixture, Kzr6100XsevFromTheRelay)
{
    doc.m_model.m_nRelayType = kKzr6100XSEV;
    doc.m_model.m_strCatalog = "830E1432-61110";
    doc.m_model.m_fFirmware = 5.41f;
    doc.m_model.m_bOnLine = 1;
    doc.m_model.m_flags.m_bCatalog11OptionB = 1;
    for (int tab : {kTabUserRegisters, kTabCounters, kTabAlarms, kTabBreakerFailure})
        doc.m_model.m_anTabState[static_cast<size_t>(tab)] = kDataFromRelay;
    doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationSize][30] = 4;
    // The choices outside their list lie on both sides of it, 8 for the destination type and -1
    // for the data type, and sit in a later register than those of the file test.
    doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationType][31] = 8;
    doc.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][31] = -1;
    // Distinct values, 100 for the first counter, 101 for the next and so on, make a swapped or
    // shifted counter show up in the text.
    for (int n = 0; n < CCounter::kCounters; ++n)
        doc.m_counter.m_alCounter[n] = 100 + n;
    doc.m_alarm.m_alAlarm[CAlarm::kPhaseDemand] = 9999;
    // One above the 9999 of the line before, so the fixture holds the text for the maximum and for
    // the first value past it.
    doc.m_alarm.m_alAlarm[CAlarm::kNeutralDemand] = 10000;
    doc.m_alarm.m_alAlarm[CAlarm::kDemand3PkVar] = 250;
    doc.m_alarm.m_alAlarm[CAlarm::kPositivekVar] = 9999;
    doc.m_alarm.m_alAlarm[CAlarm::kHighPowerFactor] = 100;
    doc.m_bftData.m_alBft[CBftData::kUnitEnabled] = 2;
    doc.m_bftData.m_alBft[CBftData::kRetripPickupDelay] = 1000;
    doc.m_bftData.m_alBft[CBftData::kRetripStarters] = 0x7;
    ExpectGolden("Kzr6100XsevFromRelay.txt");
}

// A KZR4300XSE with its defaults: no breaker fail page.
TEST_F(GoldenFixture, Kzr4300XseDefaults)
{
    doc.m_model.m_nRelayType = kKzr4300XSE;
    doc.m_model.m_strCatalog = "820E6312-51110";
    doc.m_model.m_fFirmware = 5.41f;
    // This overload still ticks breaker fail, so the fixture also holds that the tick yields no
    // page for this relay type.
    ExpectGolden("Kzr4300XseDefaults.txt");
}
// The recorder of a KZR6100X type 3 read from the relay: the channel lines name bit 7 the residual current and
// bit 8 the residual voltage, as the record does; "Number of Records" is the count the page shows (68 with one
// shot off), and the report leaves the record's count as it was.
TEST_F(GoldenFixture, FaultRecorderSection)
{
    doc.m_model.m_nRelayType = 3;
    doc.m_model.m_strCatalog = "830R0412-61110";
    doc.m_model.m_fFirmware = 5.41f;
    doc.m_model.m_bOnLine = 1;
    doc.m_model.m_anTabState[kTabDfrWaveCapture] = kDataFromRelay;
    doc.m_waveCapture.SetRecordLimit();
    // The control block is changed as a local copy; the document sees nothing of it until the copy
    // is assigned back, which has to happen before the report is built.
    CDfrControl c = doc.m_dfrWaveCapture.m_control;
    c.m_dwElementTriggers = (1u << 23) | (1u << 24) | (1u << 7) | (1u << 11);
    c.m_dwMiscTriggers = 0x9;
    // 0x17F sets bits 0 to 6 and bit 8 and leaves bit 7 clear, so the residual current is off and
    // the residual voltage on. A mix-up of the two channels would change the text.
    c.m_wAnalogChannels = 0x17F;
    doc.m_dfrWaveCapture.m_control = c;
    ExpectGolden("FaultRecorderSection.txt", OnPage(ESettingsReportPage::kDigitalFaultRecorder));
    // Checked after the report has been built: the 68 it prints is worked out for the page, and
    // the stored count must still be 0.
    EXPECT_EQ(doc.m_dfrWaveCapture.m_lRecordsThatFit, 0) << "a report changes no record";
}

// A KZR6100 at 4.1 with the last record type and single shot, read from a file.
TEST_F(GoldenFixture, WaveformCaptureSection)
{
    doc.m_model.m_nRelayType = kKzr6100;
    doc.m_model.m_strCatalog = "737V0411-51110";
    doc.m_model.m_fFirmware = 4.1f;
    doc.m_fileDoc.m_astrText[kFileTextCatalog] = "737V0411-51110";
    doc.m_fileDoc.m_astrText[kFileTextFirmware] = "V4.10";
    doc.m_model.m_anTabState[kTabWaveCapture] = kDataFromFile;
    // The three masks have different bits set, 0 and 7 here, bit 4 in the second and 0, 2 and 5 in
    // the third, so a trigger read from the wrong word changes the text.
    doc.m_waveCapture.m_dwTriggerMaskA = 0x81;
    doc.m_waveCapture.m_dwTriggerMaskB = 0x10;
    doc.m_waveCapture.m_dwTriggerMaskC = 0x25;
    doc.m_waveCapture.m_dwMode = 0x43;
    doc.m_waveCapture.m_nTriggerPosition = 200;
    doc.m_waveCapture.SetRecordLimit();
    ExpectGolden("WaveformCaptureSection.txt", FirstPage({kTickWaveformCapture}));
}

// The lines of one section as a list, without the header.
std::vector<std::string> CaptureSectionLines(const CQuorelDoc& doc, ESettingsReportPage ePage)
{
    // Uses the printed form, in which a subtitle is a bare line without a line end; the search for
    // "Settings" in the recorder test relies on that. Just the first page is read, so the section
    // must produce a page and the lines looked for must be on it.
    CSettingsReport report(doc, OnPage(ePage), false);
    std::vector<std::string> lines;
    CReportPage& page = report.GetPages().GetPage(0);
    for (int n = 0; n < page.GetLineCount(); ++n)
        lines.push_back(page.GetLine(n));
    return lines;
}

bool HasCaptureLine(const std::vector<std::string>& lines, const std::string& start)
{
    // rfind with position 0 tries a match at the start of the line and nowhere else, so a name in
    // the middle of a line does not count.
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

// One recorder case: the stored one-shot and record count, and the texts the section must show for
// them.
struct CaptureRecorderCase
{
    const char* m_pszName;
    int m_nType;
    uint16_t m_wOneShot;
    // The count as stored in the document. 0 means none is stored and the report works it out
    // itself; another value is printed as it stands, as the case with 12 shows.
    int32_t m_lRecordsThatFit;
    const char* m_pszLastChannel;
    const char* m_pszRecords;
    const char* m_pszOneShot;
};

TEST(CaptureSections, RecorderChannelsCountAndOneShot)
{
    // With no stored count, the one-shot decides between 68 records when off and 69 when on.
    // Values 1 and 2 both read "On". The relay type decides which channel ends the list.
    const CaptureRecorderCase cases[] = {
        {"type 2: seven channels, the page's count", 2, 0, 0, "Voltage Phase C", "68", "Off"},
        {"type 3: the residual channels", 3, 1, 0, "Voltage 3V0", "69", "On"},
        {"type 5: the bus voltage, one shot 2", 5, 2, 0, "Voltage Bus", "69", "On"},
        {"a count the page stored", 4, 0, 12, "Voltage 3V0", "12", "Off"},
    };
    for (const CaptureRecorderCase& c : cases)
    {
        CQuorelDoc doc;
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = c.m_nType;
        doc.m_model.m_fFirmware = 5.41f;
        CDfrControl control = doc.m_dfrWaveCapture.m_control;
        control.m_wOneShot = c.m_wOneShot;
        doc.m_dfrWaveCapture.m_control = control;
        doc.m_dfrWaveCapture.m_lRecordsThatFit = c.m_lRecordsThatFit;
        const std::vector<std::string> lines = CaptureSectionLines(doc, ESettingsReportPage::kDigitalFaultRecorder);
        // The line before the "Settings" subtitle is the last channel. Without such a subtitle the
        // index stops at the number of lines, and the comparison below then meets the section's
        // last line and fails.
        size_t nSettings = 0;
        while (nSettings < lines.size() && lines[nSettings] != "Settings")
            ++nSettings;
        // Ends the test before the next line takes nSettings - 1, which would wrap around for an
        // empty list.
        ASSERT_GT(nSettings, 2u) << c.m_pszName;
        // Names fill a column of 41 characters: "Voltage 3V0" has 11 and gets 30 blanks. Comparing
        // the padded column rejects a longer name with the same beginning and leaves the channel's
        // value out of it.
        EXPECT_EQ(lines[nSettings - 1].substr(0, 41), FormatReportText("%-41s", c.m_pszLastChannel)) << c.m_pszName;
        // The record count must be the section's last line, and ordinary lines keep their "\r\n",
        // unlike the subtitles.
        EXPECT_EQ(lines.back(), FormatReportText("%-41s%s\r\n", "Number of Records", c.m_pszRecords)) << c.m_pszName;
        EXPECT_TRUE(HasCaptureLine(lines, FormatReportText("%-41s%s", "One Shot", c.m_pszOneShot))) << c.m_pszName;
        EXPECT_EQ(doc.m_dfrWaveCapture.m_lRecordsThatFit, c.m_lRecordsThatFit) << c.m_pszName;
    }
}

TEST(CaptureSections, Waveform59GLineFromFirmware41)
{
    // One row below the firmware limit, one exactly on it, and one well above it with special
    // firmware, which takes the line away again.
    const std::pair<float, bool> cases[] = {{4.0f, false}, {4.1f, false}, {5.0f, true}};
    for (const auto& [fFirmware, bSpecial] : cases)
    {
        CQuorelDoc doc;
        doc.ResetToDefaults();
        doc.m_model.m_fFirmware = fFirmware;
        doc.m_model.m_bSpecialFirmware = bSpecial;
        const std::vector<std::string> lines = CaptureSectionLines(doc, ESettingsReportPage::kWaveformCapture);
        // The f suffix matters: 4.1f is slightly less than the double 4.1, so a comparison with a
        // plain 4.1 would be false for the row that sits on the limit.
        const bool bWanted = fFirmware >= 4.1f && !bSpecial;
        EXPECT_EQ(HasCaptureLine(lines, "59G (UO>)"), bWanted) << fFirmware;
        // Runs for the wanted case alone, and stops one short of the end so that the line after a
        // match exists.
        for (size_t n = 0; bWanted && n + 1 < lines.size(); ++n)
            if (lines[n].rfind("59G (UO>)", 0) == 0)
            {
                // Fixes the place of the line too: directly after the 59 line and directly before
                // the 79V line.
                EXPECT_EQ(lines[n - 1].rfind("59 (U>)", 0), 0u);
                EXPECT_EQ(lines[n + 1].rfind("79V (O->IU<)", 0), 0u);
            }
    }
}

// The programmable logic of a KZR6100XSE with firmware 5.41 and the front panel: input equations with inputs,
// feedbacks and controls, the soft timers, an output over a column named "----" (index 255) and an AND gate,
// feedbacks and LED targets, a logical input with an out-of-range code that writes no line.
TEST_F(GoldenFixture, ProgrammableIoOfAKzr6100Xse)
{
    doc.m_model.m_nRelayType = 3;
    doc.m_model.m_strCatalog = "830E1432-61110";
    doc.m_model.m_fFirmware = 5.41f;
    doc.m_model.m_flags.m_bCatalogOption6 = 1;
    doc.m_model.m_anTabState[kTabPgmInputsOutputs] = kDataFromRelay;
    // Runs before the entries below are set by hand, so that output index 2 stays unmapped
    // whatever this call stores there.
    doc.m_pgmOutputs.SetIndex(doc);
    CPgmInputs& inputs = doc.m_pgmInputs;
    // Puts the equations in an empty state. In masks A and E a clear bit selects an input or
    // control, so 0xFFFF selects none; in C and D a set bit marks a selected one as closed. Mask B
    // holds the logical input's code, and 255 writes no line.
    for (int k = 0; k < CPgmInputs::kEntries; ++k)
    {
        inputs.m_adwInputMaskA[k] = 0xFFFF;
        inputs.m_adwInputMaskB[k] = 255;
        inputs.m_adwInputMaskC[k] = 0;
        inputs.m_adwInputMaskE[k] = 0xFFFF;
        inputs.m_adwInputMaskD[k] = 0;
    }
    // 0x0103 is bits 0, 1 and 8, for I1, I2 and FB1. Clearing them in 0xFFFF gives 0xFEFC, the
    // mask in the order the screen shows.
    std::array<uint32_t, 1> shown{0xFFFF & ~0x0103u}, relay{}; // I1, I2 and FB1
    // Turns the shown bit order into the relay's, which is the order the document stores; the
    // shown value itself would select other inputs.
    RemapInputMasks(relay, shown, 1, 3, 0);
    inputs.m_adwInputMaskA[0] = relay[0];
    shown[0] = 0x0001; // I1 enabled closed, I2 and FB1 in parentheses
    RemapInputMasks(relay, shown, 1, 3, 0);
    inputs.m_adwInputMaskC[0] = relay[0];
    inputs.m_adwInputMaskB[0] = 0;  // 52A
    inputs.m_adwInputMaskB[1] = 19; // CLOSE, from control C2
    // Clears bit 9, giving 0xFDFF, to select the control, and the next line sets the same bit in
    // mask D to mark it closed. This is the pairing that masks A and C have for the inputs.
    inputs.m_adwInputMaskE[1] = 0xFFFF & ~0x0200u;
    inputs.m_adwInputMaskD[1] = 0x0200;
    inputs.m_dwInputSense = 0x1;     // 52A is an AND
    inputs.m_adwInputMaskB[2] = 200; // beyond every table: no line
    // Selects every input for this entry, so it is the code 200 that keeps the line away and not
    // an empty equation.
    inputs.m_adwInputMaskA[2] = 0;
    std::strcpy(inputs.m_aszInputName[0], "BKR A   ");
    std::strcpy(inputs.m_aszBlockName[1], "CLOSE   ");
    CPgmOutputs& outputs = doc.m_pgmOutputs;
    outputs.m_anOutputIndex[2] = CPgmOutputs::kUnmapped;
    // As with the inputs, a clear bit puts a row into the equation: the value is 0xFFFFFFF6. Bit
    // and row numbers differ, since bit 3 is row 2 here and bit 2 is row 1 in the feedback's mask
    // below.
    outputs.m_adwOutputAnd[0] = ~((1u << 0) | (1u << 3)); // rows 0 and 2 (index 255)
    outputs.m_nOutputOption = (1 << 7) | (1 << 8);        // Out-1 and FB01 AND
    outputs.m_anTimer[0] = 150;
    outputs.m_anTimer[11] = 25000;
    outputs.m_anTimerB[8] = 5;
    outputs.m_adwOutputOr[0] = ~(1u << 2); // FB01 from row 1
    outputs.m_adwUserMask[1] = ~(1u << 0); // LED02 from row 0
    outputs.m_dwUserOption = 1u << 1;
    std::strcpy(outputs.m_aszUserName[1], "TRIP    ");
    ExpectGolden("ProgrammableIoKzr6100Xse.txt", FirstPage({kTickProgrammableIo}));
}

// Firmware 5.2 on a KZR6100: eight pickup and four dropout timers; no feedbacks or targets, the legend all the
// same.
TEST_F(GoldenFixture, ProgrammableIoTimersOfAKzr6100)
{
    doc.m_model.m_nRelayType = kKzr6100;
    doc.m_model.m_strCatalog = "737V0411-51110";
    doc.m_model.m_fFirmware = 5.2f;
    doc.m_pgmOutputs.SetIndex(doc);
    // Needs the reference to write into the document. With code 255 throughout, no logical input
    // line is written, which leaves the timers as the part of interest.
    for (uint32_t& dwWord : doc.m_pgmInputs.m_adwInputMaskB)
        dwWord = 255;
    CSettingsReport report(doc, FirstPage({kTickProgrammableIo}), true);
    const std::string text = SettingsReportFileText(report);
    const size_t nPickup = text.find("Pickup Before Operate");
    const size_t nDropout = text.find("Dropout After Operate");
    ASSERT_NE(nPickup, std::string::npos);
    ASSERT_NE(nDropout, std::string::npos);
    // Counts the lines that begin with "Out-" from nFrom up to nTo. The leading "\n" in the search
    // ties a match to the start of a line, and n + 1 moves past the one just counted. A failed
    // search returns npos, the largest size_t, which is below no nTo and ends the loop.
    const auto countOut = [&](size_t nFrom, size_t nTo)
    {
        int nCount = 0;
        for (size_t n = text.find("\nOut-", nFrom); n < nTo; n = text.find("\nOut-", n + 1))
            ++nCount;
        return nCount;
    };
    EXPECT_EQ(countOut(nPickup, nDropout), 8);
    // The dropout list ends at the next blank line. The search starts 30 characters on, past the
    // 21 of the title, so that a blank line close behind the title is not taken for the end of the
    // list.
    EXPECT_EQ(countOut(nDropout, text.find("\r\n\r\n", nDropout + 30)), 4);
    EXPECT_EQ(text.find("Feedbacks"), std::string::npos);
    EXPECT_EQ(text.find("Targets"), std::string::npos);
    EXPECT_NE(text.find("* - Logic AND  , + - Logic OR "), std::string::npos);
}
} // namespace
