// The port dialog (197) run modally through the scripted seams.
#include "vyrpad/settings/VyrBaudFrameDlg.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <gtest/gtest.h>

namespace
{
using namespace DialogDriver;
using namespace vyr;

class VyrBaudFrameDlgTest : public testing::Test
{
protected:
    CScriptedModalRunner runner;
};

// Runs one dialog object twice, so the second run opens on what the first one left. In both runs
// the modal result is the frame's list position plus one: position 1 returns 2, position 0 returns
// 1.
TEST_F(VyrBaudFrameDlgTest, PortDialogKeepsTheFrontPortsListPositions)
{
    CVyrBaudFrameDlg dlg;
    dlg.m_strPortTitle = "Front Port RS232 (or COM1)";
    dlg.m_strCaption = "Communications Port Setup";
    dlg.m_choice.m_bTwoFrames = true;
    // Position 4 is the last of the five baud rates, "9600".
    dlg.m_nBaud = 4;
    dlg.m_nFrame = 1; // stored as frame code 2
    EXPECT_EQ(RunModal(runner, dlg,
                       [](CVyrBaudFrameDlg& shown)
                       {
                           EXPECT_EQ(shown.GetDlgItemText(IDC_PORT_TITLE), "Front Port RS232 (or COM1)");
                           EXPECT_EQ(Current(shown, IDC_PORT_FRAME), "None - 8 - 2");
                           EXPECT_EQ(Current(shown, IDC_PORT_BAUD), "9600");
                           EXPECT_EQ(Items(shown, IDC_PORT_BAUD).size(), 5u);
                           Click(shown, IDOK);
                       }),
              2);
    // Only the frame is chosen this time; the baud position has to come through unchanged.
    EXPECT_EQ(RunModal(runner, dlg,
                       [](CVyrBaudFrameDlg& shown)
                       {
                           Choose(shown, IDC_PORT_FRAME, "None - 8 - 1");
                           Click(shown, IDOK);
                       }),
              1);
    EXPECT_EQ(dlg.m_nFrame, 0);
    EXPECT_EQ(dlg.m_nBaud, 4);
}
} // namespace
