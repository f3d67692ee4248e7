/*
 * Sends settings from a document to a simulated relay and back. A test edits records, through the
 * pages or directly, downloads the groups whose boxes it ticks, clears what it sent, uploads, and
 * compares the result with the values sent. Without the clearing step the comparison would pass on
 * leftovers. A modal dialog runs inside the click that opens it, so its scripted answer is queued
 * before that click. The message boxes pile up over one test: the download's is at index 0 and the
 * upload's at index 1.
 */
#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/common/UlioPairs.h"
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/RegisterConfigDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/controls/model/UserRegisterChoices.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"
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
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/SettingsDataSets.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;

// A type-3 relay at firmware 5.41 on line at unit address 1 on the simulated relay, which keeps the names, master
// trip, breaker failure, register and message data sets; the settings sheet open with Upload and Download
// connected as the program connects them.
class PagesTransferTest : public testing::Test
{
protected:
    PagesTransferTest() : m_view(m_doc) {}

    // The data sets and the password go onto the simulated relay before the link connects, and the
    // model, the transfer operations and the sheet factory are in place before the sheet opens. A
    // failed connect is a fatal failure: GoogleTest then skips the test body but still runs
    // TearDown.
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        CSettingsDataSets::Install(*m_sim);
        CLogicBlockDataSets::Install(*m_sim);
        // Download() types this same password into the password dialog, so the two literals have
        // to change together.
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));

        m_doc.ResetToDefaults();
        m_doc.m_commPort.Initialize();
        m_doc.m_commPort.m_strPortName = "COM1";
        m_doc.m_commPort.m_strBaud = "19200";
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.m_model.m_bOnLine = 1;
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_strCatalog = "830R0412-61114";
        m_doc.SetFirmware(5.41f);
        m_doc.m_masterTrip.Initialize(m_doc);
        m_doc.m_bftData.SetIndex();
        m_doc.m_globRegMapping.SetIndex();
        m_doc.m_userDisplayMsgs.SetIndex();
        m_doc.m_userReg.SetIndex();
        // The writes above are preparation rather than edits, so the flag is cleared after them
        // and the test starts with an unmodified document.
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
        // The operations are registered through a free function and not in the fixture, so they
        // are reset here rather than left behind for the next test in the process.
        SetSheetOperation(kSheetUpload, nullptr);
        SetSheetOperation(kSheetDownload, nullptr);
        // The link lets go of the simulated relay while it still exists; m_sim is the last member
        // and therefore the first one destroyed.
        m_link.Disconnect(m_sim.get());
    }

    // Looks the sheet up on every call because a test may close and reopen it. A sheet must be
    // open, as the pointer is used unchecked, and a reference taken before a close must not be
    // used after it.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Activates the tab before handing out the page, so that the page is in front when a test
    // clicks on it. The page must be one the open sheet has: the pointer from FindPage is
    // dereferenced without a check.
    CDialog& Page(ESettingsPage nPage)
    {
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return *Sheet().FindPage(nPage);
    }
    void ClickText(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    // Copies the texts of the boxes from index nFrom on. Shown(1) leaves out the download's box
    // and gives an empty list if no second box came.
    std::vector<std::string> Shown(size_t nFrom = 0) const
    {
        std::vector<std::string> texts;
        for (size_t n = nFrom; n < m_boxes.Shown().size(); ++n)
            texts.push_back(m_boxes.Shown()[n].m_strText);
        return texts;
    }
    // Downloads the groups of the boxes ticked on the first page.
    void Download(std::initializer_list<int> boxes)
    {
        Sheet().SetActivePage(0);
        for (int nBox : boxes)
            Click(Sheet().GetInitPage(), nBox);
        // The answer has to be queued before the button is clicked, since the password dialog
        // opens and closes within that click. When Click returns, the download is over and the
        // tests can look at the boxes and tab states at once.
        AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                                  [](CPasswordDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_PASSWORD, "1234");
                                      Click(dlg, IDOK);
                                  });
        Click(Sheet(), IDC_SHEET_DOWNLOAD);
    }
    // nTab is used directly as an index, so pass one of the kTab constants and not an
    // ESettingsPage value; TabOf() is what turns a page into its position in the sheet.
    int State(int nTab) const { return m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)]; }

    CFakeTimeService m_time;
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CRecordingWaitCursor m_wait;
    CQuorelDoc m_doc;
    // Constructed from m_doc, so m_doc must stay declared above it: members are built in order of
    // declaration and destroyed in reverse, which also lets the document outlive the view.
    CQuorelView m_view;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
};

TEST_F(PagesTransferTest, MasterTripBreakerFailAndUlioEditsGoToTheRelayAndComeBack)
{
    CDialog& trip = Page(kPageMasterTrip);
    Click(trip, 2801);
    Click(trip, 2790);
    // Only the top bit, 31, may be left after the two clicks. It belongs to button 2790, which is
    // why that button is checked again after the upload and its neighbour 2791 is not.
    ASSERT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0x80000000u);

    CDialog& bft = Page(kPageBreakerFail);
    ClickText(bft, 2131);
    Click(bft, 2895);
    Click(bft, 2900);
    // IDCANCEL is the result for a script that ends without pressing a button, so a script that
    // never reaches its OK cannot pass for an accepted value.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_VALUE_EDIT, "1.25");
                                      Click(dlg, IDOK);
                                  });
    ClickText(bft, 2133);
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EnterText(dlg, IDC_VALUE_EDIT, "45");
                                      Click(dlg, IDOK);
                                  });
    ClickText(bft, 2902);
    const CBftData bftSent = m_doc.m_bftData;
    // The delay is kept in hundredths, so the typed 1.25 becomes 125, while the pickup is kept as
    // typed, 45. A wrong scale is caught here, before the transfer.
    ASSERT_EQ(bftSent.m_alBft[CBftData::kBftDropoutDelay], 125);
    ASSERT_EQ(bftSent.m_alBft[CBftData::kNeutralLevelPickup], 45);

    CDialog& ulio = Page(kPageUliUloConfig);
    ClickText(ulio, 2116);
    ClickText(ulio, 2126);
    // 0x201 is bits 0 and 9, 512 + 1: the two clicks each leave one bit set in the same word.
    ASSERT_EQ(m_doc.m_userLogicalIO.m_nUlioConfig, 0x201);
    CDialog& names = Page(kPageUloNames);
    EnterText(names, 2107, "BKR1");
    EnterText(names, 2131, "ALARM16");
    const CUserLogicalIO ioSent = m_doc.m_userLogicalIO;

    Download({1093, 1084, 1088, 1089});
    // ElementsAre matches the whole list, so an additional box, such as an error ahead of the
    // success message, fails the test too.
    ASSERT_THAT(Shown(), ElementsAre("Download to the relay was successful."));
    // A successful download also puts its tabs in the kDataFromRelay state, because the document
    // and the relay then hold the same data.
    for (int nTab : {kTabMasterTrip, kTabBreakerFailure, kTabUserLogicalIoConfig, kTabUserLogicalIoNames})
        EXPECT_EQ(State(nTab), kDataFromRelay) << nTab;

    // What the relay keeps comes back into cleared records.
    m_doc.m_masterTrip.m_dwTripMask = 0;
    m_doc.m_bftData.Initialize();
    m_doc.m_userLogicalIO.Initialize();
    // The boxes are not ticked again, and no password answer is queued for the upload.
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0x80000000u);
    for (int n = 0; n < CBftData::kValues; ++n)
        EXPECT_EQ(m_doc.m_bftData.m_alBft[n], bftSent.m_alBft[n]) << n;
    EXPECT_EQ(m_doc.m_userLogicalIO.m_nUlioConfig, 0x201);
    // The relay pads the names with blanks; the page shows them without.
    for (int n = 0; n < CUserLogicalIO::kPairs; ++n)
        EXPECT_EQ(UlioPairs::TrimmedSlotText(m_doc.m_userLogicalIO.m_aszUloName[n], CUserLogicalIO::kUloNameSize),
                  ioSent.m_aszUloName[n])
            << n;

    // The pages show what came back.
    EXPECT_EQ(Page(kPageBreakerFail).GetDlgItemText(2131), "Enabled");
    EXPECT_EQ(Page(kPageBreakerFail).GetDlgItemText(2133), "1.25  ");
    EXPECT_EQ(Page(kPageUliUloConfig).GetDlgItemText(2126), "NO CONNECTION");
    // ALARM16 has seven characters, so one blank fills the slot of eight and shows up at the end
    // of this text. The edit field on the names page shows its name without padding.
    EXPECT_EQ(Page(kPageUliUloConfig).GetDlgItemText(2131), "  ULO16:  ALARM16 ") << "the relay's blank padding";
    EXPECT_EQ(Page(kPageUloNames).GetDlgItemText(2107), "BKR1");
    EXPECT_EQ(Page(kPageMasterTrip).IsDlgButtonChecked(2790), 1);
    EXPECT_EQ(Page(kPageMasterTrip).IsDlgButtonChecked(2791), 0);
}

TEST_F(PagesTransferTest, TheRegisterGroupsAndMessagesGoToTheRelayAndComeBack)
{
    // The 32 user definable registers, each its own values; the MSB destination types in the relay's codes.
    for (int k = 0; k < CUserReg::kRegisters; ++k)
        UserRegisterChoices::StoreValues(m_doc.m_userReg, k,
                                         {100 + k, 1000 + k, k % 2 ? 8 + k % 4 : k % 4, k % 5, k % 6, k % 4});
    // Global registers (the relay reads back the low byte of each word), the number to transmit, the security mask,
    // the messages and the communications configurable settings.
    for (int n = 0; n < CGlobRegMapping::kRegisters; ++n)
        m_doc.m_globRegMapping.m_alRegister[n] = 200 + n;
    m_doc.m_globRegMapping.m_nMapHeader2 = 12;
    // One call fills both records: 0x0024, bits 2 and 5, is later expected in the register map's
    // first header word and in the message count.
    GlobalRegisterRules::StoreSecurityMask(0x0024, m_doc.m_userDisplayMsgs, m_doc.m_globRegMapping);
    MiscellaneousRules::StoreLines(m_doc.m_userDisplayMsgs, {"FEEDER 12", "BUS B", "", "SUBSTATION NORTH 7"});
    // Values from 60000 up lie above 32767, the signed 16-bit limit. A word read back as signed
    // would turn 60000 into -5536 and fail the check on entry 31, which expects 60031.
    for (int n = 0; n < CUserDisplayMsgs::kValues; ++n)
        m_doc.m_userDisplayMsgs.m_alMessageValue[n] = 60000 + n;
    const CUserReg regSent = m_doc.m_userReg;

    Download({1090, 1096, 1083});
    ASSERT_THAT(Shown(), ElementsAre("Download to the relay was successful."));

    // Each record is initialized and then indexed again, so the upload starts from prepared but
    // empty records and not from the values just sent.
    m_doc.m_userReg.Initialize();
    m_doc.m_userReg.SetIndex();
    m_doc.m_globRegMapping.Initialize();
    m_doc.m_globRegMapping.SetIndex();
    m_doc.m_userDisplayMsgs.Initialize();
    m_doc.m_userDisplayMsgs.SetIndex();
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Upload from the relay was successful."));
    for (int k = 0; k < CUserReg::kRegisters; ++k)
        EXPECT_EQ(UserRegisterChoices::ValuesOf(m_doc.m_userReg, k), UserRegisterChoices::ValuesOf(regSent, k)) << k;
    // As only the low byte comes back, 200 + n survives only up to 255, that is for n up to 55. A
    // larger register count would need a smaller base here.
    for (int n = 0; n < CGlobRegMapping::kRegisters; ++n)
        EXPECT_EQ(m_doc.m_globRegMapping.m_alRegister[n], 200 + n) << n;
    EXPECT_EQ(m_doc.m_globRegMapping.m_nMapHeader2, 12);
    EXPECT_EQ(m_doc.m_globRegMapping.m_nMapHeader1, 0x0024);
    EXPECT_EQ(m_doc.m_userDisplayMsgs.m_nMessageCount, 0x0024) << "the messages block's first word is the mask";
    // The empty third line is deliberate: it must come back empty and in its place, without the
    // fourth line moving up.
    EXPECT_EQ(MiscellaneousRules::LoadLines(m_doc.m_userDisplayMsgs),
              (std::array<std::string, 4>{"FEEDER 12", "BUS B", "", "SUBSTATION NORTH 7"}));
    EXPECT_EQ(m_doc.m_userDisplayMsgs.m_alMessageValue[31], 60031);
    for (int nTab : {kTabGlobalRegisterMap, kTabUserDisplayMessages, kTabUserRegisters})
        EXPECT_EQ(State(nTab), kDataFromRelay) << nTab;

    // The register dialog shows what came back.
    CDialog& regs = Page(kPageUserDefRegs);
    AnswerModal<CRegisterConfigDlg>(m_runner, IDCANCEL,
                                    [](CRegisterConfigDlg& dlg)
                                    {
                                        // These are the values of the last register, k = 31: 100 +
                                        // 31 = 131 here and 1000 + 31 = 1031 below.
                                        EXPECT_EQ(dlg.GetDlgItemText(2989), "  131  ");
                                        EXPECT_EQ(dlg.GetDlgItemText(2984), "1031  ");
                                        EXPECT_EQ(dlg.GetDlgItemText(2985), "Negative Unipolar (MSB)");
                                    });
    Click(regs, 2982);
}
TEST_F(PagesTransferTest, TheFliIndexesAndNamesGoToTheRelayAndComeBack)
{
    // Every entry its own function; entry 4 drives ULI 1 (code 23), whose name follows the entry's.
    for (int n = 0; n < CFli::kEntries; ++n)
    {
        // Every third entry is unused and the others count down from 40: entries 0 to 3 get 40,
        // 39, not used, 37. No code occurs twice, so a shifted or swapped entry shows up.
        m_doc.m_fli.m_alIndex[n] = n % 3 == 2 ? CFli::kNotUsed : 40 - n;
        std::snprintf(m_doc.m_fli.m_aszName[n], CFli::kNameSize, "FLI%02d", n);
    }
    // Replaces the 36 that the loop gave entry 4. Code 23 stays unique, because entry 17, where 40
    // - 17 would give it too, is one of the unused ones (17 % 3 == 2).
    m_doc.m_fli.m_alIndex[4] = 23;
    std::snprintf(m_doc.m_fli.m_aszName[4], CFli::kNameSize, "%s", "REMOTE");
    const CFli fliSent = m_doc.m_fli;

    Download({1085});
    ASSERT_THAT(Shown(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(State(kTabFliNames), kDataFromRelay);

    m_doc.m_fli.Initialize(m_doc);
    // Clears the ULI names as well. The test never writes them itself, so the REMOTE found in ULI
    // 1 below can only have been put there by the upload, from entry 4.
    m_doc.m_userLogicalIO.Initialize();
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Upload from the relay was successful."));
    for (int n = 0; n < CFli::kEntries; ++n)
    {
        EXPECT_EQ(m_doc.m_fli.m_alIndex[n], fliSent.m_alIndex[n]) << n;
        // The relay keeps eight characters, padded with blanks.
        EXPECT_EQ(UlioPairs::TrimmedSlotText(m_doc.m_fli.m_aszName[n], CFli::kNameSize), fliSent.m_aszName[n]) << n;
    }
    EXPECT_EQ(UlioPairs::TrimmedSlotText(m_doc.m_userLogicalIO.m_aszUliName[0], CUserLogicalIO::kUliNameSize),
              "REMOTE");
    EXPECT_EQ(Page(kPageFliIndexNames).GetDlgItemText(IDC_FLI_NAME_FIRST + 4), "REMOTE");
}

TEST_F(PagesTransferTest, ANewUnitAddressAndTheUcaSettingsGoToTheRelayAndComeBack)
{
    const std::shared_ptr<CPortDataSets> ports = CPortDataSets::Install(*m_sim);
    m_view.CloseSettingsSheet();
    // The option is switched while the sheet is closed, so that the sheet opened next is built
    // with it and has the UCA page used below.
    m_doc.m_model.m_flags.m_bUcaOption = 1;
    m_view.OpenSettingsSheet();

    CDialog& comm = Page(kPageCommunication);
    EnterText(comm, 2726, "01A");
    // The address field is read as hexadecimal: 01A is 1 * 16 + 10 = 26.
    ASSERT_EQ(m_doc.m_communication.m_nUnitAddress, 0x1A);
    CDialog& uca = Page(kPageUcaCommunication);
    // Queues the answer for the string dialog and then clicks the field that opens it, so each
    // call handles one field from start to finish.
    auto enter = [this, &uca](int nField, const char* szText)
    {
        AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                     [szText](CEnterStringDlg& dlg)
                                     {
                                         EnterText(dlg, IDC_ENTER_FIRST, szText);
                                         Click(dlg, IDOK);
                                     });
        ClickText(uca, nField);
    };
    enter(3888, "0a0b0c");
    enter(3880, "77");
    enter(3869, "0001 02");
    const CUCASettingsData sent = m_doc.m_ucaCommunication.m_data;
    ASSERT_EQ(sent.m_nMaxRetrans, 77);

    Download({1091, 3914});
    ASSERT_THAT(Shown(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(ports->PortBlock()[1], 0x1A) << "the relay keeps the new address";
    EXPECT_EQ(m_doc.m_commPort.m_nUnitAddress, 0x1A) << "and the link speaks to it";

    // The relay answers only at its new address: the upload's frames carry it.
    m_doc.m_ucaCommunication.m_data = CUCASettingsData{};
    // Only the settings record is cleared. The address in m_commPort must stay at 0x1A, since the
    // upload itself is sent to it.
    m_doc.m_communication.m_nUnitAddress = 0;
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Upload from the relay was successful."));
    const CUCASettingsData& back = m_doc.m_ucaCommunication.m_data;
    EXPECT_EQ(m_doc.m_communication.m_nUnitAddress, 0x1A);
    EXPECT_EQ(back.m_nMaxRetrans, 77);
    // The comparisons cover the whole arrays, including the bytes behind the typed part, so stray
    // data in the unused tail fails as well.
    EXPECT_EQ(0, std::memcmp(back.m_abGooseInAddress, sent.m_abGooseInAddress, sizeof sent.m_abGooseInAddress));
    EXPECT_EQ(0, std::memcmp(back.m_awPSelector, sent.m_awPSelector, sizeof sent.m_awPSelector));
    EXPECT_EQ(0, std::memcmp(back.m_szAuthentication, sent.m_szAuthentication, sizeof sent.m_szAuthentication));
    // Typed as "0001 02", the value is shown byte by byte with a blank after each, whatever the
    // grouping at entry.
    EXPECT_EQ(Page(kPageUcaCommunication).GetDlgItemText(3869), "00 01 02 ");
    EXPECT_EQ(Page(kPageCommunication).GetDlgItemText(2726), "01A");
}
} // namespace

namespace
{
// The Programmable I/O page moves both maps: an edited input function and sense and an edited output map, AND/OR
// word, name and timer go to the simulated relay and come back into cleared records.
TEST_F(PagesTransferTest, TheProgrammableInputsAndOutputsGoToTheRelayAndComeBack)
{
    // This test writes the records directly and never opens the page, so it first makes sure that
    // the sheet has a tab for it; -1 stands for none.
    ASSERT_NE(Sheet().TabOf(kPageProgrammableIO), -1);
    m_doc.m_pgmInputs.m_adwInputMaskB[3] = 19; // CLOSE
    m_doc.m_pgmInputs.m_dwInputSense = 0x9;
    // All bits set except bit 2: in these maps a cleared bit marks a mapped row.
    m_doc.m_pgmOutputs.m_adwOutputAnd[0] = 0xFFFFFFFB;
    m_doc.m_pgmOutputs.m_nOutputOption = 1 << 3;
    // Eight characters plus the terminator take nine bytes, so this name also tests a full slot
    // with no padding.
    std::strcpy(m_doc.m_pgmOutputs.m_aszOutputName[2], "LOCKOUT2");
    m_doc.m_pgmOutputs.m_anTimer[11] = 25000;
    const CPgmInputs inputsSent = m_doc.m_pgmInputs;
    const CPgmOutputs outputsSent = m_doc.m_pgmOutputs;

    Download({1099});
    ASSERT_THAT(Shown(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(State(kTabPgmInputsOutputs), kDataFromRelay);

    // Reset to 255, the value for an unused entry, because 0 is itself a function code. Each field
    // is set to something other than what was sent, so an upload that skips it is noticed.
    m_doc.m_pgmInputs.m_adwInputMaskB[3] = 255;
    m_doc.m_pgmInputs.m_dwInputSense = 0;
    m_doc.m_pgmOutputs.m_adwOutputAnd[0] = CPgmOutputs::kNoRow;
    m_doc.m_pgmOutputs.m_nOutputOption = 0;
    m_doc.m_pgmOutputs.m_anTimer[11] = 0;
    std::strcpy(m_doc.m_pgmOutputs.m_aszOutputName[2], "");
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(m_doc.m_pgmInputs.m_adwInputMaskB[3], inputsSent.m_adwInputMaskB[3]);
    EXPECT_EQ(m_doc.m_pgmInputs.m_dwInputSense, inputsSent.m_dwInputSense);
    EXPECT_EQ(m_doc.m_pgmOutputs.m_adwOutputAnd[0], 0xFFFFFFFBu);
    EXPECT_EQ(m_doc.m_pgmOutputs.m_nOutputOption, outputsSent.m_nOutputOption);
    EXPECT_EQ(m_doc.m_pgmOutputs.m_anTimer[11], 25000);
    EXPECT_STREQ(m_doc.m_pgmOutputs.m_aszOutputName[2], "LOCKOUT2");
}
} // namespace
