/*
 * Runs the recloser dialog, and the shot dialog nested in it, on the Primary group and checks what
 * is greyed, what is shown and what OK stores. A test queues the answer for an editor or inner
 * dialog, then makes the click that opens it, because that click returns after the inner window
 * has closed. The group's values are checked once the outer dialog has ended, and a result of 1
 * means that it reported a change.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/RecloseShotDlg.h"
#include "quorel/elements/RecloserDlg.h"
#include "quorel/elements/model/ElementsIds.h"

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

class RecloserDlgTest : public ElementDlgFixture
{
protected:
    // Document and group get the same type and firmware before SetIndex, and the index must be
    // filled before row 22 is read from it. The open times are set so that shot 1 locks out
    // although shot 2 has a number, and shot 3 locks out again.
    RecloserDlgTest()
    {
        doc.m_model.m_nRelayType = Primary().m_nRelayType = kKzr6100X;
        doc.m_model.m_fFirmware = Primary().m_fFirmware = 5.41f;
        Primary().SetIndex(doc);
        const CSettingRangeTable& table = doc.GetRangeTable();
        // Lockout is stored as one step above the largest number of the range row, so it depends
        // on the row the index picked and cannot be a constant.
        m_lLockout = table.GetSettingMax(Primary().m_index.m_anRow[22]) + 1;
        Primary().m_alValue[V::k79Shot1OpenTime] = m_lLockout;
        Primary().m_alValue[V::k79Shot2OpenTime] = 10;
        Primary().m_alValue[V::k79Shot3OpenTime] = m_lLockout;
        Primary().m_alValue[V::k79VSelect] = 0;
        Primary().m_alValue[V::k50P2Select] = 1;
        Primary().m_alValue[V::k79Shot1Elements] = 0;
    }
    int32_t m_lLockout = 0;
};

TEST_F(RecloserDlgTest, OpenTimeOneOnLockoutGreysTheLaterShotsUntilANumberIsSet)
{
    CRecloserDlg dlg(doc, Primary());
    const int nResult =
        RunModal(runner, dlg,
                 [&](CRecloserDlg& d)
                 {
                     EXPECT_EQ(d.GetWindowText(), "Recloser");
                     EXPECT_EQ(d.GetDlgItemText(IDC_79_OPEN_TIME1), "Lockout");
                     EXPECT_EQ(d.GetDlgItemText(IDC_79_OPEN_TIME5), "Lockout");
                     // The ids of one kind of control are two apart from shot to shot, so nShot 1
                     // adds 2 and reaches shot 2, and nShot 4 adds 8 and reaches shot 5. Shot 1 is
                     // left out because its open time must stay editable.
                     for (int nShot = 1; nShot < 5; ++nShot)
                         for (int nID :
                              {IDC_79_SHOT1_SELECT, IDC_79_SHOT1_CAPTION, IDC_79_OPEN_TIME1, IDC_79_OPEN_TIME1_CAPTION})
                             EXPECT_FALSE(Enabled(d, nID + 2 * nShot)) << nID + 2 * nShot;
                     EXPECT_FALSE(Enabled(d, IDC_79V_PICKUP));
                     EXPECT_FALSE(Enabled(d, IDC_79V_DELAY));
                     // A 79V that is switched off greys its values but not this caption, whereas a
                     // locked-out shot loses its captions too.
                     EXPECT_TRUE(Enabled(d, IDC_79V_PICKUP_CAPTION));
                     SaveGrab(d, "RecloserDlg.png");

                     // The answer waits for the editor that the next line opens.
                     AnswerEditor("5.0");
                     ClickLabel(d, IDC_79_OPEN_TIME1);
                     EXPECT_EQ(d.GetDlgItemText(IDC_79_OPEN_TIME1), " 5.0");
                     // Open time 1 now has a number and open time 2 already holds 10, so shots 2
                     // and 3 come free. Open time 3 itself can be edited although it says lockout,
                     // since that is the way to release shot 4.
                     for (int nID : {IDC_79_SHOT2_SELECT, IDC_79_OPEN_TIME2, IDC_79_SHOT3_CAPTION, IDC_79_OPEN_TIME3})
                         EXPECT_TRUE(Enabled(d, nID)) << nID;
                     EXPECT_FALSE(Enabled(d, IDC_79_SHOT4_SELECT)) << "open time 3 still locks out";

                     AnswerEditor("Enable", true);
                     ClickLabel(d, IDC_79V_SELECT);
                     EXPECT_TRUE(Enabled(d, IDC_79V_PICKUP));
                     EXPECT_TRUE(Enabled(d, IDC_79V_DELAY_CAPTION));
                     Click(d, IDOK);
                 });
    // The fixture holds the label of the last editor opened, here the one for 79V and not the one
    // for the open time.
    EXPECT_EQ(m_strEditorLabel, "79V (O->IU<) Select");
    EXPECT_EQ(nResult, 1);
    // Open times are stored in tenths, so 5.0 becomes 50.
    EXPECT_EQ(Primary().m_alValue[V::k79Shot1OpenTime], 50);
    EXPECT_EQ(Primary().m_alValue[V::k79Shot3OpenTime], m_lLockout);
    EXPECT_EQ(Primary().m_alValue[V::k79VSelect], 1);
}

TEST_F(RecloserDlgTest, AShotsElementsAreChosenInTheShotDialog)
{
    std::string title, caption;
    CRecloserDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CRecloserDlg& d)
                       {
                           // This is queued inside the outer dialog's steps, as the shot dialog
                           // opens from a click in the recloser.
                           AnswerModal<CRecloseShotDlg>(
                               runner, IDCANCEL,
                               [&](CRecloseShotDlg& shot)
                               {
                                   title = shot.GetDlgItemText(IDC_SHOT_TITLE);
                                   caption = shot.GetWindowText();
                                   // Without the special firmware 51P reads as enabled but is
                                   // greyed, so the user cannot change it here.
                                   EXPECT_EQ(Current(shot, IDC_SHOT_51P), "Enable");
                                   EXPECT_FALSE(Enabled(shot, IDC_SHOT_51P));
                                   EXPECT_FALSE(Enabled(shot, IDC_SHOT_50P3_CAPTION));
                                   EXPECT_EQ(Items(shot, IDC_SHOT_50P2),
                                             (std::vector<std::string>{"Disable", "Enable", "Lockout"}));
                                   Choose(shot, IDC_SHOT_50P2, "Lockout");
                                   SaveGrab(shot, "RecloseShotDlg.png");
                                   Click(shot, IDOK);
                               });
                           Click(d, IDC_79_SHOT1_SELECT);
                           Click(d, IDOK);
                       }),
              1);
    EXPECT_EQ(title, "79 (O->I) #1 Pickup");
    EXPECT_EQ(caption, "Select");
    // Lockout for 50P2 sets two bits, 0x2000 and 0x0020, on a value that started at 0. The 0x0080
    // of 51P is not added, although its list showed Enable.
    EXPECT_EQ(Primary().m_alValue[V::k79Shot1Elements], 0x2020);
}

// The special firmware's 51P bit used to reach the group while the recloser reported no change.
TEST_F(RecloserDlgTest, TheSpecialFirmwares51PBitIsAChangeOfTheGroup)
{
    doc.m_model.m_bSpecialFirmware = 1;
    CRecloserDlg dlg(doc, Primary());
    EXPECT_EQ(RunModal(runner, dlg,
                       [&](CRecloserDlg& d)
                       {
                           AnswerModal<CRecloseShotDlg>(runner, IDCANCEL,
                                                        [](CRecloseShotDlg& shot)
                                                        {
                                                            // Nothing is chosen in the shot dialog. Its OK alone
                                                            // takes the stored 0 to 0x0080, and that has to be
                                                            // enough for the recloser to return 1.
                                                            EXPECT_TRUE(Enabled(shot, IDC_SHOT_51P));
                                                            Click(shot, IDOK);
                                                        });
                           Click(d, IDC_79_SHOT1_SELECT);
                           Click(d, IDOK);
                       }),
              1);
    EXPECT_EQ(Primary().m_alValue[V::k79Shot1Elements], 0x0080);
}
} // namespace
