/*
 * Exercises four settings pages that edit bit masks, delays and names, checking the record in
 * m_doc, the texts and ticks on the page, and the tab state together. The fixture sets up the
 * relay, and Open() builds the sheet over the view and returns the wanted page. Relay type and
 * firmware decide which controls are shown or enabled, so tests set them before opening a page and
 * close the sheet before trying the next relay. When a test writes to the record directly, it
 * calls UpdateDisplay() before looking at the page again. User edits must give kDataEdited, while
 * opening and refreshing must not.
 */
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/BreakerFailPage.h"
#include "quorel/settings/MasterTripOutputPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/ULIULOConfPage.h"
#include "quorel/settings/UserLogOutputNamesPage.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;

// These eleven boxes stand for bits 24 to 31 and 16 to 18 of the trip mask, though not in ID
// order: 2790 is bit 31 and 2791 is bit 28. The last two, 2799 and 2800, are hidden on a type 7
// relay.
constexpr int kCommonBoxes[] = {2790, 2791, 2792, 2793, 2794, 2795, 2796, 2797, 2798, 2799, 2800};

// A type-3 relay's document (firmware 5.0 unless a test says otherwise) with its settings sheet over the view.
class LogicPagesTest : public testing::Test
{
protected:
    LogicPagesTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_strCatalog = "830R0412-61110";
        SetFirmware(5.0f);
        m_doc.m_bftData.SetIndex();
        // Cleared after the setup, so a later IsModified() tells only what the page did.
        m_doc.SetModifiedFlag(false);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    ~LogicPagesTest() override { m_view.CloseSettingsSheet(); }

    // The default trip mask depends on the firmware, so the mask is initialized again with each
    // change. Set the relay type and the special-firmware flag first, because Initialize works
    // from the document, and change the mask only afterwards.
    void SetFirmware(float fFirmware)
    {
        m_doc.m_model.m_fFirmware = fFirmware;
        m_doc.m_masterTrip.Initialize(m_doc);
    }
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // The sheet is fetched through the view on each use, so it has to be opened first. A page of
    // another class than TPage makes the cast throw std::bad_cast.
    template <class TPage> TPage& Open(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return dynamic_cast<TPage&>(*Sheet().FindPage(nPage));
    }
    int State(int nTab) const { return m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)]; }
    // On these pages plain texts act as buttons, toggling a value or opening its editor, so they
    // get a mouse click on the widget; check boxes and push buttons go through DialogDriver's
    // Click.
    void ClickText(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    void SaveGrab(const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }

    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

// ---- Master trip output ----------------------------------------------------------------------------------

TEST_F(LogicPagesTest, MasterTripShowsTheMaskAndItsButtonsChangeOnlyTheirBits)
{
    m_doc.m_masterTrip.m_dwTripMask |= 0x0000FFFF; // bits of no box
    CMasterTripOutputPage& page = Open<CMasterTripOutputPage>(kPageMasterTrip);
    for (int nID : kCommonBoxes)
        EXPECT_EQ(page.IsDlgButtonChecked(nID), 1) << nID;
    // Box 3634 is ReTrip, which stays unticked and greyed here.
    EXPECT_EQ(page.IsDlgButtonChecked(3634), 0);
    EXPECT_FALSE(Enabled(page, 3634)) << "ReTrip applies only to the special firmware";
    EXPECT_FALSE(Visible(page, 3913)) << "46A comes with firmware 5.2";
    EXPECT_EQ(State(kTabMasterTrip), kDataDefault);
    EXPECT_FALSE(m_doc.IsModified());
    SaveGrab("master-trip-output-page.png");

    // 2801 clears the bits of the boxes and nothing else: the low 16 bits set above remain, which
    // leaves 0x0000FFFF.
    Click(page, 2801);
    EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0x0000FFFFu);
    for (int nID : kCommonBoxes)
        EXPECT_EQ(page.IsDlgButtonChecked(nID), 0) << nID;
    EXPECT_EQ(State(kTabMasterTrip), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());

    Click(page, 2791); // 50P-1
    // Bit 28 is added to the kept low half: 0x0000FFFF becomes 0x1000FFFF.
    EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0x1000FFFFu);
    Click(page, 2802);
    // 2802 sets bits 24 to 31 (0xFF) and 16 to 18 (0x07). Bits 19 to 23 stay clear, among them bit
    // 22 for 46A, which this firmware does not have.
    EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0xFF07FFFFu);
    Click(page, 2790); // 51P off
    // Clearing bit 31 turns the top byte from 0xFF into 0x7F and leaves the rest as it was.
    EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask, 0x7F07FFFFu);
    EXPECT_EQ(page.IsDlgButtonChecked(2790), 0);

    // A mask from a file: its file line until the next edit.
    m_doc.m_masterTrip.m_dwTripMask = 0x80000000;
    m_doc.m_model.m_anTabState[kTabMasterTrip] = kDataFromFile;
    // The path slot is looked up in the page's own row of the settings table, so the test does not
    // depend on the slot's number.
    m_doc.m_astrPath[static_cast<size_t>(SettingsPageRow(kPageMasterTrip).m_nFileSlot)] = "/data/feeder.qrl";
    page.UpdateDisplay();
    EXPECT_EQ(page.IsDlgButtonChecked(2790), 1);
    EXPECT_EQ(page.IsDlgButtonChecked(2791), 0);
    EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), "/data/feeder.qrl");
    Click(page, 2798);
    EXPECT_EQ(State(kTabMasterTrip), kDataEdited);
    // The file line is checked after a refresh, when the state is no longer kDataFromFile.
    page.UpdateDisplay();
    EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_LABEL));
}

TEST_F(LogicPagesTest, MasterTripFollowsTheRelay)
{
    // The second case shows that firmware is not judged by size alone: 101.92 is above 5.2, yet
    // 46A stays hidden. Special firmware is also the one case where ReTrip is enabled and ticked.
    const struct
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        bool m_bRetripShown;
        bool m_bRetripTicked;
        bool m_b46AShown;
        bool m_b67Shown;
    } cases[] = {
        {3, 5.2f, false, true, false, true, true},
        {3, 101.92f, true, true, true, false, true},
        {7, 5.41f, false, false, false, true, false},
    };
    for (const auto& c : cases)
    {
        m_doc.m_model.m_nRelayType = c.m_nType;
        m_doc.m_model.m_bSpecialFirmware = c.m_bSpecial;
        // Comes after the type and the special flag, since it rebuilds the mask from the document.
        SetFirmware(c.m_fFirmware);
        CMasterTripOutputPage& page = Open<CMasterTripOutputPage>(kPageMasterTrip);
        EXPECT_EQ(Visible(page, 3634), c.m_bRetripShown) << c.m_fFirmware;
        EXPECT_EQ(Enabled(page, 3634), c.m_bRetripShown && c.m_bSpecial) << c.m_fFirmware;
        EXPECT_EQ(page.IsDlgButtonChecked(3634) == 1, c.m_bRetripTicked) << c.m_fFirmware;
        EXPECT_EQ(Visible(page, 3913), c.m_b46AShown) << c.m_fFirmware;
        if (c.m_b46AShown)
        {
            EXPECT_EQ(page.IsDlgButtonChecked(3913), 1) << "the default mask has bit 22 from 5.2";
        }
        EXPECT_EQ(Visible(page, 2799), c.m_b67Shown) << c.m_fFirmware;
        EXPECT_EQ(Visible(page, 2800), c.m_b67Shown) << c.m_fFirmware;
        EXPECT_EQ(State(kTabMasterTrip), kDataDefault) << "setting ReTrip at the opening is no edit";
        if (c.m_nType == 7)
        {
            Click(page, 2801);
            // Bits 16 and 17 belong to boxes hidden on type 7. Both buttons work on the mask and
            // not just on the visible boxes, so the hidden bits follow too.
            EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask & 0x00030000u, 0u) << "hidden 67P and 67N cleared";
            Click(page, 2802);
            EXPECT_EQ(m_doc.m_masterTrip.m_dwTripMask & 0x00030000u, 0x00030000u) << "and set";
        }
        // Closing makes the next case open its page for its own relay. The state is reset because
        // the type 7 case edits the mask, which would break the kDataDefault check of a case added
        // after it.
        m_view.CloseSettingsSheet();
        m_doc.m_model.m_anTabState[kTabMasterTrip] = kDataDefault;
    }
}

// ---- Breaker fail ----------------------------------------------------------------------------------------

TEST_F(LogicPagesTest, BreakerFailTogglesTheUnitAndStartersAndEditsTheDelays)
{
    CBreakerFailPage& page = Open<CBreakerFailPage>(kPageBreakerFail);
    EXPECT_EQ(page.GetDlgItemText(2131), "Disabled");
    // A delay of 0 is shown with two decimals and two trailing blanks.
    for (int nID : {2132, 2133, 2134, 2135})
        EXPECT_EQ(page.GetDlgItemText(nID), "0.00  ") << nID;
    EXPECT_EQ(page.GetDlgItemText(2901), "  10  ");
    EXPECT_EQ(page.GetDlgItemText(2902), "  10  ");
    for (int nID : {2897, 2895, 2898, 2899, 2896, 2900})
        EXPECT_EQ(page.IsDlgButtonChecked(nID), 0) << nID;
    SaveGrab("breaker-fail-page.png");

    // Cancel, and OK without a change, leave record and state as they were.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg) { EnterText(dlg, IDC_VALUE_EDIT, "0.50"); });
    ClickText(page, 2133);
    // The script's own click on IDOK ends the dialog, not the IDCANCEL passed beside it. The value
    // is unchanged, so nothing is stored.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL, [](CSettingValueDlg& dlg) { Click(dlg, IDOK); });
    ClickText(page, 2133);
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kBftDropoutDelay], 0);
    EXPECT_EQ(State(kTabBreakerFailure), kDataDefault);

    // A dropout delay off the quarter-cycle step is refused and the editor stays; on the step it is taken.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [this](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "Set Breaker Fail");
                                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "BFT Dropout Time Delay (Cyc)");
                                      // The reply has to be queued before the bad value is
                                      // confirmed, because the message comes up during the next
                                      // click on OK.
                                      m_boxes.Answer(IDOK);
                                      EnterText(dlg, IDC_VALUE_EDIT, "0.30");
                                      Click(dlg, IDOK);
                                      // The editor is still open after the refusal, so the same
                                      // dialog takes the second value: 1.75 is seven quarter
                                      // cycles, while 0.30 lies between 0.25 and 0.50.
                                      EnterText(dlg, IDC_VALUE_EDIT, "1.75");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 2133);
    EXPECT_EQ(m_boxes.Shown().size(), 1u) << "the step message";
    // Delays are stored in hundredths of a cycle, so 1.75 becomes 175.
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kBftDropoutDelay], 175);
    EXPECT_EQ(page.GetDlgItemText(2133), "1.75") << "the editor's text until the next refresh";
    EXPECT_EQ(State(kTabBreakerFailure), kDataEdited);

    // A unit value from the relay other than 0 or 1 shows "Disabled"; a click enables it.
    m_doc.m_bftData.m_alBft[CBftData::kUnitEnabled] = 5;
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(2131), "Disabled");
    ClickText(page, 2131);
    // The toggle goes by the shown meaning and not by the bits: flipping the low bit of 5 would
    // give 4, but 1 is stored.
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kUnitEnabled], 1);
    EXPECT_EQ(page.GetDlgItemText(2131), "Enabled");
    ClickText(page, 2131);
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kUnitEnabled], 0);

    // "External Input" under "BFT Starters:" toggles bit 0 of the BFT starters only.
    m_doc.m_bftData.m_alBft[CBftData::kBftStarters] = 6;
    // Set to 1 so that a click written to the wrong starters word would be seen.
    m_doc.m_bftData.m_alBft[CBftData::kRetripStarters] = 1;
    page.UpdateDisplay();
    Click(page, 2897);
    // 6 has bit 0 clear, and setting it gives 7; bits 1 and 2 are kept.
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kBftStarters], 7);
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kRetripStarters], 1);
    EXPECT_EQ(page.IsDlgButtonChecked(2897), 1);
    Click(page, 2899);
    // 2899 is bit 0 of the ReTrip starters, so 1 becomes 0.
    EXPECT_EQ(m_doc.m_bftData.m_alBft[CBftData::kRetripStarters], 0);
    EXPECT_EQ(page.IsDlgButtonChecked(2899), 0);
}

// ---- ULI/ULO configuration -------------------------------------------------------------------------------

TEST_F(LogicPagesTest, UliUloPairsShowTheirNamesAndPair10TogglesBit9)
{
    SetFirmware(5.41f);
    // A clear bit means "CONNECTION", so the zero low half connects all 16 pairs. The high half
    // belongs to no pair and is filled to show that toggling leaves it alone.
    m_doc.m_userLogicalIO.m_nUlioConfig = static_cast<int32_t>(0xFFFF0000);
    // 21 bytes are the 20 characters and the terminating zero.
    std::memcpy(m_doc.m_userLogicalIO.m_aszUliName[2], "ABCDEFGHIJKLMNOPQRST", 21); // 20 characters
    CULIULOConfPage& page = Open<CULIULOConfPage>(kPageUliUloConfig);
    EXPECT_EQ(page.GetDlgItemText(2884), "ULI 1:  ULI1");
    EXPECT_EQ(page.GetDlgItemText(2107), "  ULO 1:  ULO1");
    EXPECT_EQ(page.GetDlgItemText(2899), "ULI16:  ULI16");
    // Control numbers are reused between pages: 2131 is ULO16 here but the unit's on/off text on
    // the breaker fail page.
    EXPECT_EQ(page.GetDlgItemText(2131), "  ULO16:  ULO16");
    EXPECT_EQ(page.GetDlgItemText(2886), "ULI 3:  ABCDEFGHIJKLMNOPQRST");
    for (int nID : {2116, 2124, 2126, 2138})
        EXPECT_EQ(page.GetDlgItemText(nID), "CONNECTION") << nID;
    SaveGrab("uli-ulo-configuration-page.png");

    ClickText(page, 2126);
    // Pair n uses bit n - 1, so pair 10 flips 1 << 9, which is 0x0200.
    EXPECT_EQ(static_cast<uint32_t>(m_doc.m_userLogicalIO.m_nUlioConfig), 0xFFFF0200u);
    EXPECT_EQ(page.GetDlgItemText(2126), "NO CONNECTION");
    EXPECT_EQ(State(kTabUserLogicalIoConfig), kDataEdited);
    ClickText(page, 2126);
    EXPECT_EQ(static_cast<uint32_t>(m_doc.m_userLogicalIO.m_nUlioConfig), 0xFFFF0000u);
    EXPECT_EQ(page.GetDlgItemText(2126), "CONNECTION");
    // The second click restores the old value, but the state stays edited: it records that an edit
    // happened, not a difference.
    EXPECT_EQ(State(kTabUserLogicalIoConfig), kDataEdited);
}

TEST_F(LogicPagesTest, UliUloPairs10To16AreGreyedOutsideTheirFirmware)
{
    for (float fFirmware : {5.0f, 101.92f, 5.2f, 100.0f})
    {
        SetFirmware(fFirmware);
        // Exact float comparison works here because both sides are the same literals. Neither
        // group is a simple range: 100.0 enables the pairs and 101.92 does not.
        const bool bAll = fFirmware == 5.2f || fFirmware == 100.0f;
        CULIULOConfPage& page = Open<CULIULOConfPage>(kPageUliUloConfig);
        for (int nID : {2893, 2126, 2125, 2899, 2138, 2131})
            EXPECT_EQ(Enabled(page, nID), bAll) << fFirmware << " " << nID;
        EXPECT_TRUE(Enabled(page, 2124));
        ClickText(page, 2138);
        // 2138 is pair 16, bit 15, hence 0x8000. Where it is greyed the click must do nothing, so
        // the word stays 0.
        EXPECT_EQ(m_doc.m_userLogicalIO.m_nUlioConfig, bAll ? 0x8000 : 0) << fFirmware;
        // SetFirmware rebuilds only the trip mask, so this word is zeroed by hand for the next
        // firmware.
        m_doc.m_userLogicalIO.m_nUlioConfig = 0;
        m_view.CloseSettingsSheet();
    }
}

// ---- ULO names -------------------------------------------------------------------------------------------

TEST_F(LogicPagesTest, UloNamesARefreshIsNoEditTypingIs)
{
    SetFirmware(5.41f);
    std::memcpy(m_doc.m_userLogicalIO.m_aszUloName[1], "TRIP  \0", 7);
    CUserLogOutputNamesPage& page = Open<CUserLogOutputNamesPage>(kPageUloNames);
    EXPECT_EQ(page.GetDlgItemText(2107), "ULO1");
    EXPECT_EQ(page.GetDlgItemText(2108), "TRIP") << "shown without its trailing blanks";
    EXPECT_EQ(page.GetDlgItemText(2131), "ULO16");
    EXPECT_EQ(State(kTabUserLogicalIoNames), kDataDefault);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(std::string(m_doc.m_userLogicalIO.m_aszUloName[1]), "TRIP  ") << "the record keeps them";

    // A refresh with other names (after an upload or a file read) is no edit either.
    std::memcpy(m_doc.m_userLogicalIO.m_aszUloName[0], "CLOSE\0", 6);
    // The state is set by hand, as a file read would leave it, so a refresh taken for an edit
    // would show as kDataEdited.
    m_doc.m_model.m_anTabState[kTabUserLogicalIoNames] = kDataFromFile;
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(2107), "CLOSE");
    EXPECT_EQ(State(kTabUserLogicalIoNames), kDataFromFile);
    EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
    SaveGrab("ulo-names-page.png");

    // Typing into ULO10's box changes slot 10 only, and a ninth character is refused.
    const CUserLogicalIO before = m_doc.m_userLogicalIO;
    // Emptied first; otherwise the typed characters would follow the default "ULO10" and run into
    // the limit too early.
    EnterText(page, 2125, "");
    QTest::keyClicks(page.GetDlgItem(2125), "BKRFAIL12");
    EXPECT_EQ(page.GetDlgItemText(2125), "BKRFAIL1");
    EXPECT_EQ(std::string(m_doc.m_userLogicalIO.m_aszUloName[9]), "BKRFAIL1");
    // Nine bytes are eight characters and the terminator. Slot 1 matters most: its box shows
    // "TRIP" while the record holds "TRIP  ", so writing all the boxes back would be caught here.
    for (int n = 0; n < 16; ++n)
        if (n != 9)
        {
            EXPECT_EQ(std::memcmp(m_doc.m_userLogicalIO.m_aszUloName[n], before.m_aszUloName[n], 9), 0) << n;
        }
    EXPECT_EQ(State(kTabUserLogicalIoNames), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());

    EnterText(page, 2108, "");
    EXPECT_EQ(std::string(m_doc.m_userLogicalIO.m_aszUloName[1]), "") << "a cleared box stores an empty name";
    page.UpdateDisplay();
    EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_LABEL));
}

TEST_F(LogicPagesTest, UloNames10To16AreGreyedBefore52)
{
    // Runs with the fixture's firmware 5.0.
    CUserLogOutputNamesPage& page = Open<CUserLogOutputNamesPage>(kPageUloNames);
    for (int nID : {2125, 2131, 3824, 3830})
        EXPECT_FALSE(Enabled(page, nID)) << nID;
    EXPECT_EQ(page.GetDlgItemText(2125), "ULO10") << "greyed boxes keep their names";
    EXPECT_TRUE(Enabled(page, 2115));
    QTest::keyClicks(page.GetDlgItem(2115), "X");
    // 2115 is the last box still open to typing, and the X lands behind the default name in slot
    // 8.
    EXPECT_EQ(std::string(m_doc.m_userLogicalIO.m_aszUloName[8]), "ULO9X");
}
} // namespace
