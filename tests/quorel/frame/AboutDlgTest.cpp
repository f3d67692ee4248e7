/*
 * Runs the About box through a scripted modal loop: LoadTexts fills it first, the script reads its
 * four texts and clicks OK, and the runner's record gives the title it ran under.
 */
#include "quorel/frame/AboutDlg.h"
#include "quorel/frame/model/FrameIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <gtest/gtest.h>

namespace
{
using namespace DialogDriver;

class AboutDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { QuorelResources(); }

    CScriptedModalRunner m_runner;
};

TEST_F(AboutDlgTest, AboutBoxShowsItsFourTexts)
{
    CAboutDlg dlg;
    dlg.LoadTexts();
    std::vector<std::string> shown;
    const int nResult =
        RunModal(m_runner, dlg,
                 [&shown](CAboutDlg& about)
                 {
                     for (int nID : {IDC_ABOUT_VERSION, IDC_ABOUT_BUILD, IDC_ABOUT_DISCLAIMER, IDC_ABOUT_DISCLAIMER2})
                         shown.push_back(about.GetDlgItemText(nID));
                     // The script has to end the dialog itself; the texts are copied out before,
                     // while the dialog is still up.
                     Click(about, IDOK);
                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"4.35", "14.0", LoadString(45725), LoadString(45726)}));
    EXPECT_FALSE(shown[2].empty());
    EXPECT_EQ(dlg.GetTemplateId(), 100);
    EXPECT_EQ(m_runner.Run()[0].m_strTitle, "About Quorel");
}
} // namespace
