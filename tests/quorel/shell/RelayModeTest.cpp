/*
 * Checks how the document changes relay mode: which table row a code leads to, what the plug-in is
 * asked and told, and what remains when a plug-in cannot be had. Each fixture test puts the
 * document and the shared link slots into a known state, calls SetRelayMode, and compares the
 * calls recorded by the fake plug-ins with the shell's log of menus and messages. The last test
 * covers the text-to-number helpers on which the serial number and firmware fields depend.
 */
#include "FakePlugIns.h"
#include "ScriptedDocumentShell.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeSelector.h"
#include "quorel/shell/RelayModeTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class RelayModeTest : public testing::Test
{
protected:
    RelayModeTest() { doc.ResetToDefaults(); }
    // The link slots outlive the fixture, so a port handle or LMOX variant set by one test would
    // turn up in the SetConnection texts of the next.
    ~RelayModeTest() override { AppLinkSlots() = {}; }

    // On line as the connect dialogs leave the document: the identified unit in the unit record.
    void GoOnLine(bool bRemote, const char* catalog)
    {
        doc.m_model.m_bOnLine = 1;
        doc.m_bRemote = bRemote;
        // 0x12 is 18 in decimal, which is the address=18 in the expected calls.
        doc.m_commPort.m_nUnitAddress = 0x12;
        std::strcpy(doc.m_unitInfo.m_szCatalog, catalog);
    }

    CScriptedDocumentShell shell;
    CQuorelDoc doc{&shell};
    std::vector<std::string> sequence; // outlives the mode objects that write into it
    CFakePlugIns plugIns{doc};
};

TEST_F(RelayModeTest, EveryCodeHasItsPlugInExportAndMenu)
{
    // The codes fall into three menu groups: 0 and 1 give 129, 2 to 4 give 128, 5 and 6 give 130.
    // Code 3, for example, fails the first comparison, passes the second and so expects 128.
    for (int code = 0; code <= 6; ++code)
    {
        const CRelayModeRow* row = FindRelayMode(code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->m_nMenu, code <= 1 ? 129 : code <= 4 ? 128 : 130);
    }
    EXPECT_STREQ(FindRelayMode(1)->m_pszPlugIn, "Vyrpad.dll");
    EXPECT_STREQ(FindRelayMode(1)->m_pszExport, "CreateVYRMode");
    EXPECT_STREQ(FindRelayMode(6)->m_pszPlugIn, "Lmoxpad.dll");
    EXPECT_STREQ(FindRelayMode(6)->m_pszExport, "CreateLMOXMode");
    // Code 3 has a row but no plug-in file, which is different from 7 and -1, for which there is
    // no row at all. Callers have to test both pointers.
    EXPECT_EQ(FindRelayMode(3)->m_pszPlugIn, nullptr);
    EXPECT_EQ(FindRelayMode(7), nullptr);
    EXPECT_EQ(FindRelayMode(-1), nullptr);
}

// The first number of SetConnection tells the plug-in the kind of connection: 2 off line, 0
// direct, 1 remote. The handle is set in the link slots only, yet must reach both the plug-in and
// the document's m_commPort.
TEST_F(RelayModeTest, VyrModeTakesTheConnectionOfTheDocument)
{
    struct Case
    {
        const char* m_pszName;
        int m_bOnLine;
        int m_bRemote;
        std::vector<std::string> m_calls;
    };
    AppLinkSlots().m_hCommPort = 9; // the modem link's port stays open
    const Case cases[] = {
        {"off line: no texts are read", 0, 0, {"SetConnection 2 handle=9 address=18 catalog=831V0402-61110"}},
        {"direct",
         1,
         0,
         {"SetConnection 0 handle=9 address=18 catalog=831V0402-61110", "ReadUnitName 0", "GetRelayType"}},
        {"remote",
         1,
         1,
         {"SetConnection 1 handle=9 address=18 catalog=831V0402-61110", "ReadUnitName 0", "GetRelayType"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        // Dropping the mode object of the previous case makes SetRelayMode create and connect a
        // new one. The call list is cleared further down, so that nothing from this clean-up is
        // compared.
        doc.ReleaseModeObject();
        doc.ResetToDefaults();
        GoOnLine(c.m_bRemote, "831V0402-61110");
        // Must follow GoOnLine, which sets the flag to 1; the other way round the off line case
        // would run on line.
        doc.m_model.m_bOnLine = c.m_bOnLine;
        plugIns.Vyr().m_calls.clear();
        plugIns.Vyr().m_nRelayType = 4;
        // Marks the document as changed, so that the IsModified check below shows that selecting a
        // mode clears the mark.
        doc.SetModifiedFlag();
        shell.m_log.clear();

        ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
        ASSERT_NE(doc.GetModeObject(), nullptr);
        EXPECT_EQ(doc.m_commPort.m_hCommPort, 9);
        EXPECT_THAT(plugIns.Vyr().m_calls, testing::ElementsAreArray(c.m_calls));
        EXPECT_THAT(shell.m_log, ElementsAre("menu 129"));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.m_strUnitName, c.m_bOnLine ? "TRANSFORMER 1" : CQuorelDoc::kNoUnitNameText);
        EXPECT_EQ(doc.m_strConnectedUnitName, c.m_bOnLine ? "TRANSFORMER 1" : "");
        // The fake offers type 4 in every case, but off line GetRelayType is not called and the
        // type stays at 1.
        EXPECT_EQ(doc.m_model.m_nRelayType, c.m_bOnLine ? 4 : 1);
    }
}

TEST_F(RelayModeTest, LmoxModeOnLineTakesTheRelaysIdentityFromThePlugIn)
{
    struct Case
    {
        int m_nCode;
        const char* m_pszSerial;
        const char* m_pszFirmware;
        const char* m_pszUnitName;
        uint32_t m_dwSerial;
        float m_fFirmware;
    };
    // The texts are kept as delivered, while the numbers are read from their start: " 12x" gives
    // 12 because the blank is skipped and the letter ends the number, but "V1.7" begins with a
    // letter and gives 0. The mode code only changes the protocol word behind the unit name.
    const Case cases[] = {
        {kRelayModeLmoxAscii, "4711", "1.85", "FEEDER 2      ASCII", 4711, 1.85f},
        {kRelayModeLmoxModbus, "abc", "V1.7", "FEEDER 2      Modbus", 0, 0.0f}, // no numbers: 0
        {kRelayModeLmoxModbus, " 12x", " 1.7 ", "FEEDER 2      Modbus", 12, 1.7f},
        {kRelayModeLmoxAscii, "99999999999", "", "FEEDER 2      ASCII", 0, 0.0f}, // beyond 32 bits
    };
    AppLinkSlots().m_hCommPort = 7;
    AppLinkSlots().m_nLmoxVariant = 6;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszSerial);
        doc.ReleaseModeObject();
        doc.ResetToDefaults();
        GoOnLine(false, "");
        CFakePlugInState& lmox = plugIns.Lmox();
        lmox.m_calls.clear();
        lmox.m_strUnitName = "FEEDER 2";
        lmox.m_strSerial = c.m_pszSerial;
        // The LMOX plug-in delivers its firmware text through ReadUnitName, while the unit name
        // comes from GetUnitNameText. That is why this member is filled with the firmware and
        // compared with m_strFirmware below.
        lmox.m_strReadUnitName = c.m_pszFirmware;
        lmox.m_strCatalog = std::string(30, 'L'); // longer than the unit record's field
        shell.m_log.clear();

        ASSERT_TRUE(doc.SetRelayMode(c.m_nCode));
        EXPECT_THAT(shell.m_log, ElementsAre("menu 130"));
        EXPECT_THAT(lmox.m_calls,
                    ElementsAre("SetConnection 0 handle=7 address=18 catalog=", "SetProtocolVariant 6 handle=7",
                                "GetUnitNameText", "GetCatalogNumber", "GetSerialNumberText", "ReadUnitName 0"));
        EXPECT_EQ(doc.m_strUnitName, c.m_pszUnitName);
        EXPECT_EQ(doc.m_strConnectedUnitName, c.m_pszUnitName);
        // The model's string keeps all 30 characters; the fixed field of the unit record keeps the
        // first 20 and must still be terminated to read back as exactly that.
        EXPECT_EQ(doc.m_model.m_strCatalog, std::string(30, 'L'));
        EXPECT_EQ(std::string(doc.m_unitInfo.m_szCatalog), std::string(20, 'L'));
        EXPECT_EQ(doc.m_strSerial, c.m_pszSerial);
        EXPECT_EQ(doc.m_unitInfo.m_dwSerialNumber, c.m_dwSerial);
        EXPECT_EQ(doc.m_strFirmware, c.m_pszFirmware);
        EXPECT_FLOAT_EQ(doc.m_unitInfo.m_fCpuVersion, c.m_fFirmware);
    }
}

TEST_F(RelayModeTest, AnotherFamilyReleasesTheModeObjectFirst)
{
    // Both fakes write into one list, because separate lists could not show that LMOX is unloaded
    // before VYR is created.
    plugIns.Vyr().m_pSequence = &sequence;
    plugIns.Lmox().m_pSequence = &sequence;

    ASSERT_TRUE(doc.SetRelayMode(kRelayModeLmoxAscii));
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr));
    EXPECT_THAT(sequence, ElementsAre("LMOX create", "LMOX SetConnection 2 handle=-1 address=1 catalog=", "LMOX Unload",
                                      "VYR create", "VYR SetConnection 2 handle=-1 address=1 catalog="));
    EXPECT_EQ(plugIns.Lmox().m_nAlive, 0);

    // A KZR code only releases the plug-in and shows the KZR menu; the library stays loaded and serves the next
    // mode object.
    shell.m_log.clear();
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeKzr4300X));
    EXPECT_EQ(doc.GetModeObject(), nullptr);
    EXPECT_EQ(plugIns.Vyr().m_nAlive, 0);
    EXPECT_THAT(shell.m_log, ElementsAre("menu 128"));
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
    // Two VYR objects have been created by now, one before the KZR code and one after it, and only
    // the second is alive.
    EXPECT_EQ(plugIns.Vyr().m_nCreated, 2);
    EXPECT_EQ(plugIns.Vyr().m_nAlive, 1);

    // Codes outside the table do nothing at all.
    shell.m_log.clear();
    EXPECT_FALSE(doc.SetRelayMode(7));
    EXPECT_FALSE(doc.SetRelayMode(-1));
    EXPECT_NE(doc.GetModeObject(), nullptr);
    EXPECT_THAT(shell.m_log, IsEmpty());
}

TEST_F(RelayModeTest, AMissingPlugInLeavesTheDocumentInKzrMode)
{
    struct Case
    {
        const char* m_pszName;
        const char* m_pszLibrary; // what "Lmoxpad.dll" stands for
        bool m_bCreateNull;
        const char* m_pszFile;   // named by the message
        const char* m_pszReason; // and why
    };
    const Case cases[] = {
        {"not installed", "NoSuchPlugIn", false, "libNoSuchPlugIn.so", "cannot open shared object file"},
        {"no creation export", CFakePlugIns::kVyrpad, false, "libFakeVyrpad.so", "does not offer CreateLMOXMode"},
        {"no mode object", CFakePlugIns::kLmoxpad, true, "libFakeLmoxpad.so", "did not create its mode object"},
    };
    CFakePlugInState& lmox = plugIns.Lmox();
    for (const Case& c : cases)
    {
        // Each fault is tried without a mode object and again after VYR. The second round shows
        // that the old mode is released before the new plug-in proves usable, and is not brought
        // back on failure.
        for (bool bFromVyr : {false, true})
        {
            SCOPED_TRACE(std::string(c.m_pszName) + (bFromVyr ? " after VYR" : ""));
            // Undoes the library name left by the round before, so that each round starts from the
            // working LMOX plug-in.
            PlugInLibraries().SetLibraryName("Lmoxpad.dll", CFakePlugIns::kLmoxpad);
            if (bFromVyr)
            {
                ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
            }
            lmox.m_bCreateNull = c.m_bCreateNull;
            PlugInLibraries().SetLibraryName("Lmoxpad.dll", c.m_pszLibrary);
            shell.m_log.clear();

            EXPECT_FALSE(doc.SetRelayMode(kRelayModeLmoxModbus));
            EXPECT_EQ(doc.GetModeObject(), nullptr);
            EXPECT_EQ(plugIns.Vyr().m_nAlive, 0);
            // The message names the plug-in file; a plug-in menu left from the released mode object goes.
            ASSERT_EQ(shell.m_log.size(), bFromVyr ? 2u : 1u);
            EXPECT_THAT(shell.m_log[0], HasSubstr(c.m_pszFile));
            EXPECT_THAT(shell.m_log[0], HasSubstr(c.m_pszReason));
            // Mended: the message was shown without the warning icon.
            EXPECT_THAT(shell.m_log[0], StartsWith("warning: The relay plug-in "));
            if (bFromVyr)
            {
                EXPECT_EQ(shell.m_log[1], "menu 128");
            }
            lmox.m_bCreateNull = false;
        }
    }
}

TEST(RelayModeText, NumbersOfThePlugInsTexts)
{
    EXPECT_EQ(DecimalTextValue("123456"), 123456u);
    EXPECT_EQ(DecimalTextValue("4294967295"), 4294967295u);
    // One above the largest 32-bit value. Wrapping would give 0 here too; the 99999999999 of the
    // LMOX test tells the two apart, since it would wrap to 1215752191 but has to give 0.
    EXPECT_EQ(DecimalTextValue("4294967296"), 0u);
    EXPECT_EQ(DecimalTextValue("-1"), 4294967295u); // the 32-bit pattern, as the unsigned member holds it
    EXPECT_EQ(DecimalTextValue("------"), 0u);
    EXPECT_EQ(DecimalTextValue(""), 0u);
    EXPECT_FLOAT_EQ(FloatTextValue("2.09"), 2.09f);
    EXPECT_FLOAT_EQ(FloatTextValue("  103.03"), 103.03f);
    EXPECT_EQ(FloatTextValue("-----"), 0.0f);
}
} // namespace
