#include "tests/quorel/shell/ScriptedDocumentShell.h"

#include "quorel/records/RelayMode.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The program's new off-line file with the real VYR plug-in: the plug-in's catalog-number builder opens over the
// program, and what it built becomes the document's relay.

namespace
{
using namespace DialogDriver;
using testing::IsEmpty;

// The plug-in's controls, by the numbers its builder has always had.
constexpr int kVyr6100XCatalogEdit = 1002;

class VyrpadNewFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        doc.ResetToDefaults();
    }
    void TearDown() override
    {
        doc.ReleaseModeObject();
        PlugInLibraries().FreeAll();
    }

    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CScriptedDocumentShell shell;
    CQuorelDoc doc{&shell};
};

TEST_F(VyrpadNewFileTest, TheVyr6100XBuilderGivesTheNewFilesRelay)
{
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
    // The plug-in's window classes are its own: the builder is driven as a dialog, by its controls' ids.
    std::string caption;
    AnswerModal<CDialog>(runner, IDCANCEL,
                         [&](CDialog& d)
                         {
                             caption = d.GetWindowText();
                             Type(d, kVyr6100XCatalogEdit, "831TC402-61110");
                             Click(d, IDOK);
                         });
    EXPECT_EQ(doc.CreateVyrCatalogNumber(10), CRelayMode::kDialogOk);
    EXPECT_EQ(caption, "Create VYR6100X Catalog Number");
    EXPECT_EQ(doc.m_model.m_strCatalog, "831TC402-61110");
    // Three windings are made for 3.22 at least.
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 3.22f);
    EXPECT_EQ(doc.m_model.m_nRelayType, 3);
    EXPECT_THAT(boxes.Texts(), IsEmpty());

    // Cancelled, the document keeps its relay.
    AnswerModal<CDialog>(runner, IDCANCEL);
    EXPECT_EQ(doc.CreateVyrCatalogNumber(0), CRelayMode::kDialogCancel);
    EXPECT_EQ(doc.m_model.m_strCatalog, "831TC402-61110");
    EXPECT_EQ(runner.Run().size(), 2u);
}
} // namespace
