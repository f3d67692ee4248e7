/*
 * Drives the operating mode dialog through modal runs with scripted clicks, and checks what it
 * shows, which button ends it and which mode it hands back. The three runs share one dialog
 * object, so the mode left by one run is the starting mode of the next: direct access goes in,
 * off-line comes out, the exit run keeps off-line, and the last run ends with remote access. The
 * script is handed to AnswerModal before DoModal is called.
 */
#include "quorel/start/OperatingModeDlg.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
using namespace DialogDriver;

class OperatingModeDlgTest : public ::testing::Test
{
protected:
    // Runs before each test body, so the resource call comes ahead of the LoadString call made
    // there.
    void SetUp() override { QuorelResources(); }

    CScriptedModalRunner m_runner;
};

TEST_F(OperatingModeDlgTest, OperatingModeDialogOffersTheThreeModes)
{
    COperatingModeDlg dlg;
    EXPECT_EQ(dlg.m_nMode, -1);
    dlg.m_nMode = COperatingModeDlg::kDirectAccess;
    dlg.m_strVersion = LoadString(IDS_VERSION);
    std::string version;
    int nChecked = 0;
    // The result given here is the opposite of the one expected from DoModal, so a match cannot
    // come from this argument.
    AnswerModal<COperatingModeDlg>(m_runner, IDCANCEL,
                                   [&](COperatingModeDlg& mode)
                                   {
                                       version = mode.GetDlgItemText(IDC_MODE_VERSION);
                                       nChecked = mode.GetCheckedRadioButton(IDC_MODE_OFFLINE, IDC_MODE_REMOTE);
                                       EXPECT_EQ(mode.GetDlgItemText(IDC_MODE_GROUP), "Select Operating Mode");
                                       EXPECT_EQ(mode.GetDlgItemText(IDCANCEL), "E&xit");
                                       Click(mode, IDC_MODE_OFFLINE);
                                       Click(mode, IDOK);
                                   });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(version, "4.35");
    EXPECT_EQ(nChecked, IDC_MODE_DIRECT);
    EXPECT_EQ(dlg.m_nMode, COperatingModeDlg::kOffLine);

    // Exit leaves the mode as it was; Enter is OK.
    AnswerModal<COperatingModeDlg>(m_runner, IDOK,
                                   [](COperatingModeDlg& mode)
                                   {
                                       // The radio button is moved first, so that an exit which
                                       // stored the choice would show up as remote access.
                                       Click(mode, IDC_MODE_REMOTE);
                                       Click(mode, IDCANCEL);
                                   });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nMode, COperatingModeDlg::kOffLine);

    AnswerModal<COperatingModeDlg>(m_runner, IDCANCEL,
                                   [](COperatingModeDlg& mode)
                                   {
                                       Click(mode, IDC_MODE_REMOTE);
                                       QTest::keyClick(&mode, Qt::Key_Return);
                                   });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nMode, COperatingModeDlg::kRemoteAccess);
}
} // namespace
