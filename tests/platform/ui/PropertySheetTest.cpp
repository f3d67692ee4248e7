/*
 * Drives a CPropertySheet through tab clicks, keys, program calls and buttons, and checks which
 * page ends up active and what the pages were told. The fixture's pages write their notifications
 * to one shared log, so the order of calls across pages can be compared as a single list. Leaving
 * a page runs its data exchange, and a value outside 1 to 10 keeps the sheet where it is. The
 * sheet runs either as a child of a host window or modally under a scripted runner. A last test
 * lays out CTabRows alone, without a sheet.
 */
#include "platform/ui/PropertySheet.h"
#include "platform/CommandMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/TabRows.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
enum
{
    IDC_LIMIT = 200,
};

// A page that records what the sheet tells it; its one value (1 to 10) is checked when it is left.
class CLimitPage : public CPropertyPage
{
public:
    CLimitPage(int nIDTemplate, const std::string& caption, std::vector<std::string>& log)
        : CPropertyPage(nIDTemplate), m_strCaption(caption), m_log(log)
    {
    }

    int m_nLimit = 5;

    bool OnSetActive() override
    {
        Log("set active");
        return CPropertyPage::OnSetActive();
    }
    // The base call's result decides whether the page may be left; logging before it records
    // refused attempts too.
    bool OnKillActive() override
    {
        Log("kill active");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { Log("ok"); }
    void OnCancel() override { Log("cancel"); }
    bool OnApply() override
    {
        Log("apply");
        return CPropertyPage::OnApply();
    }

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption(m_strCaption);
        t.Row().Text(IDC_STATIC, "Limit").Edit(IDC_LIMIT);
    }
    bool OnInitDialog() override
    {
        Log("init");
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The text is moved into m_nLimit first, so the range check sees the number just typed.
        DDX_Text(pDX, IDC_LIMIT, m_nLimit);
        DDV_MinMaxInt(pDX, m_nLimit, 1, 10);
    }

private:
    void Log(const std::string& what) { m_log.push_back(m_strCaption + " " + what); }

    std::string m_strCaption;
    std::vector<std::string>& m_log;
};

class PropertySheet : public ::testing::Test
{
protected:
    PropertySheet()
        : m_primary(157, "Primary", m_log), m_alt1(183, "Alternate1", m_log), m_alt2(184, "Alternate2", m_log),
          m_counters(199, "Counters", m_log)
    {
        for (CPropertyPage* page : {&m_primary, &m_alt1, &m_alt2, &m_counters})
            m_sheet.AddPage(page);
    }

    // The sheet as a child window of a host, as the settings sheet lives in the view.
    void ShowAsChild()
    {
        m_host.resize(700, 400);
        m_sheet.CreateChild(&m_host);
        m_sheet.resize(700, 400);
        m_host.show();
        QApplication::processEvents();
    }

    void ClickTab(int nTab)
    {
        CTabRows* tabs = m_sheet.GetTabControl();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->GetItemRect(nTab).center());
    }

    // Declaration order matters: the pages bind to m_log, so it comes first. Members are destroyed
    // in reverse, so m_sheet goes before m_host, the parent window that would otherwise delete it
    // as its child.
    std::vector<std::string> m_log;
    CLimitPage m_primary, m_alt1, m_alt2, m_counters;
    QWidget m_host;
    CPropertySheet m_sheet{"Settings"};
};

TEST_F(PropertySheet, DisabledTabCannotBeChosenByMouseKeyOrProgram)
{
    ShowAsChild();
    CTabRows* tabs = m_sheet.GetTabControl();
    ASSERT_EQ(tabs->GetItemCount(), 4);
    EXPECT_EQ(tabs->GetItemText(2), "Alternate2");
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(m_sheet.EnablePage(2, false));

    EXPECT_FALSE(m_sheet.SetActivePage(2));
    ClickTab(2);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_EQ(tabs->GetCurSel(), 0);

    ClickTab(1);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 3) << "the arrow skips the disabled tab";
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 3) << "and stops at the last tab";
    // The key goes to the edit on the page, not to the tabs, so the sheet has to catch it. From
    // tab 3 the next is 0.
    QTest::keyClick(m_sheet.GetActivePage()->GetDlgItem(IDC_LIMIT), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0) << "Ctrl+PgDn wraps round";
    EXPECT_EQ(m_sheet.GetPage(2)->IsInitialized(), false) << "a page never shown is never initialised";

    // Disabling the active tab hands over to the next enabled one; the last enabled tab stays.
    EXPECT_TRUE(m_sheet.EnablePage(0, false));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    // Tabs 0 and 2 are off already, so this leaves tab 1 as the last enabled one and the next call
    // must refuse.
    EXPECT_TRUE(m_sheet.EnablePage(3, false));
    EXPECT_FALSE(m_sheet.EnablePage(1, false));
    EXPECT_TRUE(tabs->IsTabEnabled(1));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
}

TEST_F(PropertySheet, PageWithARefusedValueCannotBeLeft)
{
    ShowAsChild();
    CScriptedMessageBoxes boxes;
    ClickTab(1);
    // Drops what showing the sheet and the first click logged, so the list below starts with the
    // refused switch.
    m_log.clear();
    m_alt1.SetDlgItemText(IDC_LIMIT, "42");

    ClickTab(0);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    // The tab control must go back with the sheet, or the marked tab and the visible page would
    // differ.
    EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 1);
    EXPECT_TRUE(m_alt1.isVisible());
    EXPECT_FALSE(m_primary.isVisible());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter an integer between 1 and 10."});
    EXPECT_FALSE(m_sheet.SetActivePage(3));

    m_alt1.SetDlgItemText(IDC_LIMIT, "7");
    ClickTab(0);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_EQ(m_alt1.m_nLimit, 7);
    // Three attempts to leave: the click with 42, SetActivePage(3) with 42 still there, and the
    // click with 7, the one followed by a new active page.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Alternate1 kill active", "Alternate1 kill active",
                                               "Alternate1 kill active", "Primary set active"}));
}

TEST_F(PropertySheet, ModalSheetEndsWithItsPagesTold)
{
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    // The action's last click on OK closes the sheet, so the result is IDOK and not the scripted
    // IDCANCEL.
    runner.Answer(IDCANCEL,
                  [this](QDialog&)
                  {
                      auto* apply = m_sheet.GetDlgItemAs<QPushButton>(CPropertySheet::ID_APPLY_NOW);
                      EXPECT_FALSE(apply->isEnabled());
                      m_sheet.SetActivePage(1);
                      m_alt1.SetDlgItemText(IDC_LIMIT, "9");
                      m_alt1.SetModified();
                      EXPECT_TRUE(apply->isEnabled());
                      apply->click();
                      EXPECT_FALSE(apply->isEnabled());
                      m_alt1.SetDlgItemText(IDC_LIMIT, "11");
                      m_sheet.GetDlgItemAs<QPushButton>(IDOK)->click(); // refused: the sheet stays
                      EXPECT_TRUE(m_sheet.isVisible());
                      m_alt1.SetDlgItemText(IDC_LIMIT, "3");
                      m_sheet.GetDlgItemAs<QPushButton>(IDOK)->click();
                  });
    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    EXPECT_EQ(m_alt1.m_nLimit, 3);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // Apply first checks the active page, then Alternate1 logs apply and ok. The OK click with 11
    // stops at kill active; the one with 3 passes, and ok then goes to the two pages that were
    // shown. Alternate2 and Counters were never opened and log nothing.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Primary init", "Primary set active", "Primary kill active",
                                               "Alternate1 init", "Alternate1 set active", "Alternate1 kill active",
                                               "Alternate1 apply", "Alternate1 ok", "Alternate1 kill active",
                                               "Alternate1 kill active", "Primary ok", "Alternate1 ok"}));

    m_log.clear();
    CPropertySheet other("Other");
    CLimitPage page(157, "Only", m_log);
    other.AddPage(&page);
    // Escape ends the sheet, so the scripted IDOK is not used. The page gets cancel with no kill
    // active before it, so cancelling does not depend on its value.
    runner.Answer(IDOK, [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Only init", "Only set active", "Only cancel"}));
}

TEST(TabRows, ManyTabsWrapIntoRowsFilledToTheFullWidth)
{
    struct CRow
    {
        std::vector<int> m_widths;
        int m_nWidth;
        std::vector<std::vector<int>> m_rows;
    };
    // At width 150, 50 + 60 = 110 fits but adding 70 makes 180, so a new row starts; 70 + 80 = 150
    // fills it exactly and still fits.
    const CRow rows[] = {
        {{50, 60, 70, 80}, 150, {{0, 1}, {2, 3}}},
        {{50, 60, 70, 80}, 1000, {{0, 1, 2, 3}}},
        {{200, 60}, 150, {{0}, {1}}}, // a tab wider than the control gets a row of its own
        {{}, 150, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CTabRows::ArrangeRows(row.m_widths, row.m_nWidth), row.m_rows);

    CTabRows tabs;
    const char* names[] = {"Settings",  "Primary",       "Alternate1",      "Alternate2",  "Configuration",
                           "Alarms",    "Counters",      "Communications",  "Master Trip", "Breaker Fail",
                           "FLI Names", "Miscellaneous", "ULO Names",       "Registers",   "UCA",
                           "DNP 3.0",   "Power Quality", "Programmable I/O"};
    for (const char* name : names)
        tabs.InsertItem(-1, name);
    tabs.resize(420, tabs.heightForWidth(420));
    ASSERT_GT(tabs.GetRowCount(), 1);
    EXPECT_EQ(tabs.height(), tabs.GetRowCount() * tabs.GetItemRect(0).height());
    for (int i = 0; i < tabs.GetItemCount(); ++i)
    {
        QRect rect = tabs.GetItemRect(i);
        EXPECT_TRUE(tabs.rect().contains(rect)) << names[i];
        for (int j = i + 1; j < tabs.GetItemCount(); ++j)
            EXPECT_FALSE(rect.intersects(tabs.GetItemRect(j))) << names[i] << " and " << names[j];
        bool bLastInRow = i + 1 == tabs.GetItemCount() || tabs.GetItemRow(i + 1) != tabs.GetItemRow(i);
        if (bLastInRow)
        {
            // QRect::right() is left + width - 1, so the last pixel column of a control 420 wide
            // is 419.
            EXPECT_EQ(rect.right(), tabs.width() - 1) << "row " << tabs.GetItemRow(i) << " ends at the edge";
        }
        EXPECT_EQ(tabs.HitTest(rect.center()), i);
    }
}
} // namespace
