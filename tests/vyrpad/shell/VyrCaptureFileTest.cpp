/*
 * Checks the text that VyrCaptureFile::Text makes of one stored waveform record: a model line, a
 * record header line, the sample and status lines, then the relay's text and the catalog number.
 * CCaptureFixture fills the headers and the data with values that tell their own position, its
 * Text() formats them, and Lines() cuts the result so that a test can name a line by its index.
 * The last test calls the date and catalog helpers directly.
 */
#include "vyrpad/shell/VyrCaptureFile.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The waveform capture file of one stored record, byte for byte.

namespace
{
using namespace vyr;

// Only the pair CR LF ends a line, so a lone CR or LF stays inside its line and spoils the
// comparison. Text after the last pair gets a marker that no expected line contains.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
        {
            lines.push_back(text.substr(at) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Only slot 2 of the header arrays is filled and Text() passes 2, so that argument is the array
// index itself.
struct CCaptureFixture
{
    CVyrWaveCapture headers;
    std::unique_ptr<CVyrWcapDataRecd> data = std::make_unique<CVyrWcapDataRecd>();

    explicit CCaptureFixture(int nType)
    {
        headers.m_anHeaderByte[2] = 5;
        std::snprintf(headers.m_aszHeaderDate[2], sizeof headers.m_aszHeaderDate[2], "07/14/2003");
        std::snprintf(headers.m_aszHeaderTime[2], sizeof headers.m_aszHeaderTime[2], "15:30:12.345");
        headers.m_anHeaderSizeCode[2] = nType;
        std::snprintf(headers.m_szRelayText, sizeof headers.m_szRelayText, "VYR WAVEFORM   ");
        for (int i = 0; i < CVyrWcapDataRecd::kMaxBlocks * CVyrWcapDataRecd::kSamplesPerBlock; ++i)
            data->m_anSample[i] = i % 1000;
        for (int s = 0; s < CVyrWcapDataRecd::kStatusArrays; ++s)
            for (int g = 0; g < CVyrWcapDataRecd::kMaxBlocks; ++g)
                data->m_aanStatus[s][g] = s * 100 + g;
    }
    std::string Text() const { return VyrCaptureFile::Text(headers, *data, 2, "831T0402-61110"); }
};

TEST(VyrCaptureFile, ModelHeaderGroupsHeaderTextAndCatalog)
{
    CCaptureFixture fixture(3);
    fixture.data->m_anSample[64] = -5; // group 1's first sample, sent as the word 0xFFFB
    const std::vector<std::string> lines = Lines(fixture.Text());
    ASSERT_EQ(lines.size(), 2u + 2304u + 2u);
    EXPECT_EQ(lines[0], "VYR6100        ");
    // The year loses its century, and the time is cut after two decimals, from 12.345 to 12.34.
    EXPECT_EQ(lines[1], "005;07/14/03;15:30:12.34;000;00003;000");
    EXPECT_EQ(lines[2], "00000;00001;00002;00003;00004;00005;00006;00007");
    EXPECT_EQ(lines[9], "00056;00057;00058;00059;00060;00061;00062;00063");
    EXPECT_EQ(lines[10], "00000;00100;00200;00300;00400;00500;00600;00700;00800;00900");
    EXPECT_EQ(lines[11], "65531;00065;00066;00067;00068;00069;00070;00071");
    EXPECT_EQ(lines[19], "00001;00101;00201;00301;00401;00501;00601;00701;00801;00901");
    EXPECT_EQ(lines[2 + 2303], "00255;00355;00455;00555;00655;00755;00855;00955;01055;01155");
    EXPECT_EQ(lines[lines.size() - 2], "VYR WAVEFORM   ");
    EXPECT_EQ(lines.back(), "831T040261110");
}

TEST(VyrCaptureFile, TheRecordsOwnTypeSetsTheGroups)
{
    // Type 0 has 32 groups and each further type twice as many: 32 * 9 = 288 lines up to 256 * 9 =
    // 2304.
    for (const auto& [nType, nDataLines] : {std::pair{0, 288}, {1, 576}, {2, 1152}, {3, 2304}})
    {
        CCaptureFixture fixture(nType);
        EXPECT_EQ(Lines(fixture.Text()).size(), 4u + size_t(nDataLines)) << "type " << nType;
    }
}

// A CR or LF in the relay's identification text added a line after the samples: control characters are blanks.
TEST(VyrCaptureFile, ControlCharactersInRelayTextsAreWrittenAsBlanks)
{
    CCaptureFixture fixture(0);
    std::snprintf(fixture.headers.m_szRelayText, sizeof fixture.headers.m_szRelayText, "VYR\r\nWAVE\tFORM\x7F");
    std::snprintf(fixture.headers.m_aszHeaderTime[2], sizeof fixture.headers.m_aszHeaderTime[2], "15:30\n12.345");
    const std::vector<std::string> lines =
        Lines(VyrCaptureFile::Text(fixture.headers, *fixture.data, 2, "831T\r0402-61110"));
    ASSERT_EQ(lines.size(), 4u + 288u);
    EXPECT_EQ(lines[1], "005;07/14/03;15:30 12.34;000;00000;000");
    // CR and LF become one blank each and are not merged, so the text keeps its length.
    EXPECT_EQ(lines[lines.size() - 2], "VYR  WAVE FORM ");
    EXPECT_EQ(lines.back(), "831T 040261110");
}

TEST(VyrCaptureFile, DateAndCatalogAsTheFileCarriesThem)
{
    EXPECT_EQ(VyrCaptureFile::FileDate("07/14/2003"), "07/14/03");
    // A date or catalog number already in the file's form passes through unchanged.
    EXPECT_EQ(VyrCaptureFile::FileDate("07/14/03"), "07/14/03");
    EXPECT_EQ(VyrCaptureFile::FileDate(""), "");
    EXPECT_EQ(VyrCaptureFile::FileCatalog("831T0402-61110"), "831T040261110");
    EXPECT_EQ(VyrCaptureFile::FileCatalog("831T040261110"), "831T040261110");
    EXPECT_EQ(VyrCaptureFile::FileCatalog(""), "");
}
} // namespace
