/*
 * Checks the small records that identify a settings file by loading them from byte streams built
 * by hand and comparing each field. The document headers are covered first: which text slots they
 * fill, that they write nothing, and that a stream ending too early leaves them as they were. The
 * version records are then tested in both directions, including a text too long for a one-byte
 * length. The last tests cover the hex digit helpers and the lookup of record classes by name.
 */
#include "quorel/shell/FileDoc.h"
#include "quorel/shell/FileRecordClasses.h"
#include "quorel/shell/HexDigits.h"
#include "quorel/shell/KzrFileVersion.h"
#include "quorel/shell/LMOXFileDoc.h"
#include "quorel/shell/LMOXFileVersion.h"
#include "quorel/shell/VYRFileDoc.h"

#include "tests/quorel/records/RecordBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using testing::ElementsAre;

// Gives the float's four bytes as they lie in memory, so the result follows the byte order of the
// machine the test runs on.
Bytes FloatBytes(float value)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    return Bytes(bytes, bytes + 4);
}

// The list must name all the text slots, empty ones included, because the matcher also compares
// the length. Firmware is compared exactly, which works because the stream carries the float's own
// bits and no rounding takes place.
template <class T> void ExpectIdentity(const T& record, std::vector<std::string> texts, int32_t type, float firmware)
{
    EXPECT_THAT(record.m_astrText, testing::ElementsAreArray(texts));
    EXPECT_EQ(record.m_nRelayType, type);
    EXPECT_EQ(record.m_fFirmware, firmware);
}

TEST(FileIdentity, KzrHeaderGivesFiveTextsTypeAndFirmwareAndIgnoresTheRest)
{
    const Bytes header = CStreamBytes()
                             .String("Offline")
                             .String("830E4412-61110")
                             .String("012345")
                             .String("00A")
                             .String("V5.41")
                             .L32({3})
                             .Append(FloatBytes(5.41f))
                             .L32(1, 9) // the document's flags and the item count follow
                             .L32({0});
    CFileDoc record;
    // The stream goes on after the firmware, so the test asks just for a load that does not throw.
    // The plug-in headers below end with the firmware and are checked with LoadRecordWhole.
    ASSERT_FALSE(LoadRecordThrows(record, header));
    ExpectIdentity(record, {"Offline", "830E4412-61110", "012345", "00A", "V5.41"}, 3, 5.41f);
}

// These headers carry no connection text, so the first string lands in slot 1 and slot 0 stays
// empty. The same bytes serve both plug-in record classes.
TEST(FileIdentity, PlugInHeadersFillTextsOneToFour)
{
    const Bytes header = CStreamBytes()
                             .String("0321A1B0-00A0")
                             .String("4711")
                             .String("001")
                             .String("V2.30")
                             .L32({2})
                             .Append(FloatBytes(2.3f));
    CVYRFileDoc vyr;
    ASSERT_TRUE(LoadRecordWhole(vyr, header));
    ExpectIdentity(vyr, {"", "0321A1B0-00A0", "4711", "001", "V2.30"}, 2, 2.3f);
    CLMOXFileDoc lmox;
    ASSERT_TRUE(LoadRecordWhole(lmox, header));
    ExpectIdentity(lmox, {"", "0321A1B0-00A0", "4711", "001", "V2.30"}, 2, 2.3f);
}

TEST(FileIdentity, HeadersAreReadOnlyAndAShortOneChangesNothing)
{
    CFileDoc kzr;
    CVYRFileDoc vyr;
    CLMOXFileDoc lmox;
    // The mark shows two things: the empty streams below do not come from empty records, and a
    // failed load has not overwritten the slot.
    kzr.m_astrText[kFileTextCatalog] = vyr.m_astrText[kFileTextCatalog] = lmox.m_astrText[kFileTextCatalog] = "X";
    EXPECT_TRUE(StoreRecord(kzr).empty());
    EXPECT_TRUE(StoreRecord(vyr).empty());
    EXPECT_TRUE(StoreRecord(lmox).empty());

    // Cut inside the firmware version.
    const Bytes cut = CStreamBytes().String("A").String("B").String("C").String("D").L32({7}).Raw({0, 0});
    // Four texts and the type 7 can be read before the data runs out two bytes into the float.
    // Since none of them may show up in the record, a load has to hold its values back until the
    // last one has arrived.
    EXPECT_TRUE(LoadRecordThrows(vyr, cut));
    ExpectIdentity(vyr, {"", "X", "", "", ""}, 0, 0.0f);
    // This header has one text more, so another string goes in front to make the data end at the
    // same field.
    const Bytes kzrCut = CStreamBytes().String("A").Append(cut);
    EXPECT_TRUE(LoadRecordThrows(kzr, kzrCut));
    ExpectIdentity(kzr, {"", "X", "", "", ""}, 0, 0.0f);
}

TEST(FileIdentity, VersionRecordsDefaultsAndStream)
{
    CKzrFileVersion kzr;
    kzr.Initialize();
    // The layout is major and minor as 16-bit words, the release text, then eight reserved words.
    const Bytes stream = CStreamBytes().L16({6, 0}).String("Initial release").L16({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(StoreRecord(kzr), stream);
    CLMOXFileVersion lmox;
    lmox.Initialize();
    EXPECT_EQ(lmox.m_wMajor, 1);
    EXPECT_EQ(lmox.m_strRelease, "Initial release");

    // Read back, every field in place.
    const Bytes written = CStreamBytes().L16({4, 2}).String("R").L16({1, 2, 3, 4, 5, 6, 7, 0xFFFF});
    CKzrFileVersion loaded;
    ASSERT_TRUE(LoadRecordWhole(loaded, written));
    EXPECT_EQ(loaded.m_wMajor, 4);
    EXPECT_EQ(loaded.m_wMinor, 2);
    EXPECT_EQ(loaded.m_strRelease, "R");
    EXPECT_THAT(loaded.m_awReserved, ElementsAre(1, 2, 3, 4, 5, 6, 7, 0xFFFF));

    // A short stream changes nothing.
    EXPECT_TRUE(LoadRecordThrows(loaded, Bytes(written.begin(), written.end() - 1)));
    EXPECT_EQ(loaded.m_awReserved[7], 0xFFFF);
    EXPECT_EQ(loaded.m_wMajor, 4);
}

TEST(FileIdentity, ALongReleaseTextKeepsItsWholeLength)
{
    CKzrFileVersion version;
    version.Initialize();
    version.m_strRelease = std::string(300, 'r');
    const Bytes stream = StoreRecord(version);
    // Two version words take 4 bytes, the length 3, the text 300 and the eight reserved words 16,
    // which makes 323.
    ASSERT_EQ(stream.size(), 4u + 3u + 300u + 16u);
    // After the marker 0xFF the length follows with its low byte first: 0x2C + 0x01 * 256 = 44 +
    // 256 = 300.
    EXPECT_THAT(Bytes(stream.begin() + 4, stream.begin() + 7), ElementsAre(0xFF, 0x2C, 0x01)); // 16-bit length form
    CKzrFileVersion loaded;
    ASSERT_TRUE(LoadRecordWhole(loaded, stream));
    EXPECT_EQ(loaded.m_strRelease, version.m_strRelease);
}

TEST(FileIdentity, HexDigits)
{
    const struct
    {
        // The rejected characters include the direct neighbours of the valid ranges: '/' and ':'
        // around the digits, '@' and 'G' around the capitals, '`' and 'g' around the small
        // letters. A bound that is off by one fails here.
        char c;
        int value;
    } chars[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15}, {'g', -1},
                 {'G', -1}, {' ', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {'\0', -1}};
    for (const auto& c : chars)
        EXPECT_EQ(HexCharValue(c.c), c.value) << "'" << c.c << "'";
    std::string digits;
    for (int value = 0; value < 16; ++value)
        digits += HexDigitChar(value);
    EXPECT_EQ(digits, "0123456789ABCDEF");
}

TEST(FileIdentity, RecordsAreCreatedByClassName)
{
    for (const char* name :
         {"CFileDoc", "CVYRFileDoc", "CLMOXFileDoc", "CKzrFileVersion", "CLMOXFileVersion", "CConfig"})
    {
        const CRuntimeClass* runtimeClass = FindFileRecordClass(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        const auto object = runtimeClass->CreateObject();
        ASSERT_NE(object, nullptr) << name;
        // Asks the created object for its own class name, so a table entry that leads to the wrong
        // class is noticed.
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
    }
    EXPECT_EQ(FindFileRecordClass("CQuorelDoc"), nullptr);
}
} // namespace
