/*
 * Drives the page with real clicks and checks which map editor opens, when the page counts as
 * edited and what its file row shows. The fixture puts relay type, firmware and tab state into the
 * document, and the page reads them from there, so a test prepares the document first, then shows
 * the page and clicks a button. An editor runs inside that click, so its answer is queued before
 * it. The outcome is read back from the document's tab state, modified flag and outputs record.
 */
#include "ElementDlgFixture.h"

#include "quorel/settings/PgmInputsDlg.h"
#include "quorel/settings/PgmMapEditors.h"
#include "quorel/settings/PgmOutputsDlg.h"
#include "quorel/settings/ProgrammableIOPage.h"
#include "quorel/settings/model/PgmMapIds.h"

#include <QTest>

namespace
{
// The "Programmable I/O" page on its own, with the map editors connected as the program connects them.
class ProgrammableIOPageTest : public ElementDlgFixture
{
protected:
    // The editors are connected before a button can be clicked. Type 3 with firmware 5.1 selects
    // the classic outputs editor, which the edit test relies on when it waits for a
    // CPgmOutputsDlg. The modified flag is cleared last, so that the preparation does not count as
    // an edit.
    ProgrammableIOPageTest()
    {
        ConnectPgmMapEditors();
        SetRelay(3, 5.1f, false);
        doc.m_model.m_anTabState[kTabPgmInputsOutputs] = kDataDefault;
        doc.SetModifiedFlag(false);
    }
    // The page is closed here while the document it refers to still exists, since the base fixture
    // is destroyed after this class and its members.
    ~ProgrammableIOPageTest() override { m_page.close(); }

    void SetRelay(int nType, float fFirmware, bool bSpecial)
    {
        doc.m_model.m_nRelayType = nType;
        doc.m_model.m_fFirmware = fFirmware;
        doc.m_model.m_bSpecialFirmware = bSpecial ? 1 : 0;
        // The outputs index is rebuilt from the document, so the three model fields must already
        // hold the new relay.
        doc.m_pgmOutputs.SetIndex(doc);
    }
    CProgrammableIOPage& Show()
    {
        m_page.CreateModeless();
        // The wait gives up with false after a timeout. Clicks and grabs need a window that is
        // really on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_page));
        return m_page;
    }
    // Needs both marks, the state of this tab and the modified flag of the whole document.
    bool Edited() const { return doc.m_model.m_anTabState[kTabPgmInputsOutputs] == kDataEdited && doc.IsModified(); }

    CProgrammableIOPage m_page{doc};
};

// The outputs button opens the soft-timer editor from firmware 5.2 (5.2 itself included) on types above 1
// without the special firmware, otherwise the classic one.
TEST_F(ProgrammableIOPageTest, TheOutputsButtonPicksTheEditorByFirmwareTypeAndSpecialFirmware)
{
    struct CPgmIoEditorCase
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        bool m_bSoftTimers;
    };
    CProgrammableIOPage& page = Show();
    EXPECT_EQ(page.GetWindowText(), "Programmable I/O");
    // A multi-line button breaks its text where it wraps.
    QString text = QString::fromStdString(page.GetDlgItemText(CProgrammableIOPage::kOutputsButton));
    EXPECT_EQ(text.replace('\n', ' ').toStdString(), "Display/Edit Programmable Outputs Map");
    for (const CPgmIoEditorCase& c :
         {CPgmIoEditorCase{3, 5.2f, false, true}, CPgmIoEditorCase{3, 5.1f, false, false},
          CPgmIoEditorCase{3, 5.41f, true, false}, CPgmIoEditorCase{1, 5.41f, false, false}})
    {
        // The relay changes while the page stays open, so the choice of editor has to be made at
        // the click and not when the page is created.
        SetRelay(c.m_nType, c.m_fFirmware, c.m_bSpecial);
        bool bSoftTimers = false;
        // Tells an editor with the classic layout from no editor at all, as bSoftTimers is false
        // in both cases.
        bool bOpened = false;
        // Either layout is answered through CPgmOutputsEditor, and the layout of its map tells
        // which one was opened.
        DialogDriver::AnswerModal<CPgmOutputsEditor>(runner, IDCANCEL,
                                                     [&](CPgmOutputsEditor& editor)
                                                     {
                                                         bOpened = true;
                                                         bSoftTimers =
                                                             editor.Map().Layout() == EPgmOutputsLayout::kSoftTimers;
                                                         DialogDriver::Click(editor, IDCANCEL);
                                                     });
        DialogDriver::Click(page, CProgrammableIOPage::kOutputsButton);
        EXPECT_TRUE(bOpened);
        EXPECT_EQ(bSoftTimers, c.m_bSoftTimers) << "type " << c.m_nType << " firmware " << c.m_fFirmware;
    }
    EXPECT_FALSE(Edited()) << "Cancel never marks the page";
}

// OK without a change leaves the page as it was; a change (Out-4 to AND) marks it edited and reaches the record.
TEST_F(ProgrammableIOPageTest, OnlyAnEditorsChangeMarksThePageEdited)
{
    CProgrammableIOPage& page = Show();
    // With the options at 0, one click on the logic button with index 3 has to turn bit 3 on,
    // which gives 8.
    doc.m_pgmOutputs.m_nOutputOption = 0;
    DialogDriver::AnswerModal<CPgmOutputsDlg>(runner, IDCANCEL,
                                              [](CPgmOutputsDlg& editor) { DialogDriver::Click(editor, IDOK); });
    DialogDriver::Click(page, CProgrammableIOPage::kOutputsButton);
    EXPECT_FALSE(Edited());
    DialogDriver::AnswerModal<CPgmInputsDlg>(runner, IDCANCEL,
                                             [](CPgmInputsDlg& editor) { DialogDriver::Click(editor, IDOK); });
    DialogDriver::Click(page, CProgrammableIOPage::kInputsButton);
    EXPECT_FALSE(Edited());

    DialogDriver::AnswerModal<CPgmOutputsDlg>(runner, IDCANCEL,
                                              [](CPgmOutputsDlg& editor)
                                              {
                                                  QTest::mouseClick(editor.GetDlgItem(kPgmOutputLogicIds[3]),
                                                                    Qt::LeftButton);
                                                  DialogDriver::Click(editor, IDOK);
                                              });
    DialogDriver::Click(page, CProgrammableIOPage::kOutputsButton);
    EXPECT_TRUE(Edited());
    EXPECT_EQ(doc.m_pgmOutputs.m_nOutputOption & (1 << 3), 1 << 3);
    // The focus is back on the button that opened the editor. focusWidget gives the page's own
    // focus child, even when the window is not the active one.
    EXPECT_EQ(page.focusWidget(), page.GetDlgItem(CProgrammableIOPage::kOutputsButton));
    // Saving an image does not create directories, so the folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(page.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/programmable-io-page.png"));
}

// Read from a file: the page names the file its data came from.
TEST_F(ProgrammableIOPageTest, TheFileRowShowsWhereTheMapsCameFrom)
{
    doc.m_model.m_anTabState[kTabPgmInputsOutputs] = kDataFromFile;
    // The slot comes from the page's own row, so the path lands where this page looks for it.
    // State and path are set before the page is shown.
    doc.m_astrPath[static_cast<size_t>(m_page.GetRow().m_nFileSlot)] = "feeder7.stg";
    CProgrammableIOPage& page = Show();
    page.UpdateDisplay(); // as the sheet does when the page becomes active
    EXPECT_TRUE(DialogDriver::Visible(page, IDC_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), "feeder7.stg");
}
} // namespace
