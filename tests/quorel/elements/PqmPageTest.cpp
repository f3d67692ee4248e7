/*
 * Tests the power quality page, where one mask says which units are enabled and each unit has a
 * check box and a button for its dialog. A test fills the record first and then calls Show(),
 * which creates the page and waits until it is on screen. Clicks on the page change the mask in
 * the document at once, while unit dialogs change the record only through OK. Either kind of
 * change has to mark both the tab and the document.
 */
#include "ElementDlgFixture.h"

#include "quorel/elements/ElementDialogs.h"
#include "quorel/elements/PQMInterruptionDlg.h"
#include "quorel/elements/PQMSagDlg.h"
#include "quorel/elements/PQMVoltageTHDDlg.h"
#include "quorel/elements/model/PqmIds.h"
#include "quorel/settings/PQMPage.h"
#include "quorel/settings/model/PqmUnitMask.h"

#include <QTest>

namespace
{
using namespace DialogDriver;
using namespace PqmUnitMask;

// The "      Power Quality" page on its own (the settings sheet never shows it as a tab), with the unit dialogs
// connected as the program connects them.
class PqmPageTest : public ElementDlgFixture
{
protected:
    PqmPageTest()
    {
        ConnectElementDialogs();
        doc.m_pqmSettings.Initialize();
        doc.m_model.m_anTabState[kTabPowerQuality] = kDataDefault;
        // Comes after the record is initialized, so that Edited() starts out false and a later
        // true comes from the page.
        doc.SetModifiedFlag(false);
    }
    ~PqmPageTest() override { m_page.close(); }

    CPQMPage& Show()
    {
        // The window is created here and not in the constructor, so that a test can still set the
        // mask, the tab state and the file path that the page is to show.
        m_page.CreateModeless();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_page));
        return m_page;
    }
    // The check boxes' states and the unit buttons' enabled states, Sag first.
    std::string Checks()
    {
        std::string shown;
        // The string follows the order of the unit table, lowest bit first: a mask of 0x05 reads
        // 1010000.
        for (const CUnit& unit : kUnits)
            shown += m_page.IsDlgButtonChecked(unit.m_nCheck) == 1 ? '1' : '0';
        return shown;
    }
    std::string Buttons()
    {
        std::string shown;
        for (const CUnit& unit : kUnits)
            shown += Enabled(m_page, unit.m_nButton) ? '1' : '0';
        return shown;
    }
    // Both signs are needed, so a change that marks the tab but not the document, or the reverse,
    // does not count.
    bool Edited() const { return doc.m_model.m_anTabState[kTabPowerQuality] == kDataEdited && doc.IsModified(); }

    // The document belongs to the base class, so it exists before the page is built on it and
    // outlives it.
    CPQMPage m_page{doc};
};

TEST_F(PqmPageTest, EnableAndDisableAllUnitsRewriteTheMaskAndReportAnEdit)
{
    CPQMPage& page = Show();
    EXPECT_EQ(page.GetWindowText(), "      Power Quality");
    EXPECT_EQ(Checks(), "0000000");
    EXPECT_EQ(Buttons(), "0000000") << "no unit dialog until a unit is enabled";
    EXPECT_FALSE(Visible(page, IDC_PAGE_FILE_LABEL));

    Click(page, kEnableAll);
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, kAllUnits);
    EXPECT_EQ(Checks(), "1111111");
    EXPECT_EQ(Buttons(), "1111111");
    EXPECT_EQ(page.IsDlgButtonChecked(kEnableAll), 0) << "the button does not stay down";
    EXPECT_TRUE(Edited()) << "the mask change is an edit";
    SaveGrab(page, "PQMPage.png");

    // A value other than the default is planted here to show that Disable All clears the mask and
    // leaves the units' settings alone.
    doc.m_pqmSettings.m_SagInstVoltage = 55;
    Click(page, kDisableAll);
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, 0);
    EXPECT_EQ(Checks(), "0000000");
    EXPECT_EQ(Buttons(), "0000000");
    EXPECT_EQ(doc.m_pqmSettings.m_SagInstVoltage, 55) << "the units are only switched off";
}

// The page used to change the mask without marking the record edited.
TEST_F(PqmPageTest, ABoxChangesOnlyItsUnitsBitAndBitsAboveTheUnitsStay)
{
    doc.m_pqmSettings.m_UnitsEnabled = 0x80 | 0x05; // Sag, Interruption and a bit no unit has
    CPQMPage& page = Show();
    EXPECT_EQ(Checks(), "1010000");
    EXPECT_EQ(Buttons(), "1010000");
    EXPECT_FALSE(Edited());

    Click(page, 3810); // Swell on
    // The mask starts as 0x85; Swell adds 0x02 and gives 0x87, then Sag takes away 0x01 and leaves
    // 0x86. The 0x80 comes through both clicks.
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, 0x87);
    EXPECT_TRUE(Enabled(page, 3641));
    EXPECT_TRUE(Edited());
    Click(page, 3811); // Sag off
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, 0x86);
    EXPECT_FALSE(Enabled(page, 3749));
    EXPECT_EQ(Checks(), "0110000");

    // Unlike a single box, this button does not keep the upper bit: 0x86 becomes 0x7F.
    Click(page, kEnableAll);
    EXPECT_EQ(doc.m_pqmSettings.m_UnitsEnabled, 0x7F) << "the whole mask rewritten";
}

TEST_F(PqmPageTest, OnlyAUnitDialogsOkWithAChangeMarksTheRecord)
{
    doc.m_pqmSettings.m_UnitsEnabled = kAllUnits;
    CPQMPage& page = Show();

    AnswerModal<CPQMInterruptionDlg>(runner, IDCANCEL, [](CPQMInterruptionDlg& d) { Click(d, IDOK); });
    Click(page, 3750);
    EXPECT_FALSE(Edited()) << "OK without a change";

    AnswerModal<CPQMVoltageTHDDlg>(runner, IDCANCEL,
                                   [this](CPQMVoltageTHDDlg& d)
                                   {
                                       // The interval is changed inside the dialog and then
                                       // dropped by Cancel, so neither the record nor the edited
                                       // state may move.
                                       AnswerEditor("30", true);
                                       ClickLabel(d, IDC_PQM_DEMAND_INTERVAL);
                                       Click(d, IDCANCEL);
                                   });
    Click(page, 3817);
    EXPECT_EQ(doc.m_pqmSettings.m_DemandInterval, 0);
    EXPECT_FALSE(Edited());

    AnswerModal<CPQMSagDlg>(runner, IDCANCEL,
                            [this](CPQMSagDlg& d)
                            {
                                AnswerEditor("0.50");
                                ClickLabel(d, IDC_PQM_INST_VOLTAGE);
                                Click(d, IDOK);
                            });
    Click(page, 3749);
    // The typed 0.50 is stored in hundredths as 50, and this first real change marks the record.
    EXPECT_EQ(doc.m_pqmSettings.m_SagInstVoltage, 50);
    EXPECT_TRUE(Edited());
}

TEST_F(PqmPageTest, DataFromAFileShowsTheFileNameAndKeepsTheUnitsShown)
{
    doc.m_pqmSettings.m_UnitsEnabled = 0x40;
    doc.m_model.m_anTabState[kTabPowerQuality] = kDataFromFile;
    // The path slot is looked up in the page's own row, so the test keeps working if the slot
    // number changes.
    doc.m_astrPath[static_cast<size_t>(SettingsPageRow(kPagePqm).m_nFileSlot)] = "/data/feeder7.qrl";
    CPQMPage& page = Show();
    EXPECT_TRUE(Visible(page, IDC_PAGE_FILE_LABEL));
    EXPECT_EQ(page.GetDlgItemText(IDC_PAGE_FILE_NAME), "/data/feeder7.qrl");
    // The mask 0x40 is the seventh unit's bit, hence the single 1 at the end.
    EXPECT_EQ(Checks(), "0000001");
    SaveGrab(page, "PQMPage-file.png");
}
} // namespace
