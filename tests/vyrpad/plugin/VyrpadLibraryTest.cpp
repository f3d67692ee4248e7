/*
 * Loads the plug-in library through the program's own loader and uses it as the program's document
 * does. One test calls the exported factory directly, one opens a settings file off line, and one
 * identifies a simulated relay and then selects the family, upon which the plug-in goes on line
 * itself. The document holds the mode object, whose code lives in the library, so the object has
 * to be released before the library is freed.
 */
#include "tests/quorel/records/RecordBytes.h"
#include "tests/quorel/shell/ScriptedDocumentShell.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/RelayMode.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include "platform/CompoundFile.h"
#include "platform/SharedLibrary.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

// The program's document with the real VYR plug-in, loaded from the program's folder as the program loads it.

namespace
{
using testing::Contains;

class VyrpadLibraryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Done before a test opens a port, so that port locks are kept apart from those of other
        // programs and test runs.
        UsePrivateLockFolder();
        doc.ResetToDefaults();
    }
    void TearDown() override
    {
        // The order matters: the mode object's functions are in the plug-in, and calling them
        // after FreeAll would run code that is no longer loaded.
        doc.ReleaseModeObject();
        PlugInLibraries().FreeAll();
        // Only the on line test creates a simulator; in the others the pointer is null.
        if (m_sim)
        {
            if (HasFailure())
                std::cerr << "Frames on the line:\n" << m_sim->LogText();
            m_sim->Stop();
        }
    }

    // A VYR settings file holding its header stream: catalog number, serial number, unit address, firmware text,
    // model code and firmware version.
    std::string VyrFile(const std::string& catalog, int nModel, float fFirmware)
    {
        // The process number in the name keeps test runs going on at the same time from writing to
        // one file. A leftover of that name is removed before the new file is created.
        const std::string path =
            (std::filesystem::temp_directory_path() / ("offline-" + std::to_string(::getpid()) + ".vyr")).string();
        std::filesystem::remove(path);
        uint8_t firmware[4];
        // The version goes into the stream as the four raw bytes of the float, in the byte order
        // of the machine, after the 32-bit model code.
        std::memcpy(firmware, &fFirmware, 4);
        CCompoundFile file;
        EXPECT_TRUE(file.Create(path));
        EXPECT_TRUE(file.WriteStream(
            "Vyrpad Doc",
            CStreamBytes().String(catalog).String("4711").String("001").String("V2.30").L32({nModel}).Append(
                Bytes(firmware, firmware + 4))));
        EXPECT_TRUE(file.Commit());
        m_strFile = path;
        return path;
    }

    CFakeTimeService m_time;
    std::unique_ptr<CRelaySim> m_sim;
    CScriptedDocumentShell shell;
    // Declared after the shell because it keeps to the shell's address: members are built in this
    // order and destroyed in reverse, so the shell outlives the document.
    CQuorelDoc doc{&shell};
    std::string m_strFile;
};

TEST_F(VyrpadLibraryTest, TheProgramLoadsThePlugInAndGetsItsOneModeObject)
{
    CSharedLibrary* library = PlugInLibraries().Load("Vyrpad.dll");
    ASSERT_NE(library, nullptr) << PlugInLibraries().ErrorText();
    EXPECT_NE(library->Symbol("InitVyrpad"), nullptr);
    auto* pfnCreate = library->Function<CreateRelayModeFn>("CreateVYRMode");
    ASSERT_NE(pfnCreate, nullptr);
    CRelayMode* pMode = pfnCreate();
    ASSERT_NE(pMode, nullptr);
    EXPECT_EQ(pfnCreate(), pMode) << "the one mode object";
    pMode->SetCatalogNumber("831T0402-61110");
    EXPECT_EQ(pMode->GetRelayType(), 3);
    pMode->SetFilePath("/tmp/a.vyr");

    // Unloaded, the next one starts at its defaults.
    pMode->Unload();
    CRelayMode* pFresh = pfnCreate();
    EXPECT_EQ(pFresh->GetCatalogNumber(), "--------------");
    EXPECT_EQ(pFresh->GetRelayType(), -1);
    EXPECT_FLOAT_EQ(pFresh->GetFirmwareVersion(), 2.4f);
    EXPECT_EQ(pFresh->IsConnected(), 0);
    EXPECT_EQ(pFresh->m_nExitRequest, 0);
    pFresh->Unload();
}

TEST_F(VyrpadLibraryTest, AVyrFileOpenedOffLineShowsThePlugInsMenu)
{
    const std::string path = VyrFile("831T0402-61110", 3, 2.3f);
    doc.m_astrPath[0] = path;
    ASSERT_EQ(doc.OpenVyrFile(path), 1);
    EXPECT_THAT(shell.m_log, Contains("menu 129"));
    CRelayMode* pMode = doc.GetModeObject();
    ASSERT_NE(pMode, nullptr);
    EXPECT_EQ(pMode->GetCatalogNumber(), "831T0402-61110");
    EXPECT_EQ(pMode->IsConnected(), 0);
    // Model 3 is both the code written in the file and the one the T in the catalog number stands
    // for.
    EXPECT_EQ(doc.m_model.m_nRelayType, 3);

    // New Session and exit give the mode object back to the plug-in; the next one starts at its defaults.
    doc.ReleaseModeObject();
    EXPECT_EQ(doc.GetModeObject(), nullptr);
    doc.ResetToDefaults();
    // Selecting the family again makes the document fetch a new mode object; the 831T number of
    // the file must not show up in it.
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
    EXPECT_EQ(doc.GetModeObject()->GetCatalogNumber(), "--------------");
    EXPECT_FLOAT_EQ(doc.GetModeObject()->GetFirmwareVersion(), 2.4f);
    std::filesystem::remove(path);
}

TEST_F(VyrpadLibraryTest, AVyrRelayTakenOnLineShowsThePlugInsMenuAndItsUnitName)
{
    // The probe library and the message object have to be ready before the relay can be
    // identified; both are given back at the end of the test.
    ASSERT_EQ(LoadUnitprobe(), 1);
    ProtoInitializeMsgObj();
    m_sim = std::make_unique<CRelaySim>(ELinkFamily::Vyr, 5);
    CUnitDataSets::Install(*m_sim);
    auto blocks = CVyrBlockDataSets::Install(*m_sim);
    Bytes config = blocks->Block({4, 11});
    // The unit name written below takes 15 bytes from offset 28, up to and including byte 42, so
    // the block must have at least 43.
    ASSERT_GT(config.size(), 43u);
    std::copy_n("XFMR 5         ", 15, config.begin() + 28);
    // The name was changed in a local copy, so the block has to be put back for the simulator to
    // send it.
    blocks->SetBlock({4, 11}, config);
    std::string error;
    ASSERT_TRUE(m_sim->Start(&error)) << error;

    // Going on line as Comm Port Setup does: identify, close the link, select the family.
    doc.m_commPort.m_strPortName = m_sim->SlavePath();
    doc.m_commPort.m_strBaud = "19200";
    doc.m_commPort.m_nUnitAddress = 5;
    ASSERT_EQ(OpenRelayLink(doc.m_commPort, false), kPortInfoOpened);
    ASSERT_EQ(IdentifyRelayType(doc.m_unitInfo, doc.m_commPort), kVyrRelay);
    doc.m_model.m_bOnLine = 1;
    doc.m_strConnection = CQuorelDoc::kOnLineText;
    // Frees the line, since the plug-in opens it for itself when the family is selected.
    ASSERT_EQ(CloseRelayLink(false), 0);
    // Drops the frames of the identification, so that the count further down covers only what
    // selecting the family sends.
    m_sim->ClearLog();

    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
    EXPECT_THAT(shell.m_log, Contains("menu 129"));
    // The field is padded with spaces to 15 characters; the document shows the name without them.
    EXPECT_EQ(doc.m_strUnitName, "XFMR 5");
    EXPECT_EQ(doc.m_model.m_nRelayType, 4) << "831V: two windings with voltage inputs";
    CRelayMode* pMode = doc.GetModeObject();
    ASSERT_NE(pMode, nullptr);
    EXPECT_EQ(pMode->IsConnected(), 1);
    EXPECT_EQ(pMode->GetUnitAddressText(), "005");
    EXPECT_EQ(pMode->GetSerialNumberText(), "654321");

    // Mended: the configuration was read without the relay's firmware (2.40), so the words the relay keeps
    // beside it above 2.09 were never asked for.
    std::vector<std::string> commands;
    for (const CHostExchange& x : HostExchanges(*m_sim))
        commands.push_back(x.m_strCommand);
    // The count must be exact: a missing request or an additional one fails the test.
    EXPECT_EQ(commands.size(), 3u);

    // Gives back the message object and the probe library in the reverse order of their setup,
    // then empties the link slots, which the whole program shares.
    ProtoDeleteMsgObj();
    UnloadUnitprobe();
    FreeProtocolLibraries();
    AppLinkSlots() = {};
}
} // namespace
