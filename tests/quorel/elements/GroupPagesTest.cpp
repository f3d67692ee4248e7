/*
 * Drives the group pages of the settings sheet inside a shown view and checks that the buttons
 * open the right dialogs, that the relay's data decides what is offered, and that an accepted
 * change marks the tab and the document. Open() brings up the sheet, activates a page and returns
 * it. A dialog runs inside the button click, so each test queues its answer with AnswerModal
 * before clicking. Pages, dialogs and checks share one document; a test that alters the model
 * under an open page calls UpdateDisplay before it looks again.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/DirectionalDlg.h"
#include "quorel/elements/DistanceDlg.h"
#include "quorel/elements/ElementDialogs.h"
#include "quorel/elements/FrequencyDlg.h"
#include "quorel/elements/OvercurrentDlg.h"
#include "quorel/elements/RecloserDlg.h"
#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageAltDlg.h"
#include "quorel/elements/VoltageDlg.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/GroupPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"

#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace
{
using namespace DialogDriver;
using V = CSettings::EValue;

// Control numbers of the Primary page. The alternate pages have their own numbers for the same
// dialogs: synchronism check is 1149 here and 2065 on the first alternate page.
constexpr int kPrimaryButtons[] = {1144, 1145, 1146, 1147, 1148, 1149, 3641};

// The document's settings sheet over the view, with the element dialogs connected as the program connects them.
class GroupPagesTest : public ElementDlgFixture
{
protected:
    GroupPagesTest() : m_view(doc)
    {
        doc.m_model.m_nRelayType = 5;
        doc.m_model.m_fFirmware = 5.2f;
        doc.m_model.m_strCatalog = "830C0412-61110";
        // SetIndex takes the document, so the relay type, firmware and catalog string are set
        // before the groups build their indexes from it.
        for (CSettings& group : doc.m_aGroups)
            group.SetIndex(doc);
        // The dialogs are connected and the sheet factory is set before a test calls Open(), which
        // makes the view ask for its sheet.
        ConnectElementDialogs();
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    // The sheet is closed in the destructor's body, while the view and the fixture's document
    // still exist.
    ~GroupPagesTest() override { m_view.CloseSettingsSheet(); }

    // The cast is unchecked: call this only after the view has opened a sheet, and only with
    // MakeSettingsSheet as its factory.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    CGroupPage& Open(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        // The cast to a reference throws std::bad_cast when the page asked for is not a group
        // page, so a wrong page number ends the test at once.
        return dynamic_cast<CGroupPage&>(*Sheet().FindPage(nPage));
    }
    int TabImage(ESettingsPage nPage) { return Sheet().GetTabControl()->GetItemImage(Sheet().TabOf(nPage)); }
    void SaveViewGrab(const QString& name)
    {
        // The folder is made first because saving an image does not create missing folders.
        // ASSERT_TRUE returns from the function on failure, which is why this helper returns void.
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        EXPECT_TRUE(m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
    }

    CTempProfileFolder m_profile;
    CQuorelView m_view;
};

TEST_F(GroupPagesTest, PrimaryOffersWhatTheRelayHasAndAnEditShowsThePencil)
{
    CGroupPage& page = Open(kPagePrimary);
    EXPECT_EQ(page.GetDlgItemText(1149), "&Synchronism Check");
    for (int nID : kPrimaryButtons)
        EXPECT_TRUE(Visible(page, nID)) << nID;
    for (int nID : {1144, 1145, 1146, 1147, 1148, 1149, 3641})
        EXPECT_TRUE(Enabled(page, nID)) << nID;
    EXPECT_FALSE(Visible(page, 3804));
    SaveViewGrab("primary-page.png");

    // Each button opens its own dialog.
    AnswerModal<CRecloserDlg>(runner, IDCANCEL);
    Click(page, 1146);
    AnswerModal<CDirectionalDlg>(runner, IDCANCEL);
    Click(page, 1147);
    AnswerModal<CDistanceDlg>(runner, IDCANCEL);
    Click(page, 3641);
    // A click that opened no dialog would leave its queued answer behind, so a count of zero shows
    // that the three answers were used.
    EXPECT_EQ(runner.Unused(), 0u);

    // Cancel changes nothing.
    AnswerModal<CSyncCheckDlg>(runner, IDCANCEL);
    Click(page, 1149);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabPrimary], kDataDefault);
    EXPECT_FALSE(doc.IsModified());

    AnswerModal<CSyncCheckDlg>(runner, IDCANCEL,
                               [this](CSyncCheckDlg& dlg)
                               {
                                   AnswerEditor("Enable", true);
                                   ClickLabel(dlg, IDC_25_SELECT);
                                   Click(dlg, IDOK);
                               });
    Click(page, 1149);
    EXPECT_EQ(Primary().m_alValue[V::k25Select], 1);
    // The dialog writes to the group of the page it was opened from: the primary group now holds
    // 1, the first alternate still 0.
    EXPECT_EQ(doc.m_aGroups[1].m_alValue[V::k25Select], 0);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabPrimary], kDataEdited);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(TabImage(kPagePrimary), kImagePencil);
    // The focus is back on the button that opened the dialog.
    EXPECT_EQ(page.focusWidget(), page.GetDlgItem(1149));
}

// Mended: the page's group box lay above its buttons, so that a click on Overcurrent, Voltage, Distance and the
// others reached the group box and opened nothing. The mouse goes in through the window as the window system's.
TEST_F(GroupPagesTest, EveryButtonOpensItsDialogOnAMouseClick)
{
    CGroupPage& page = Open(kPagePrimary);
    // Pending show and layout events are handled first, so that the window has its native handle
    // and the buttons are in their places before positions are read.
    QApplication::processEvents();
    QWindow* window = m_view.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    auto clickAtCentre = [&](int nID)
    {
        QWidget* button = page.GetDlgItem(nID);
        // The click is delivered to the window, so the button's centre is converted to window
        // coordinates; whichever widget lies on top at that point receives it.
        const QPoint centre = button->mapTo(m_view.window(), button->rect().center());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    };
    AnswerModal<COvercurrentDlg>(runner, IDCANCEL);
    clickAtCentre(1144);
    AnswerModal<CVoltageDlg>(runner, IDCANCEL);
    clickAtCentre(1145);
    AnswerModal<CRecloserDlg>(runner, IDCANCEL);
    clickAtCentre(1146);
    AnswerModal<CDirectionalDlg>(runner, IDCANCEL);
    clickAtCentre(1147);
    AnswerModal<CFrequencyDlg>(runner, IDCANCEL);
    clickAtCentre(1148);
    AnswerModal<CSyncCheckDlg>(runner, IDCANCEL);
    clickAtCentre(1149);
    AnswerModal<CDistanceDlg>(runner, IDCANCEL);
    clickAtCentre(3641);
    EXPECT_EQ(runner.Unused(), 0u) << "a button opened nothing";
    // Seven clicks must run seven dialogs. Together with the empty queue this rules out both a
    // dead button and a dialog opened twice.
    EXPECT_EQ(runner.Run().size(), 7u);
}

TEST_F(GroupPagesTest, TheRelayDecidesSynchronismCheckAndDistance)
{
    // The first two rows differ only in firmware: 2.00 offers the synchronism check and 2.50 does
    // not. The last row has the same catalog string with the special-firmware flag set, and at
    // 101.92 the check is offered again. Distance is off in all four rows.
    const struct
    {
        const char* m_szCatalog;
        float m_fFirmware;
        int m_bSpecial;
        bool m_bSync;
    } cases[] = {{"830C0412-61110", 2.00f, 0, true},
                 {"830C0412-61110", 2.50f, 0, false},
                 {"830R0412-61110", 3.05f, 0, false},
                 {"830C0412-61110", 101.92f, 1, true}};
    CGroupPage& page = Open(kPageAlternate1);
    for (const auto& c : cases)
    {
        doc.m_model.m_strCatalog = c.m_szCatalog;
        doc.m_model.m_fFirmware = c.m_fFirmware;
        doc.m_model.m_bSpecialFirmware = c.m_bSpecial;
        page.UpdateDisplay();
        EXPECT_EQ(Enabled(page, 2065), c.m_bSync) << c.m_fFirmware;
        EXPECT_FALSE(Enabled(page, 3695)) << "Distance: " << c.m_fFirmware;
        EXPECT_TRUE(Visible(page, 2063));
    }
}

TEST_F(GroupPagesTest, TheKzr4300XPageStacksThreeButtonsAndItsVoltageAlwaysCountsAsAnEdit)
{
    // The relay type is set before the page is opened, so that the page is laid out for it from
    // the start.
    doc.m_model.m_nRelayType = 7;
    CGroupPage& page = Open(kPageAlternate2);
    for (int nID : {2070, 2071, 2072, 3696})
        EXPECT_FALSE(Visible(page, nID)) << nID;
    QWidget* overcurrent = page.GetDlgItem(2067);
    QWidget* voltage = page.GetDlgItem(2068);
    QWidget* recloser = page.GetDlgItem(2069);
    // Positions follow from the button's own size, cut to whole pixels. A button 100 wide and 25
    // high would give an x of 320 and, for the middle one, a y of 162 from 162.5.
    EXPECT_EQ(overcurrent->x(), static_cast<int>(3.2f * static_cast<float>(overcurrent->width())));
    EXPECT_EQ(voltage->x(), overcurrent->x());
    EXPECT_EQ(recloser->x(), overcurrent->x());
    EXPECT_EQ(voltage->y(), static_cast<int>(6.5f * static_cast<float>(overcurrent->height())));
    EXPECT_LT(overcurrent->y(), voltage->y());
    EXPECT_LT(voltage->y(), recloser->y());
    SaveViewGrab("alternate2-page-4300x.png");

    // The dialog is closed with OK and no edit, yet the tab counts as edited. The frequency and
    // voltage dialogs in the next test leave the tab alone in the same situation.
    AnswerModal<CVoltageAltDlg>(runner, IDCANCEL, [](CVoltageAltDlg& dlg) { Click(dlg, IDOK); });
    Click(page, 2068);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlternate2], kDataEdited);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlternate1], kDataDefault);
    EXPECT_EQ(TabImage(kPageAlternate2), kImagePencil);
}

TEST_F(GroupPagesTest, AnUnchangedOkLeavesThePageAndAFileNamesItsSource)
{
    CGroupPage& page = Open(kPageAlternate1);
    AnswerModal<CFrequencyDlg>(runner, IDCANCEL, [](CFrequencyDlg& dlg) { Click(dlg, IDOK); });
    Click(page, 2064);
    AnswerModal<CVoltageDlg>(runner, IDCANCEL, [](CVoltageDlg& dlg) { Click(dlg, IDOK); });
    Click(page, 2061);
    EXPECT_EQ(doc.m_model.m_anTabState[kTabAlternate1], kDataDefault);
    EXPECT_FALSE(doc.IsModified());

    // The opened flag, the path and the tab state are set by hand in place of loading a file; the
    // page then shows the label and the path.
    doc.m_bOpenedFromFile = 1;
    doc.m_astrPath[0] = "/home/user/feeder.qrl";
    doc.m_model.m_anTabState[kTabAlternate1] = kDataFromFile;
    page.UpdateDisplay();
    EXPECT_TRUE(Visible(page, 3804));
    EXPECT_EQ(page.GetDlgItemText(3804), "Data from a File: ");
    EXPECT_EQ(page.GetDlgItemText(3803), "/home/user/feeder.qrl");
}
} // namespace
