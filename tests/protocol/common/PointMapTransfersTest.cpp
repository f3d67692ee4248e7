// The DNP point-map file transfer between a file and a simulated relay, with a progress display a test drives.

#include "protocol/common/PointMapTransfers.h"
#include "protocol/common/PointMapFiles.h"
#include "protocol/link/MessObj.h"
#include "tests/protocol/common/PointMapFolder.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/PointMapDataSets.h"

#include "platform/ProgressSink.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
// Records what the transfer shows and cancels at a chosen step.
class CFakeProgress : public IPointMapProgress, public CProgressSink
{
public:
    // Hands itself out as the sink, so the steps and the cancel state of the transfer end up in
    // the same object as the Begin and End counts.
    CProgressSink& Begin(const std::string& status, int upper) override
    {
        m_strStatus = status;
        m_nUpper = upper;
        ++m_nBegun;
        return *this;
    }
    void End() override { ++m_nEnded; }
    // Ignored, since the tests read the upper bound passed to Begin.
    void SetProgressRange(int, int, int) override {}
    // Steps count from 1, so the default of -1 does not match and nothing is cancelled. Once set,
    // the cancel state stays, and a later transfer needs a fresh object.
    void ReportStep() override
    {
        if (++m_nSteps == m_nCancelAtStep)
            m_bCancelled = true;
    }
    bool IsCancelled() const override { return m_bCancelled; }

    int m_nCancelAtStep = -1;
    std::string m_strStatus;
    int m_nUpper = -1;
    int m_nBegun = 0;
    int m_nEnded = 0;
    int m_nSteps = 0;
    bool m_bCancelled = false;
};

// The i / 256 term keeps the bytes from repeating every 256: byte 0 is 0 and byte 256 is 1. Data
// stored at a wrong offset therefore differs from the expected bytes.
Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 7 + i / 256);
    return bytes;
}

// The default of 18 is the part of a chunk download request in front of its data. A shorter
// request comes back whole instead of being read past its end.
Bytes Head(const Bytes& request, size_t count = 18)
{
    return Bytes(request.begin(), request.begin() + long(std::min(count, request.size())));
}

// Joins the simulated line with a temporary folder. The folder is a base class, so tests call
// PathOf, Read, Write and Names directly, and the files go away with the fixture.
class PointMapTransferTest : public CPtyFixture, protected CPointMapFolder
{
protected:
    PointMapTransferTest() : CPointMapFolder("quorel-pointmap-") {}

    // The base class sets up first, before its simulator and port are used here. Unit address 1 is
    // what the expected requests carry in byte 3.
    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_map = CPointMapDataSets::Install(*m_sim);
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    // The hour must not be 0, because the upload treats a map stamped in that hour as a failure.
    // The tests that expect success rely on the 13 set here.
    void SetRelayFile(const Bytes& bytes)
    {
        CPointMapDataSets::CFile file;
        file.m_bytes = bytes;
        file.m_strName = "relay.dnp";
        file.m_nMonth = 7;
        file.m_nDay = 14;
        file.m_nYear = 2003;
        file.m_nHour = 13;
        m_map->SetFile(file);
    }

    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
    std::shared_ptr<CPointMapDataSets> m_map;
    CFakeProgress m_progress;
};

// Follows a whole upload: the properties are asked for first, then the chunks in order, and the
// file is written with exactly the bytes the relay holds. Bytes 16 and 17 of a chunk request say
// how much remains after it: 280, 60, then 0.
TEST_F(PointMapTransferTest, UploadsSeveralChunksByteExact)
{
    const Bytes bytes = Pattern(500);
    SetRelayFile(bytes);
    const std::string path = PathOf("upload.dnp");
    const CPointMapOutcome outcome = UploadPointMapFile(m_link, path, m_progress);
    ASSERT_TRUE(outcome.m_result.Succeeded());
    EXPECT_EQ(outcome.m_strMessage, "");
    EXPECT_EQ(Read(path), bytes);
    // No helper file may be left beside the finished one.
    EXPECT_THAT(Names(), ElementsAre("upload.dnp"));

    // 220 + 220 + 60 bytes: every chunk asks with the first chunk's 112 in byte 8 and its own length in 13.
    const auto requests = m_map->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], PropertiesUploadRequest(1));
    EXPECT_THAT(requests[1], ElementsAre(6, 0, 0, 1, 0x17, 8, 0, 0, 112, 8, 0, 0, 0, 224, 0, 0, 0x01, 0x18));
    EXPECT_THAT(requests[2], ElementsAre(6, 0, 0, 1, 0x17, 8, 0, 0, 112, 8, 0, 0, 0, 224, 0, 1, 0x00, 0x3C));
    EXPECT_THAT(requests[3], ElementsAre(6, 0, 0, 1, 0x17, 8, 0, 0, 112, 8, 0, 0, 0, 64, 0, 2, 0x00, 0x00));

    EXPECT_EQ(m_progress.m_strStatus, kTextUploadingPointMap);
    // 500 / 220 + 1 = 3, which here equals the number of chunks and of steps reported.
    EXPECT_EQ(m_progress.m_nUpper, 3);
    EXPECT_EQ(m_progress.m_nSteps, 3);
    EXPECT_EQ(m_progress.m_nEnded, 1);
}

// Covers one byte, exactly one chunk, one byte more than a chunk, and a full buffer. Byte 8 is
// half the first chunk's length: 6 / 2 = 3 for one byte, 224 / 2 = 112 for a full chunk.
TEST_F(PointMapTransferTest, UploadsTheSizesAtTheEdges)
{
    struct Row
    {
        size_t m_nSize;
        std::vector<Bytes> m_chunkHeads; // bytes 8 to 17 of each chunk request
    } rows[] = {
        {1, {{3, 8, 0, 0, 0, 6, 0, 0, 0, 0}}},
        {220, {{112, 8, 0, 0, 0, 224, 0, 0, 0, 0}}},
        // The second chunk holds one byte: odd, so it asks for L = 6, two bytes, of which one is the file's.
        {221, {{112, 8, 0, 0, 0, 224, 0, 0, 0, 1}, {112, 8, 0, 0, 0, 6, 0, 2, 0, 0}}},
        {kPointMapBufferBytes, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nSize);
        // The request list keeps growing over the rows, so each row looks at what came after this
        // count.
        const size_t before = m_map->Requests().size();
        const Bytes bytes = Pattern(row.m_nSize);
        SetRelayFile(bytes);
        const std::string path = PathOf("edge.dnp");
        ASSERT_TRUE(UploadPointMapFile(m_link, path, m_progress).m_result.Succeeded());
        EXPECT_EQ(Read(path), bytes);
        const auto requests = m_map->Requests();
        // One properties request comes before the chunks, which gives 85 requests for the full
        // buffer of 18432 bytes.
        ASSERT_EQ(requests.size() - before, 1 + PointMapChunkCount(row.m_nSize));
        for (size_t i = 0; i < row.m_chunkHeads.size(); ++i)
            EXPECT_EQ(Bytes(requests[before + 1 + i].begin() + 8, requests[before + 1 + i].end()), row.m_chunkHeads[i]);
    }
}

// Fails the upload at different stages and expects the old file untouched each time. The request
// counts show how far it got: 1 when the properties are missing or refused, 3 when the second
// chunk stays unanswered, 4 when the checksum is compared after the last of three chunks.
TEST_F(PointMapTransferTest, AFailedUploadLeavesTheUsersFileAsItWas)
{
    // Keeps the waits short in the cases where the relay stays silent.
    SetReadTimeout(20);
    const Bytes old = {'o', 'l', 'd'};
    struct Row
    {
        const char* m_pszCase;
        // Requests are numbered from 0 with the properties first, so StaySilentAt(2) hits the
        // second chunk. The checksum case changes just the high byte, so comparing the low byte
        // alone would miss the difference.
        std::function<void(CPointMapDataSets&)> m_relay;
        std::string m_strMessage;
        size_t m_nRequests; // 3-1-6 requests the relay saw
    } rows[] = {
        {"no time stamp (hour 0)",
         [](CPointMapDataSets& map)
         {
             auto file = map.File();
             file.m_nHour = 0;
             map.SetFile(file);
         },
         kTextPropertiesUploadError, 1},
        {"no answer to the properties", [](CPointMapDataSets& map) { map.StaySilentAt(0); }, kTextPropertiesUploadError,
         1},
        // Fault mended: the relay's size is checked against the 18432-byte buffer before anything is copied.
        {"more than the buffer", [](CPointMapDataSets& map) { map.AnnounceSize(18433); },
         "Error in uploading DNP Point Map File: the relay announces 18433 bytes, more than 18432.", 1},
        {"no answer to the second chunk", [](CPointMapDataSets& map) { map.StaySilentAt(2); }, kTextPointMapUploadError,
         3},
        // Fault mended: a checksum that differs fails the upload and writes no file.
        {"checksum differs",
         [](CPointMapDataSets& map) { map.AnnounceChecksum(0x0100 | PointMapChecksum(map.File().m_bytes)); },
         kTextPointMapChecksumMismatch, 4},
        {"an empty map", [](CPointMapDataSets& map) { map.SetFile({}); }, "", 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        m_sim->ClearLog();
        // A relay of its own for each case: nothing an earlier case's silence left owed on the line.
        ForgetLine();
        m_map = CPointMapDataSets::Install(*m_sim);
        // Must come before the row's own change, which edits this file or takes the checksum of
        // its bytes.
        SetRelayFile(Pattern(500));
        row.m_relay(*m_map);
        const std::string path = PathOf("kept.dnp");
        // Written anew for each case, so that a file damaged by one case cannot affect the next.
        Write(path, old);
        const CPointMapOutcome outcome = UploadPointMapFile(m_link, path, m_progress);
        EXPECT_FALSE(outcome.m_result.Succeeded());
        EXPECT_EQ(outcome.m_strMessage, row.m_strMessage);
        EXPECT_EQ(m_map->Requests().size(), row.m_nRequests);
        EXPECT_EQ(Read(path), old);
        // A failed upload must not leave a partial or temporary file next to the user's file.
        EXPECT_THAT(Names(), ElementsAre("kept.dnp"));
    }
    // One progress object serves all the cases, so this compares the totals, including cases that
    // failed before a display was shown.
    EXPECT_EQ(m_progress.m_nBegun, m_progress.m_nEnded) << "every progress display shown was ended";
}

// The target is tried after the properties arrive but before the first chunk. A path that cannot
// be written thus costs one request and shows no progress display.
TEST_F(PointMapTransferTest, UploadIntoAFolderThatIsNotThereSaysSo)
{
    SetRelayFile(Pattern(10));
    const std::string path = PathOf("missing/map.dnp");
    const CPointMapOutcome outcome = UploadPointMapFile(m_link, path, m_progress);
    EXPECT_EQ(outcome.m_result.m_eStep, ETransferStep::File);
    EXPECT_EQ(outcome.m_strMessage, "Cannot save \"" + path + "\": No such file or directory.");
    EXPECT_EQ(m_map->Requests().size(), 1u) << "no chunk is asked for";
    EXPECT_EQ(m_progress.m_nBegun, 0);
}

// A step is reported before its chunk is requested. Cancelling at step 3 of the 5 chunks in 1000
// bytes therefore leaves two chunk requests on the line.
TEST_F(PointMapTransferTest, CancelStopsBeforeTheNextChunk)
{
    SetRelayFile(Pattern(1000));
    m_progress.m_nCancelAtStep = 3;
    const std::string path = PathOf("cancelled.dnp");
    const CPointMapOutcome outcome = UploadPointMapFile(m_link, path, m_progress);
    EXPECT_EQ(outcome.m_result.m_eStep, ETransferStep::Cancelled);
    EXPECT_EQ(outcome.m_strMessage, "");
    EXPECT_EQ(m_map->Requests().size(), 1u + 2) << "the properties and two chunks";
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(m_progress.m_nEnded, 1);

    // The same in a download: the relay saw two chunks and no properties record.
    const std::string file = PathOf("send.dnp");
    Write(file, Pattern(1000));
    // A new object is needed, because m_progress is still cancelled from the upload and would stop
    // this transfer too early.
    CFakeProgress progress;
    progress.m_nCancelAtStep = 3;
    EXPECT_EQ(DownloadPointMapFile(m_link, file, progress).m_result.m_eStep, ETransferStep::Cancelled);
    // The list still holds the three requests of the upload. The two added are chunks, since a
    // download does not begin with the properties.
    EXPECT_EQ(m_map->Requests().size(), 3u + 2);
    EXPECT_EQ(m_map->PropertiesTaken(), 0);
}

// Sets the time zone for its lifetime.
class CTimeZoneScope
{
public:
    explicit CTimeZoneScope(const char* zone)
    {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_strOld = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~CTimeZoneScope()
    {
        // An empty m_strOld stands for a TZ that was not set, so the variable is removed again.
        // The tzset call then makes the C library take up the restored zone.
        if (m_strOld.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", m_strOld.c_str(), 1);
        ::tzset();
    }

private:
    std::string m_strOld;
};

// Follows a whole download: three chunks first, the properties record last. The stamp is chosen so
// that UTC and local time differ in the hour, which shows that the record carries local time.
TEST_F(PointMapTransferTest, DownloadsSeveralChunksAndThePropertiesInLocalTime)
{
    const std::string path = PathOf("a point map with a long name.dnp");
    const Bytes bytes = Pattern(500);
    Write(path, bytes);
    // 2021-03-04 05:06:07 UTC is 00:06:07 at UTC-5.
    const timespec times[2] = {{1614834367, 0}, {1614834367, 0}};
    // Has to follow Write, which puts its own midday stamp on the file.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // EST5 is five hours behind UTC with no daylight saving, so the expected hour does not depend
    // on the machine's zone.
    CTimeZoneScope zone("EST5");

    const CPointMapOutcome outcome = DownloadPointMapFile(m_link, path, m_progress);
    ASSERT_TRUE(outcome.m_result.Succeeded());
    EXPECT_EQ(outcome.m_strMessage, "");
    const auto requests = m_map->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_THAT(Head(requests[0]), ElementsAre(80, 0, 0, 1, 0x17, 8, 0, 0, 0, 8, 0, 0, 112, 224, 0, 0, 0x01, 0x18));
    EXPECT_THAT(Head(requests[1]), ElementsAre(80, 0, 0, 1, 0x17, 8, 0, 0, 0, 8, 0, 0, 112, 224, 0, 1, 0x00, 0x3C));
    EXPECT_THAT(Head(requests[2]), ElementsAre(26, 0, 0, 1, 0x17, 8, 0, 0, 0, 8, 0, 0, 32, 64, 0, 2, 0x00, 0x00));
    // The third chunk starts at 2 x 220 = 440, and its data follows the 18 bytes in front.
    EXPECT_EQ(Bytes(requests[2].begin() + 18, requests[2].begin() + 78), Bytes(bytes.begin() + 440, bytes.end()));
    EXPECT_EQ(requests[2].size(), 78u) << "18 + 60 bytes fill the 26 units";
    // The properties: the name's first 20 characters, 3/4/2021 00:06:07, 500 bytes and their checksum.
    const Bytes properties = {17,   0,   0,    1,    0x17, 7,   0x80, 0,    0,    7,
                              0x80, 0,   0x12, 0x24, 'a',  ' ', 'p',  'o',  'i',  'n',
                              't',  ' ', 'm',  'a',  'p',  ' ', 'w',  'i',  't',  'h',
                              ' ',  'a', ' ',  'l',  0,    3,   0,    4,    0x07, 0xE5,
                              0,    0,   0,    6,    0,    7,   0x01, 0xF4, 0,    PointMapChecksum(bytes),
                              0};
    EXPECT_EQ(requests[3], properties);

    EXPECT_EQ(m_map->PropertiesTaken(), 1);
    const CPointMapDataSets::CFile file = m_map->File();
    EXPECT_EQ(file.m_bytes, bytes);
    // The relay gets the first 20 characters of the file name, so the extension is lost here.
    EXPECT_EQ(file.m_strName, "a point map with a l");
    EXPECT_EQ(m_progress.m_strStatus, kTextDownloadingPointMap);
    EXPECT_EQ(m_progress.m_nUpper, 3);
    EXPECT_EQ(m_progress.m_nSteps, 3);
}

// The file has 18532 bytes, and the last 100 are left out without failing the transfer.
TEST_F(PointMapTransferTest, DownloadsOnlyTheFirst18432BytesOfALongerFile)
{
    const std::string path = PathOf("long.dnp");
    const Bytes bytes = Pattern(kPointMapBufferBytes + 100);
    Write(path, bytes);
    ASSERT_TRUE(DownloadPointMapFile(m_link, path, m_progress).m_result.Succeeded());
    const Bytes sent(bytes.begin(), bytes.begin() + kPointMapBufferBytes);
    EXPECT_EQ(m_map->File().m_bytes, sent);
    const Bytes properties = m_map->Requests().back();
    // Bytes 46 to 49 hold the size and the checksum. Both must describe the 18432 bytes sent, not
    // the longer file, or the relay would be told of data it did not get.
    EXPECT_THAT(Bytes(properties.begin() + 46, properties.begin() + 50),
                ElementsAre(0x48, 0x00, 0, PointMapChecksum(sent)));
}

// Messages appear when the file cannot be opened or is not a regular file. A silent relay and an
// empty file fail with an empty text, so a caller has to look at the result, not just the message.
TEST_F(PointMapTransferTest, AFailedDownloadSaysWhyOnlyForTheFile)
{
    SetReadTimeout(20);
    const std::string path = PathOf("send.dnp");
    Write(path, Pattern(300));
    struct Row
    {
        const char* m_pszCase;
        std::string m_strPath;
        // A download sends its chunks first, so index 1 is the second chunk. The 300 bytes make
        // two chunks, which puts the properties record at index 2.
        std::function<void(CPointMapDataSets&)> m_relay;
        std::string m_strMessage;
        size_t m_nRequests;
    } rows[] = {
        {"no answer to the second chunk", path, [](CPointMapDataSets& map) { map.StaySilentAt(1); }, "", 2},
        // Fault mended: a properties record the relay does not acknowledge fails the download.
        {"no answer to the properties", path, [](CPointMapDataSets& map) { map.StaySilentAt(2); }, "", 3},
        {"a file that is not there", PathOf("absent.dnp"), [](CPointMapDataSets&) {},
         "Cannot open \"" + PathOf("absent.dnp") + "\": No such file or directory.", 0},
        {"an empty file", PathOf("empty.dnp"), [](CPointMapDataSets&) {}, "", 0},
        // Fault mended: a FIFO made the download wait for a writer for ever.
        {"a FIFO", PathOf("fifo.dnp"), [](CPointMapDataSets&) {},
         "Cannot open \"" + PathOf("fifo.dnp") + "\": it is a FIFO, not a regular file.", 0},
    };
    // The empty file and the FIFO must exist before the loop, while absent.dnp is deliberately not
    // created.
    Write(PathOf("empty.dnp"), {});
    ASSERT_EQ(::mkfifo(PathOf("fifo.dnp").c_str(), 0600), 0);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        // A relay of its own for each case: nothing an earlier case's silence left owed on the line.
        ForgetLine();
        // A new data set also starts the request list and the PropertiesTaken count from nothing,
        // so each row can compare plain totals.
        m_map = CPointMapDataSets::Install(*m_sim);
        row.m_relay(*m_map);
        const CPointMapOutcome outcome = DownloadPointMapFile(m_link, row.m_strPath, m_progress);
        EXPECT_FALSE(outcome.m_result.Succeeded());
        EXPECT_EQ(outcome.m_strMessage, row.m_strMessage);
        EXPECT_EQ(m_map->Requests().size(), row.m_nRequests);
        // Holds even where the record was sent: a record the relay leaves unanswered does not
        // count as taken.
        EXPECT_EQ(m_map->PropertiesTaken(), 0);
    }
}
} // namespace
