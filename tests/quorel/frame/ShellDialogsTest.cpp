/*
 * Drives the About box and the operating-mode dialog through DoModal without a user. A callback
 * given to the scripted runner before each DoModal receives the open dialog, reads its controls
 * and clicks its buttons; afterwards the test checks the result and the members the dialog left
 * behind. The callback must therefore be queued first, and whatever it reads is copied out to the
 * test's locals.
 */
#include "quorel/frame/AboutDlg.h"
#include "quorel/start/OperatingModeDlg.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class ShellDialogs : public ::testing::Test
{
protected:
    void SetUp() override { QuorelResources(); }

    static void Click(CDialog& dlg, int nID) { dlg.GetDlgItemAs<QAbstractButton>(nID)->click(); }

    CScriptedModalRunner m_runner;
};

TEST_F(ShellDialogs, AboutBoxShowsItsFourTexts)
{
    CAboutDlg dlg;
    dlg.LoadTexts();
    std::vector<std::string> shown;
    // IDCANCEL is the opposite of the result expected, so DoModal can return IDOK only because the
    // click on OK ended the dialog.
    m_runner.Answer(
        IDCANCEL,
        [&shown](QDialog& dialog)
        {
            auto& about = static_cast<CAboutDlg&>(dialog);
            for (int nID : {IDC_ABOUT_VERSION, IDC_ABOUT_BUILD, IDC_ABOUT_DISCLAIMER, IDC_ABOUT_DISCLAIMER2})
                shown.push_back(about.GetDlgItemText(nID));
            Click(about, IDOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"4.35", "14.0", LoadString(45725), LoadString(45726)}));
    // The comparison above would also hold if both sides were empty, so the loaded disclaimer is
    // checked for text.
    EXPECT_FALSE(shown[2].empty());
    EXPECT_EQ(dlg.GetTemplateId(), 100);
    EXPECT_EQ(m_runner.Run()[0].m_strTitle, "About Quorel");
}

TEST_F(ShellDialogs, OperatingModeDialogOffersTheThreeModes)
{
    COperatingModeDlg dlg;
    EXPECT_EQ(dlg.m_nMode, -1);
    // Set before DoModal, because the callback expects to find this mode's radio button already
    // checked.
    dlg.m_nMode = COperatingModeDlg::kDirectAccess;
    dlg.m_strVersion = LoadString(IDS_VERSION);
    std::string version;
    int nChecked = 0;
    m_runner.Answer(IDCANCEL,
                    [&](QDialog& dialog)
                    {
                        auto& mode = static_cast<COperatingModeDlg&>(dialog);
                        version = mode.GetDlgItemText(IDC_MODE_VERSION);
                        // Read before the click below, which moves the check mark to Off Line.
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
    m_runner.Answer(IDOK,
                    [](QDialog& dialog)
                    {
                        Click(static_cast<CDialog&>(dialog), IDC_MODE_REMOTE);
                        Click(static_cast<CDialog&>(dialog), IDCANCEL);
                    });
    // Remote was clicked before Exit, yet kOffLine from the first run remains: a choice reaches
    // m_nMode only through OK.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nMode, COperatingModeDlg::kOffLine);

    m_runner.Answer(IDCANCEL,
                    [](QDialog& dialog)
                    {
                        Click(static_cast<CDialog&>(dialog), IDC_MODE_REMOTE);
                        QTest::keyClick(&dialog, Qt::Key_Return);
                    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nMode, COperatingModeDlg::kRemoteAccess);
}
} // namespace
