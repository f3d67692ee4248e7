/*
 * Checks the rules behind the connect dialogs on plain values, with no window and no line. Most
 * tests walk a table of inputs and compare the verdict, message or bytes that come back; the
 * password tests also follow the state kept in a document, from acceptance until it goes off line.
 * The last test takes two relay replies through decoding and a unit record to the texts shown. The
 * string table is set up by a static object before the tests run, because the expected messages
 * come from it.
 */
#include "quorel/connect/model/EnterStringCheck.h"
#include "quorel/connect/model/PasswordEntry.h"
#include "quorel/connect/model/TerminalLine.h"
#include "quorel/connect/model/UnitAddressInput.h"
#include "quorel/connect/model/UnitInformationTexts.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "protocol/common/UnitTransfers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The dialogs' texts are the program's string table's.
[[maybe_unused]] static const CResourceModule& g_resources = QuorelResources();

namespace
{
struct CCheckCase
{
    int m_nCheck;
    std::string m_strText;
    bool m_bPasses;
};

TEST(EnterStringCheckTest, KindsAcceptAndRefuseTheFirstText)
{
    // The numeric rows sit on the limits: 4294967295 is the largest unsigned 32-bit value and
    // 2147483647 the largest signed one, and one more is refused. The byte kinds count hex digits
    // and ignore blanks, so six bytes are twelve digits however they are grouped; 0102 0304 passes
    // as four bytes, a fifth byte is refused, and a colon is no separator.
    const CCheckCase cases[] = {
        {kCheckUnsigned32, "4294967295", true},
        {kCheckUnsigned32, "4294967296", false},
        {kCheckUnsigned32, "12345678901", false},
        {kCheckUnsigned32, "12a", false},
        {kCheckSigned32, "2147483647", true},
        {kCheckSigned32, "2147483648", false},
        {kCheckHex, "09afAF", true},
        {kCheckHex, "0g", false},
        {kCheckText20, std::string(20, 'x'), true},
        {kCheckText20, std::string(21, 'x'), false},
        {kCheckHexBytes6, "00 90 4f 00 00 0a", true},
        {kCheckHexBytes6, "abc", false},
        {kCheckHexBytes6, "0a:0b", false},
        {kCheckHexBytes6, "00 90 4f 00 00 0a 0b", false},
        {kCheckHexBytes4, "0102 0304", true},
        {kCheckHexBytes4, "01 02 03 04 05", false},
        {kCheckHexBytes12, std::string(24, 'f'), true},
        {kCheckAnything, "any text at all", true},
        {kCheckNone, "!?", true},
    };
    for (const CCheckCase& c : cases)
        EXPECT_EQ(CEnterStringCheck::Passes(c.m_nCheck, c.m_strText), c.m_bPasses)
            << "kind " << c.m_nCheck << " text '" << c.m_strText << "'";
    // Runs over the kind numbers and not their names. The table names nine kinds, so these ten
    // numbers include one without a row there.
    for (int nCheck = 0; nCheck <= 9; ++nCheck)
        EXPECT_TRUE(CEnterStringCheck::Passes(nCheck, "")) << "an empty text passes kind " << nCheck;
}

TEST(UnitAddressInputTest, ScanFromTheRightReportsTheRightmostBadCharacter)
{
    struct CCase
    {
        std::string m_strText;
        CUnitAddressInput::EResult m_eResult;
        int m_nAddress;
        std::string m_strMessage;
    };
    // Positions count from 1 at the left although the scan starts at the right: G1g has bad
    // characters at 1 and 3, and 3 is reported. Up to three hex digits are valid, in either case,
    // so fff gives 4095, the highest address. Four digits are refused with an empty message.
    const CCase cases[] = {
        {"1g", CUnitAddressInput::kBadCharacter, 0, "Invalid Unit Address input at position 2."},
        {"G1g", CUnitAddressInput::kBadCharacter, 0, "Invalid Unit Address input at position 3."},
        {"G1", CUnitAddressInput::kBadCharacter, 0, "Invalid Unit Address input at position 1."},
        {"", CUnitAddressInput::kEmpty, 0, "Please enter the Unit Address."},
        {"1234", CUnitAddressInput::kTooLong, 0, ""},
        {"0FF", CUnitAddressInput::kValid, 255, ""},
        {"fff", CUnitAddressInput::kValid, 4095, ""},
        {"1", CUnitAddressInput::kValid, 1, ""},
    };
    for (const CCase& c : cases)
    {
        const CUnitAddressInput input = CUnitAddressInput::Check(c.m_strText);
        EXPECT_EQ(input.m_eResult, c.m_eResult) << c.m_strText;
        EXPECT_EQ(input.Message(), c.m_strMessage) << c.m_strText;
        // The 0 in the refused rows only fills the column and is not compared.
        if (c.m_eResult == CUnitAddressInput::kValid)
        {
            EXPECT_EQ(input.m_nAddress, c.m_nAddress) << c.m_strText;
        }
    }
    // Format() pads to three digits and writes capitals, so its result is again a valid input.
    EXPECT_EQ(CUnitAddressInput::Format(255), "0FF");
    EXPECT_EQ(CUnitAddressInput::Format(4095), "FFF");
}

TEST(PasswordEntryTest, FormIsFourCharactersOfDigitsCapitalsAndBlanks)
{
    CQuorelDoc doc;
    // One refusal for each rule: small letters, five characters, two characters. A blank counts as
    // a character, which is why AB C passes below.
    EXPECT_FALSE(CPasswordEntry::Accept(doc, "abcd", true));
    EXPECT_FALSE(CPasswordEntry::Accept(doc, "ABCDE", true));
    EXPECT_FALSE(CPasswordEntry::Accept(doc, "AB", true));
    EXPECT_TRUE(doc.m_strPassword.empty()) << "a refused password is not stored";
    EXPECT_TRUE(CPasswordEntry::MustAsk(doc));

    ASSERT_TRUE(CPasswordEntry::Accept(doc, "AB C", true));
    EXPECT_EQ(doc.m_strPassword, "AB C");
    EXPECT_FALSE(CPasswordEntry::MustAsk(doc));

    // The password lives for one connection only.
    doc.GoOffline();
    EXPECT_TRUE(doc.m_strPassword.empty());
    EXPECT_TRUE(CPasswordEntry::MustAsk(doc));
}

TEST(PasswordEntryTest, ChangeStepTakesTwoEqualPasswordsAndClearsTheHighModeBits)
{
    // Starts with a recognisable value, so a refused change that still wrote to its output would
    // show.
    std::string strNew = "kept";
    EXPECT_FALSE(
        CPasswordEntry::AcceptNewPassword(CPasswordEntry::kPrefilledFirst, CPasswordEntry::kPrefilledSecond, strNew))
        << "the pre-filled fields never change the password";
    EXPECT_FALSE(CPasswordEntry::AcceptNewPassword("abcd", "abcd", strNew));
    EXPECT_EQ(strNew, "kept");
    EXPECT_TRUE(CPasswordEntry::AcceptNewPassword("12 Z", "12 Z", strNew));
    EXPECT_EQ(strNew, "12 Z");

    CQuorelDoc doc;
    int32_t& mode = doc.m_config.m_alConfig[CConfig::kModeBits];
    mode = 0x3FFF;
    CPasswordEntry::PrepareChange(doc);
    EXPECT_EQ(mode, 0x3FFF);
    // 0x1C123 has bits 16, 15 and 14 set above its low part. The result 0x8123 has lost bits 16
    // and 14, while bit 15 and everything below 14 stay as they were; 0x3FFF above has only those
    // lower bits and passes unchanged.
    mode = 0x1C123;
    CPasswordEntry::PrepareChange(doc);
    EXPECT_EQ(mode, 0x8123);

    CPasswordEntry::SendNewPasswordWithConfig(doc, "12 Z");
    EXPECT_STREQ(doc.m_config.m_szPassword2, "12 Z");
    EXPECT_EQ(doc.m_config.m_bSendNewPassword, 1);
}

TEST(TerminalLineTest, TypedLinesBecomeBytesWithACarriageReturn)
{
    struct CCase
    {
        std::string m_strLine;
        int m_nReceived;
        bool m_bReceived;
        CTerminalLine::EAction m_eAction;
        std::string m_strBytes;
    };
    // A caret turns the next character into a control byte, which for these letters and signs
    // equals its low five bits: C is 0x43 and gives 0x03. A caret before a digit gives a blank,
    // and one at the end is dropped. Received characters are cut from the front: CONNECT 1 is nine
    // long, so only X is sent. The row with the zero byte states its length, since a plain C
    // string would end there.
    const CCase cases[] = {
        {"AT", 0, false, CTerminalLine::kSend, "AT\r"},
        {"^C", 0, false, CTerminalLine::kSend, std::string("\x03\r")},
        {"^c", 0, false, CTerminalLine::kSend, std::string("\x03\r")},
        {"^\\", 0, false, CTerminalLine::kSend, std::string("\x1c\r")},
        {"^@", 0, false, CTerminalLine::kSend, std::string("\0\r", 2)},
        {"^1", 0, false, CTerminalLine::kSend, " \r"},
        {"A^", 0, false, CTerminalLine::kSend, "A\r"},
        {"ath0", 0, false, CTerminalLine::kDisconnect, ""},
        {"CONNECT 1X", 9, true, CTerminalLine::kSend, "X\r"},
        {"CONNECT 1", 9, true, CTerminalLine::kSendNothing, ""},
        // Received characters deleted before Enter: no typed part, only the carriage return.
        {"CONN", 9, true, CTerminalLine::kSend, "\r"},
    };
    for (const CCase& c : cases)
    {
        const CTerminalLine line = CTerminalLine::Finish(c.m_strLine, c.m_nReceived, c.m_bReceived);
        EXPECT_EQ(line.m_eAction, c.m_eAction) << c.m_strLine;
        EXPECT_EQ(line.m_strBytes, c.m_strBytes) << c.m_strLine;
    }
}

TEST(UnitInformationTextsTest, RelaysVersionsReplyBecomesTheSevenTexts)
{
    const uint8_t identity[kIdentityReplyBytes] = {0x3B, 0x3B, 0x00};
    const uint8_t versions[kVersionsReplyBytes] = {0x38, 0x33, 0x30, 0x52, 0x30, 0x34, 0x31, 0x32,
                                                   0x36, 0x31, 0x31, 0x31, 0x30, 0x20, 0x20, 0x82,
                                                   0x1D, 0x85, 0x19, 0xFF, 0x00, 0x01, 0xE2, 0x40};
    CUnitIdentity decoded;
    DecodeIdentityReply(identity, decoded);
    DecodeVersionsReply(versions, decoded);
    CUnitInfo unit;
    // Copies as many bytes as the destination holds, so the decoded arrays must be at least as
    // large as those of the unit record.
    std::memcpy(unit.m_szProduct, decoded.m_szProduct, sizeof(unit.m_szProduct));
    std::memcpy(unit.m_szCatalog, decoded.m_szCatalog, sizeof(unit.m_szCatalog));
    unit.m_fCpuVersion = decoded.m_fCpuVersion;
    unit.m_fDspVersion = decoded.m_fDspVersion;
    unit.m_fFrontPanelVersion = decoded.m_fFrontPanelVersion;
    unit.m_fRearCommVersion = decoded.m_fRearCommVersion;
    unit.m_dwSerialNumber = decoded.m_dwSerialNumber;

    const CUnitInformationTexts texts = CUnitInformationTexts::From(unit);
    EXPECT_EQ(texts.m_strCatalog, "830R0412-61110");
    EXPECT_EQ(texts.m_strCpuVersion, "5.41");
    EXPECT_EQ(texts.m_strDspVersion, "0.50");
    EXPECT_EQ(texts.m_strFrontPanelVersion, "2.50");
    EXPECT_EQ(texts.m_strRearCommVersion, "N/A");
    EXPECT_EQ(texts.m_strSerialNumber, "123456");
    EXPECT_EQ(texts.m_strProductId, decoded.m_szProduct);

    // Two digits before the point, to show that the text keeps two decimals without cutting a
    // larger version.
    unit.m_fFrontPanelVersion = 25.49f;
    EXPECT_EQ(CUnitInformationTexts::From(unit).m_strFrontPanelVersion, "25.49");
}
} // namespace
