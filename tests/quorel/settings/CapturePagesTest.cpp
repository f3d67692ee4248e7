/*
 * Drives the two capture pages of the settings sheet through their real controls and checks the
 * outcome on the page, in the document and in a simulated relay. Open builds the relay, fills the
 * document and opens the sheet last; each test calls it first, and TearDown undoes it. Edits go
 * from page to document, Download takes them to the relay, and Upload brings the relay's values
 * back. A click that opens a modal dialog returns only when the dialog has ended, so the scripted
 * answers are queued before the click.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"
#include "quorel/settings/WaveFormCapturePage.h"
#include "quorel/settings/WaveForm_DFGCapturePage.h"
#include "quorel/settings/model/CaptureRules.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using namespace DialogDriver;

// A relay on line at unit address 1 on the simulated relay with its waveform capture and recorder; the settings
// sheet open with Upload and Download connected as the program connects them. The relay type and firmware choose
// which capture page the sheet shows.
class CapturePagesTest : public testing::Test
{
protected:
    CapturePagesTest() : m_view(m_doc) {}

    // The order matters: the data sets and the password go into the simulator before the link
    // connects, and the relay type, catalog and firmware go into the document before the sheet is
    // made from them. The sheet factory must be set before OpenSettingsSheet.
    void Open(int nRelayType, float fFirmware, const char* szCatalog)
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CSettingsDataSets::Install(*m_sim);
        m_wave = CWaveCaptureDataSets::Install(*m_sim);
        m_recorder = CDfrDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));

        m_doc.ResetToDefaults();
        m_doc.m_commPort.Initialize();
        m_doc.m_commPort.m_strPortName = "COM1";
        m_doc.m_commPort.m_strBaud = "19200";
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.m_model.m_bOnLine = 1;
        m_doc.m_model.m_nRelayType = nRelayType;
        m_doc.m_model.m_strCatalog = szCatalog;
        m_doc.SetFirmware(fFirmware);
        // Cleared after the set-up, so that a later IsModified proves an edit made by the test.
        m_doc.SetModifiedFlag(false);
        SetSheetOperation(kSheetUpload, UploadSheetFromRelay);
        SetSheetOperation(kSheetDownload, DownloadSheetToRelay);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
        m_view.OpenSettingsSheet();
    }
    void TearDown() override
    {
        m_view.CloseSettingsSheet();
        // SetSheetOperation is a free function, so what Open registered does not go away with the
        // fixture. The null entries take it back once the sheet is closed.
        SetSheetOperation(kSheetUpload, nullptr);
        SetSheetOperation(kSheetDownload, nullptr);
        if (m_sim)
            m_link.Disconnect(m_sim.get());
    }

    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Turns the sheet to the page and returns it. The page must be one the sheet was made with for
    // the current relay type and firmware, because the returned reference relies on FindPage
    // finding it.
    CDialog& Page(ESettingsPage nPage)
    {
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return *Sheet().FindPage(nPage);
    }
    static void ClickText(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    // Returns void because ASSERT_TRUE can leave only a void function.
    static void Grab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    // The value editor's answer: a number typed, or a choice of its list, then OK.
    void AnswerNumber(const std::string& typed)
    {
        // The script runs later, when a click opens the editor, and by then this function has
        // returned. The lambda therefore holds its own copy of the text; a captured reference
        // would dangle.
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [typed](CSettingValueDlg& editor)
                                      {
                                          EnterText(editor, IDC_VALUE_EDIT, typed);
                                          Click(editor, IDOK);
                                      });
    }
    void AnswerChoice(const std::string& choice)
    {
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [choice](CSettingValueDlg& editor)
                                      {
                                          Choose(editor, IDC_VALUE_LIST, choice);
                                          Click(editor, IDOK);
                                      });
    }
    void AnswerPassword()
    {
        // The password typed here is the one Open gave the simulated relay, so the two have to
        // change together.
        AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                                  [](CPasswordDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_PASSWORD, "1234");
                                      Click(dlg, IDOK);
                                  });
    }
    int State(int nTab) const { return m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)]; }

    // Members are built in this order and destroyed in reverse. The fake time, the profile folder
    // and the scripted dialogs are thus in place before the document and the view and outlive
    // them, and m_view, built from m_doc, must stand after it.
    CFakeTimeService m_time;
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CRecordingWaitCursor m_wait;
    CQuorelDoc m_doc;
    CQuorelView m_view;
    CSimulatedRelayOnCom1 m_link;
    // Destroyed before m_link, which stands above it; TearDown disconnects the link while the
    // simulator still exists.
    std::unique_ptr<CRelaySim> m_sim;
    // Through this handle a test reads what a download left in the relay and plants what the next
    // upload will find.
    std::shared_ptr<CWaveCaptureDataSets> m_wave;
    std::shared_ptr<CDfrDataSets> m_recorder;
};

TEST_F(CapturePagesTest, TheSheetShowsExactlyOneCapturePage)
{
    Open(3, 5.41f, "830R0412-61114");
    // Each page is checked for presence and for absence, so a sheet with both pages or with
    // neither would fail.
    EXPECT_NE(Sheet().FindPage(kPageDfrCapture), nullptr);
    EXPECT_EQ(Sheet().FindPage(kPageWaveformCapture), nullptr);
    m_view.CloseSettingsSheet();
    // The firmware changes while the sheet is closed, so the next sheet is made from the new
    // value.
    m_doc.SetFirmware(5.1f);
    m_view.OpenSettingsSheet();
    EXPECT_EQ(Sheet().FindPage(kPageDfrCapture), nullptr);
    EXPECT_NE(Sheet().FindPage(kPageWaveformCapture), nullptr);
}

// Mended: both capture pages named their file "Data from a File: ". A page read from a file shows "Data read from a
// File: " and the file's name after the whole label, on one line; the label goes with the file.
TEST_F(CapturePagesTest, ACapturePageReadFromAFileNamesTheFileAfterItsLabel)
{
    Open(3, 5.41f, "830R0412-61114");
    const std::string path = "/home/engineer/settings/feeder 12 after the 2026 outage.qrl";
    for (ESettingsPage nPage : {kPageDfrCapture, kPageWaveformCapture})
    {
        SCOPED_TRACE(SettingsPageRow(nPage).m_szTitle);
        if (nPage == kPageWaveformCapture)
        {
            // Firmware 5.41 gives the sheet the recorder page and 5.1 the waveform page, so the
            // second round needs a new sheet before Page can find its page.
            m_view.CloseSettingsSheet();
            m_doc.SetFirmware(5.1f);
            m_view.OpenSettingsSheet();
        }
        const CSettingsPageRow& row = SettingsPageRow(nPage);
        // The row supplies both indexes, one for the page's state and one for its file slot. State
        // and path are set before Page shows the page.
        m_doc.m_model.m_anTabState[static_cast<size_t>(row.m_nState)] = kDataFromFile;
        m_doc.m_astrPath[static_cast<size_t>(row.m_nFileSlot)] = path;
        CDialog& page = Page(nPage);
        ASSERT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
        EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_LABEL), "Data read from a File: ");
        EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), path);
        const QWidget* label = page.GetDlgItem(IDC_PAGE_FILE_LABEL);
        const QWidget* name = page.GetDlgItem(IDC_PAGE_FILE_NAME);
        // The trailing space is trimmed off, so the measure covers just the letters that must be
        // seen. It serves twice: as the least width of the label and as the leftmost place where
        // the name may begin.
        const int nLabelText = label->fontMetrics().horizontalAdvance(QString("Data read from a File: ").trimmed());
        EXPECT_GE(label->width(), nLabelText) << "the whole label shows";
        EXPECT_GE(name->x(), label->x() + nLabelText) << "the name follows the label";
        EXPECT_LT(std::abs(name->y() - label->y()), label->height()) << "on the label's line";
        Grab(m_view, nPage == kPageDfrCapture ? "digital-fault-recorder-page-from-file.png"
                                              : "waveform-capture-page-from-file.png");

        m_doc.m_model.m_anTabState[static_cast<size_t>(row.m_nState)] = kDataFromRelay;
        // Leaving for another page and coming back makes the page show itself again with the
        // changed state. The reference stays usable because the sheet is not closed.
        Page(kPagePrimary);
        Page(nPage);
        EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_LABEL)) << "a page read from the relay names no file";
        EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_NAME));
    }
}

// The recorder page: boxes set their bits, the count follows channels, one shot and cycles, a channel that
// leaves no record is refused.
TEST_F(CapturePagesTest, RecorderPageEditsSetTheRecordAndTheRecordCount)
{
    Open(3, 5.41f, "830R0412-61114");
    CDialog& page = Page(kPageDfrCapture);
    // The expected counts fit one rule: 4999 divided by (channels + 1) x (cycles + 1), rounded
    // down, less one while one shot is off. Seven channels and 2 + 6 cycles give 4999 / (8 x 9) =
    // 69, shown as 68.
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordsText), "68");
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kPreTriggerText), "   2  ");
    EXPECT_TRUE(Visible(page, 2874)) << "type 3 has the residual channels";
    EXPECT_FALSE(Visible(page, 2879)) << "only type 5 has the bus voltage";
    EXPECT_EQ((page.IsDlgButtonChecked(CaptureRules::kOneShotOff) != 0), true);

    Click(page, 2850); // 51P
    Click(page, 2878); // Voltage 3V0
    // Members of the packed structure are copied out: the checks take their values by reference.
    CDfrControl c = m_doc.m_dfrWaveCapture.m_control;
    EXPECT_EQ(uint32_t{c.m_dwElementTriggers}, 1u << 23);
    // 0x17F is the seven channels of 0x7F plus bit 8 for 2878. The eighth channel lowers the
    // count: 4999 / (9 x 9) = 61, less one makes 60.
    EXPECT_EQ(uint16_t{c.m_wAnalogChannels}, 0x17F);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordsText), "60");
    EXPECT_EQ(State(kTabDfrWaveCapture), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());

    Click(page, CaptureRules::kOneShotOn);
    // With one shot on nothing is taken off, so the same channels and cycles now count 61.
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordsText), "61");
    AnswerNumber("40");
    ClickText(page, CaptureRules::kPreTriggerText);
    EXPECT_EQ(uint16_t{CDfrControl(m_doc.m_dfrWaveCapture.m_control).m_wPreTriggerCycles}, 40);
    // The factors are eight channels plus one and 40 + 6 cycles plus one; 4999 / 423 is 11.8, and
    // with one shot on 11 stays.
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordsText), "11"); // 4999 / (9 x 47)
    Grab(m_view, "digital-fault-recorder-page.png");

    // 278 + 278 cycles leave one record of eight channels; a ninth is refused with the warning.
    c = m_doc.m_dfrWaveCapture.m_control;
    c.m_wPreTriggerCycles = c.m_wPostTriggerCycles = 278;
    m_doc.m_dfrWaveCapture.m_control = c;
    Page(kPageDfrCapture);
    Click(page, 2874);
    // The refusal undoes the click as well as the edit: the box is clear again and the channel
    // bits still read 0x17F.
    EXPECT_FALSE((page.IsDlgButtonChecked(2874) != 0));
    EXPECT_EQ(uint16_t{CDfrControl(m_doc.m_dfrWaveCapture.m_control).m_wAnalogChannels}, 0x17F);
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().m_strText, CaptureRules::kOverMemoryWarning);
}

// The recorder's download on its own page: the warning, the settings written, the running recorder stopped by
// the write and started again; the upload reads them back.
TEST_F(CapturePagesTest, RecorderDownloadRestartsARunningRecorderAndUploadReadsItBack)
{
    Open(3, 5.41f, "830R0412-61114");
    CDfrDataSets::CControl running;
    running.m_wRunState = 1;
    running.m_dwMiscTriggers = 1;
    running.m_wAnalogChannels = 0x7F;
    running.m_wPreTriggerCycles = 2;
    running.m_wPostTriggerCycles = 6;
    // The relay's recorder is set running after Open, straight in the simulator, so the document
    // knows nothing of it and the download meets a recorder in run state 1.
    CDfrDataSets::SetControl(*m_sim, running);

    CDialog& page = Page(kPageDfrCapture);
    Click(page, 2859); // 67P
    Click(page, CaptureRules::kOneShotOn);
    // Both answers wait before Download is clicked: the password for the dialog, and IDOK for the
    // overwriting warning, which the checks below expect as the first box.
    AnswerPassword();
    m_boxes.Answer(IDOK); // "WARNING!!! All PresentDigital Fault  Records will be overwritten!!"
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    const CDfrDataSets::CControl written = CDfrDataSets::Control(*m_sim);
    EXPECT_EQ(written.m_dwElementTriggers, 1u << 24);
    EXPECT_EQ(written.m_wOneShot, 1);
    EXPECT_EQ(written.m_wRunState, 1) << "started again";
    EXPECT_EQ(State(kTabDfrWaveCapture), kDataFromRelay);
    ASSERT_GE(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown().front().m_strText.find("will be overwritten"), std::string::npos);
    for (const auto& box : m_boxes.Shown())
        EXPECT_NE(box.m_strText, "Waveform Capture Start Failed!");

    // The relay's record is changed directly to values other than those just sent, so what the
    // page shows after the upload must have come from the relay. 0x0F keeps channel bits 0 to 3
    // and clears the rest, among them the one behind 2875.
    CDfrDataSets::CControl other = written;
    other.m_wPostTriggerCycles = 20;
    other.m_wAnalogChannels = 0x0F;
    CDfrDataSets::SetControl(*m_sim, other);
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_EQ(uint16_t{CDfrControl(m_doc.m_dfrWaveCapture.m_control).m_wPostTriggerCycles}, 20);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kPostTriggerText), "  20  ");
    EXPECT_FALSE((page.IsDlgButtonChecked(2875) != 0)) << "Voltage Phase A is off in the relay";
}

// The waveform capture page of a KZR6100X before 5.2: the record type and single-shot rules and the transfer.
TEST_F(CapturePagesTest, WaveformCapturePageEditsAndMovesTheCaptureSettings)
{
    Open(4, 4.05f, "830R0412-61114");
    CDialog& page = Page(kPageWaveformCapture);
    EXPECT_FALSE(Visible(page, 2870)) << "59G before 4.1";
    EXPECT_TRUE(Visible(page, 2859));
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordTypeText), "0 (8/8)");
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kTriggerPositionText), "   0  ");

    Click(page, 2850); // 51P
    Click(page, 2869); // WCI
    // 25 is entered while the record type is still 0, whose highest position is 31, as the end of
    // this test shows.
    AnswerNumber("25");
    ClickText(page, CaptureRules::kTriggerPositionText);
    AnswerChoice("3 (1/64)");
    ClickText(page, CaptureRules::kRecordTypeText);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kRecordTypeText), "3 (1/64)");
    // Nothing in the test has touched single shot, yet it reads ON under record type 3. Choosing
    // OFF brings the message and leaves ON standing.
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kSingleShotText), "ON");
    AnswerChoice("OFF");
    ClickText(page, CaptureRules::kSingleShotText);
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().m_strText, CaptureRules::kSingleShotRequired);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kSingleShotText), "ON");
    AnswerChoice("ON");
    ClickText(page, CaptureRules::kAppendedText);
    // 0xC3 is record type 3 in the low bits plus 0xC0, the two bits for single shot and appended
    // mode, both ON here.
    EXPECT_EQ(m_doc.m_waveCapture.m_dwMode, 0xC3u);
    EXPECT_EQ(State(kTabWaveCapture), kDataEdited);
    Grab(m_view, "waveform-capture-page.png");

    AnswerPassword();
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    const CWaveCaptureDataSets::CSettings sent = m_wave->Settings();
    // The two clicked triggers land in different masks: 51P as 0x80 in mask A, WCI as 0x04 in mask
    // C.
    EXPECT_EQ(sent.m_nMaskA, 0x80);
    EXPECT_EQ(sent.m_nMaskC, 0x04);
    EXPECT_EQ(sent.m_nTriggerPosition, 25);
    EXPECT_EQ(sent.m_nMode, 0xC3);
    EXPECT_EQ(State(kTabWaveCapture), kDataFromRelay);

    // Back to record type 0 from the relay's position 200: the upload shows it, the choice brings it to 31.
    CWaveCaptureDataSets::CSettings relay = sent;
    // Position 200 is shown unchanged while record type 3 is in force, so the fall to 31 is the
    // work of the type choice alone.
    relay.m_nTriggerPosition = 200;
    m_wave->SetSettings(relay);
    Click(Sheet(), IDC_SHEET_UPLOAD);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kTriggerPositionText), " 200  ");
    AnswerChoice("0 (8/8)");
    ClickText(page, CaptureRules::kRecordTypeText);
    EXPECT_EQ(m_doc.m_waveCapture.m_nTriggerPosition, 31);
    EXPECT_EQ(page.GetDlgItemText(CaptureRules::kTriggerPositionText), "  31  ");
}
} // namespace
