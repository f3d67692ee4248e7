/*
 * Checks that an icon tab bar and the property sheet it is installed in agree on one active page.
 * Every test gets a fresh sheet of five pages with page 0 active, disables tabs or makes a page
 * refuse to be left, then moves by key, click or call. Results are read from the sheet's active
 * index and, in places, from the bar's own selection.
 */
#include "quorel/controls/IconTabCtrl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A page that can refuse to be left.
class CTestPage : public CPropertyPage
{
public:
    explicit CTestPage(int n) : CPropertyPage(0, "Page " + std::to_string(n)) {}
    bool OnKillActive() override { return !m_bStay; }
    bool m_bStay = false;
};

// Five pages in a child sheet with the icon tab bar installed.
class IconTabCtrlTest : public testing::Test
{
protected:
    IconTabCtrlTest()
    {
        for (int i = 0; i < 5; ++i)
        {
            // The sheet gets raw pointers, so each page is its own heap object and keeps its
            // address when the vector grows.
            m_pages.push_back(std::make_unique<CTestPage>(i));
            m_sheet.AddPage(m_pages.back().get());
        }
        m_host.resize(600, 300);
        m_sheet.CreateChild(&m_host);
        m_host.show();
        m_tabs.InstallInSheet(m_sheet);
    }

    int Active() const { return m_sheet.GetActiveIndex(); }
    void Key(Qt::Key key) { QTest::keyClick(m_sheet.GetTabControl(), key); }
    void ClickTab(int nTab)
    {
        CTabRows* bar = m_sheet.GetTabControl();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->GetItemRect(nTab).center());
    }

    QWidget m_host;
    CPropertySheet m_sheet;
    std::vector<std::unique_ptr<CTestPage>> m_pages;
    CIconTabCtrl m_tabs;
};

TEST_F(IconTabCtrlTest, ArrowsWrapRoundAndSkipADisabledTab)
{
    ASSERT_EQ(m_tabs.EnableTab(2, false), 1);
    m_sheet.SetActivePage(1);
    // Right from 1 meets disabled tab 2 and lands on 3; Left crosses it again to 1.
    Key(Qt::Key_Right);
    EXPECT_EQ(Active(), 3);
    Key(Qt::Key_Left);
    EXPECT_EQ(Active(), 1);
    m_sheet.SetActivePage(4);
    // Down acts like Right and Up like Left, so 4 wraps to 0 and back.
    Key(Qt::Key_Down);
    EXPECT_EQ(Active(), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Active(), 4);
}

TEST_F(IconTabCtrlTest, DisablingTheSelectedTabMovesOnAndTheLastEnabledTabStays)
{
    m_sheet.SetActivePage(4);
    EXPECT_EQ(m_tabs.EnableTab(4, false), 1);
    EXPECT_EQ(Active(), 0) << "the next enabled tab on the right, wrapping to tab 0";
    EXPECT_FALSE(m_tabs.IsTabEnabled(4));
    EXPECT_EQ(m_tabs.EnableTab(4, false), 1);
    EXPECT_EQ(m_tabs.GetDisabledTabs().size(), 1u) << "disabling twice keeps one entry";
    EXPECT_EQ(m_tabs.EnableTab(4, true), 1);
    EXPECT_TRUE(m_tabs.IsTabEnabled(4));
    EXPECT_EQ(m_tabs.EnableTab(-1, false), 0) << "a page the sheet did not add";
    EXPECT_EQ(m_tabs.EnableTab(5, false), 0);

    // Tab 4 is enabled again by now, so this loop leaves tab 0 as the last enabled one.
    for (int i = 1; i < 5; ++i)
        m_tabs.EnableTab(i, false);
    EXPECT_EQ(m_tabs.EnableTab(0, false), 0) << "the only enabled tab";
    EXPECT_TRUE(m_tabs.IsTabEnabled(0));
    EXPECT_EQ(Active(), 0);
}

TEST_F(IconTabCtrlTest, AFarRequestForADisabledTabIsRefusedAndANeighbourStepSkipsIt)
{
    m_tabs.EnableTab(3, false);
    CTabRows* bar = m_sheet.GetTabControl();
    EXPECT_EQ(bar->SetCurSel(3), -1);
    EXPECT_EQ(Active(), 0);
    // From 0, tab 3 was a far target and gave -1. From 2 it is the next tab, so the move carries
    // on to 4.
    m_sheet.SetActivePage(2);
    m_tabs.SetActiveTab(3);
    EXPECT_EQ(Active(), 4);
    EXPECT_EQ(bar->GetCurSel(), 4);
}

TEST_F(IconTabCtrlTest, ClicksOnADisabledTabOrAwayFromAPageThatStaysDoNothing)
{
    m_tabs.EnableTab(2, false);
    ClickTab(2);
    EXPECT_EQ(Active(), 0);
    ClickTab(1);
    EXPECT_EQ(Active(), 1);
    // Tab 3 is enabled, so only the page itself can stop the click.
    m_pages[1]->m_bStay = true;
    ClickTab(3);
    Key(Qt::Key_Right);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 1);
}
} // namespace
