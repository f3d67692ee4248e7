/*
 * Runs CVyrHistoryOperations against a scripted link instead of a relay, and checks what it
 * stores, shows and asks. The link answers each record request with a count of records still to
 * come, which falls by one from record to record and reaches 0 past the end of the list. Tests set
 * a list's length and its point of failure, start an upload, and then compare the requests logged
 * by the link with the records, tab states and messages. The fixture's prompt callbacks stand in
 * for message boxes and file dialogs, so saves and reads go through real files in a temporary
 * folder. A last group checks the texts that belong to each file type.
 */
#include "vyrpad/history/model/VyrHistoryOperations.h"
#include "vyrpad/link/VyrHistoryLink.h"

#include "platform/TimeService.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "tests/support/FakeTimeService.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// A relay with a list of each record kind: it answers the request flags it was given, and fails the request
// numbered m_nFailAt (1 for the first) of a kind.
class CScriptedHistoryLink : public IVyrHistoryLink
{
public:
    // One logged request: the first-record flag as it was sent, and the relay type. Fault and
    // operation requests log 0 as the type, because the link passes none on for them.
    struct CRequest
    {
        int m_nFirst;
        int m_nRelayType;
    };
    struct CList
    {
        // Number of answers with a nonzero validity; requests past it still succeed but carry
        // validity 0.
        int m_nRecords = 0;
        // The default 0 never matches, because a request is logged before the comparison and the
        // size is then at least 1.
        int m_nFailAt = 0;
        int m_nPosition = 0; // the record answered last, 1 for the first
        std::vector<CRequest> m_requests;
        // Answers that still succeed but belong to another request: the request (1 for the first) answered with
        // the record before it again, and the one whose later part counts one record more to come.
        int m_nRepeatAt = 0;
        int m_nPartsDisagreeAt = 0;
    };

    // Goes to the same log as the counter request, so a test can check that the port is held
    // around it. Record requests are logged in their lists instead.
    void KeepPortOpen(bool bKeep) override { m_calls.push_back(bKeep ? "keep" : "release"); }
    int GetDiffRec(CDiffRecord* p) override { return Answer(m_diff, *p, p->m_nRelayType); }
    int GetVyrFaultRec(CVyrFaultRecord* p) override { return Answer(m_fault, *p, 0); }
    // Depends on GetVyrFaultRec having answered the same record just before: it reuses that
    // answer's validity and the length of the main fault list. With 5 records and
    // m_nPartsDisagreeAt 2, the main part of the second record counts 4 and this part counts 5.
    int GetFaultRec3(CFaultRecord3* p) override
    {
        m_fault3.m_requests.push_back({p->m_nFirstRequest, 0});
        // Stamps the part with its own request number times ten, so that a test can tell which
        // answer ended up in which array element.
        p->m_alCurrent[4] = int(m_fault3.m_requests.size()) * 10;
        // The third-winding part of the record the main part answered, with its count of records to come.
        p->m_nValidity = m_nLastFaultValidity + (int(m_fault.m_requests.size()) == m_fault.m_nPartsDisagreeAt ? 1 : 0);
        return 1;
    }
    int GetRestRec(CRestraintRecord* p) override { return Answer(m_restraint, *p, p->m_nRelayType); }
    int GetVyrOperRec(CVyrOperationRecord* p) override { return Answer(m_operation, *p, 0); }
    int GetVyrCount(CVyrCounter* p) override
    {
        // Logged before the failure check, so a failed counter request still shows in the call
        // order.
        m_calls.push_back("count " + std::to_string(p->m_nRelayType));
        if (m_bCountFails)
            return 0;
        // Gives each counter a value of its own, so that one stored at the wrong index is noticed:
        // counter 9 holds 109.
        for (int n = 0; n < CVyrCounter::kCounters; ++n)
            p->m_alCounter[n] = 100 + n;
        return 1;
    }

    CList m_diff, m_fault, m_fault3, m_restraint, m_operation;
    bool m_bCountFails = false;
    std::vector<std::string> m_calls;

private:
    // Answers one request from a list. The request is logged first, which makes its number count
    // from 1 and include a failed one. With m_nRecords 3, four requests in a row get validity 3,
    // 2, 1 and 0; with 5 records and m_nRepeatAt 3, they start 5, 4, 4.
    template <class TRecord> int Answer(CList& list, TRecord& record, int relayType)
    {
        list.m_requests.push_back({record.m_nFirstRequest, relayType});
        // Leaves before the position moves and before the record is touched, so a failed request
        // delivers nothing.
        if (int(list.m_requests.size()) == list.m_nFailAt)
            return 0;
        // Checked for each answered request in whichever test makes it; a different value fails
        // the test, but the answer is still given.
        EXPECT_EQ(record.m_nRequest, 99);
        const int nRequest = int(list.m_requests.size());
        // A nonzero first flag restarts the list at record 1, which lets one link serve several
        // uploads. Otherwise the position moves on by one, or stays where it is for the repeated
        // request.
        const int n = list.m_nPosition =
            record.m_nFirstRequest ? 1 : list.m_nPosition + (nRequest == list.m_nRepeatAt ? 0 : 1);
        // The relay's count of records to come, 0 past its list; the record's number is the first part's count,
        // and a later part (when the record has one) carries it again.
        record.m_nValidity = n <= list.m_nRecords ? list.m_nRecords - n + 1 : 0;
        // The member tests are settled at compile time, so one template serves record types that
        // lack some of these fields.
        if constexpr (requires { record.m_nDiffNumber; })
            record.m_nDiffNumber = record.m_nValidity;
        if constexpr (requires { record.m_nRestraintNumber; })
            record.m_nRestraintNumber = record.m_nValidity;
        // A fault record leaves its count for GetFaultRec3, which makes the disagreement itself.
        // For the other kinds the validity is raised here, after the number was copied: with 5
        // records, request 3 ends with number 3 and validity 4. A validity of 0 is left alone, so
        // the end of the list does not turn into a record.
        if constexpr (requires { record.m_nFaultNumber; })
            m_nLastFaultValidity = record.m_nValidity;
        else if (nRequest == list.m_nPartsDisagreeAt && record.m_nValidity != 0)
            ++record.m_nValidity;
        return 1;
    }
    // Count carried by the latest main fault part, kept for the third-winding part that follows
    // it.
    int m_nLastFaultValidity = 0;
};

// Gives each test fresh records, states, link and an empty folder. The callbacks capture this and
// read the members when they are called, so a test can change an answer or queue paths after the
// operations object exists.
class VyrHistoryOperationsTest : public testing::Test
{
protected:
    VyrHistoryOperationsTest()
    {
        m_prompts.m_fnShow = [this](const std::string& text) { m_shown.push_back(text); };
        // The question is logged among the shown texts too, so one list holds messages and
        // questions in order.
        m_prompts.m_fnAskYes = [this](const std::string& text) { return m_shown.push_back(text), m_bAnswerYes; };
        // Hands out the queued paths one per dialog, first to last. With none left it returns an
        // empty string, which the tests use as a cancelled dialog; the request is logged either
        // way.
        m_prompts.m_fnAskFileName = [this](const CVyrHistoryFileRequest& request)
        {
            m_asked.push_back(request);
            if (m_paths.empty())
                return std::string();
            std::string path = m_paths.front();
            m_paths.erase(m_paths.begin());
            return path;
        };
        m_folder = std::filesystem::path(testing::TempDir()) / "vyr-history-operations";
        // Clears what a run that ended before the destructor may have left, so that a file found
        // later was written by this test.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // These values come back in the header of a saved file, for example 2.4f as V2.40.
        m_source.m_nModelCode = 2;
        m_source.m_strCatalog = "831R0402-61110";
        m_source.m_fFirmware = 2.4f;
        m_source.m_strUnitName = "XFMR-1";
        m_source.m_strVersion = "3.01x";
        std::tm now{};
        // std::tm counts years from 1900 and months from 0, so this is 14 July 2003, 15:30 local
        // time. The negative tm_isdst leaves daylight saving to be worked out from the date.
        now.tm_year = 103, now.tm_mon = 6, now.tm_mday = 14, now.tm_hour = 15, now.tm_min = 30, now.tm_isdst = -1;
        // A fixed clock makes the date line of a saved file predictable, so its header can be
        // compared byte for byte.
        m_clock.SetWallClock(FromLocalTime(now));
    }
    ~VyrHistoryOperationsTest() override { std::filesystem::remove_all(m_folder); }

    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    CFakeTimeService m_clock;
    std::unique_ptr<CVyrHistoryRecords> m_pRecords = std::make_unique<CVyrHistoryRecords>();
    // One state per tab, indexed by record type. The tests start at 20 and expect 23 after a
    // successful upload and 22 after a file was read; a failure leaves the state as it was.
    std::array<int, CVyrHistoryOperations::kTabs> m_states{20, 20, 20, 20, 20, 20};
    // A nonzero entry at a type's index puts that type into a batch, which is started by passing
    // type 0.
    std::array<int, CVyrHistoryOperations::kTabs> m_selected{};
    CVyrHistoryPrompts m_prompts;
    std::vector<std::string> m_shown;
    std::vector<CVyrHistoryFileRequest> m_asked;
    std::vector<std::string> m_paths;
    bool m_bAnswerYes = true;
    std::filesystem::path m_folder;
    CVyrHistorySource m_source;
    CScriptedHistoryLink m_link;
};

TEST_F(VyrHistoryOperationsTest, AnUploadTakesRecordsUntilTheFirstWithValidityZero)
{
    // Three records take four requests, since the end shows only in an answer with validity 0.
    m_link.m_diff.m_nRecords = 3;
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    ASSERT_TRUE(operations.UploadRecords(m_link, kHistoryDiff, 3));
    ASSERT_EQ(m_link.m_diff.m_requests.size(), 4u);
    EXPECT_EQ(m_link.m_diff.m_requests[0].m_nFirst, 1);
    // The first flag belongs to the opening request alone; sent again, it would restart the list
    // and the upload would read record 1 once more.
    EXPECT_EQ(m_link.m_diff.m_requests[1].m_nFirst, 0);
    EXPECT_EQ(m_link.m_diff.m_requests[3].m_nRelayType, 3) << "the model code goes with every request";
    EXPECT_EQ(m_pRecords->CountValid(kHistoryDiff), 3);
    EXPECT_THAT(m_shown, IsEmpty());
}

TEST_F(VyrHistoryOperationsTest, ListsStopAtTheirLimitEvenWhenTheLastRecordIsValid)
{
    // Both lists are longer than the arrays take, 40 against 32 and 200 against 128. Fault record
    // 32 still counts 9 to come, so the limit has to end the loop, not the validity.
    m_link.m_fault.m_nRecords = 40;
    m_link.m_operation.m_nRecords = 200;
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    ASSERT_TRUE(operations.UploadRecords(m_link, kHistoryThroughFault, 3));
    // Exactly 32 requests: the upload does not ask for one record more to find the end.
    EXPECT_EQ(m_link.m_fault.m_requests.size(), 32u);
    EXPECT_EQ(m_link.m_fault.m_requests.back().m_nFirst, 0);
    EXPECT_EQ(m_link.m_fault3.m_requests.size(), 32u) << "three windings: each record's third winding too";
    // The 32nd third-winding answer carries 32 * 10, which shows that the parts are stored in step
    // with their main records.
    EXPECT_EQ(m_pRecords->m_aFault3[31].m_alCurrent[4], 320);
    ASSERT_TRUE(operations.UploadRecords(m_link, kHistoryOperation, 3));
    EXPECT_EQ(m_link.m_operation.m_requests.size(), 128u);
    EXPECT_EQ(m_pRecords->CountValid(kHistoryOperation), 128);
}

// Covers two ways for an upload to end early, an empty list (m_nRecords 0) and a request that
// fails (m_nFailAt), each for the four record types.
TEST_F(VyrHistoryOperationsTest, NoRecordsOrAFailedRequestEndTheTypeWithItsMessageAndKeepTheRecords)
{
    struct CCase
    {
        int m_nType;
        int m_nRecords;
        int m_nFailAt;
        const char* m_szShown;
    };
    const CCase cases[] = {
        {kHistoryDiff, 0, 0, "There are no Differential Fault Records available to upload."},
        {kHistoryThroughFault, 0, 0, "There are no Through Fault Records available to upload."},
        {kHistoryRestraint, 0, 0, "There are NO Harmonic Restraint Records to UPLOAD"},
        {kHistoryOperation, 0, 0, "There are no Operation Records available to upload."},
        {kHistoryDiff, 5, 3, "Get Differential Fault Record Number 3 Failed !\nAborting Upload."},
        {kHistoryThroughFault, 5, 1, "Get Through Fault Record Number 1 Failed !\nAborting Upload."},
        {kHistoryRestraint, 5, 2, "Get Harmonic Restraint Record Number 2 Failed !\nAborting Upload."},
        {kHistoryOperation, 5, 5, "Get Operation Record Number 5 Failed !\nAborting Upload."},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_szShown);
        CScriptedHistoryLink link;
        // Scripts the four lists alike, so the case's type alone decides which one is used.
        for (CScriptedHistoryLink::CList* list : {&link.m_diff, &link.m_fault, &link.m_restraint, &link.m_operation})
            list->m_nRecords = c.m_nRecords, list->m_nFailAt = c.m_nFailAt;
        auto records = std::make_unique<CVyrHistoryRecords>();
        // One held record per type. In the differential case the relay delivers two records before
        // request 3 fails; had they been written straight into the array, CountValid would give 2
        // instead of 1.
        records->m_aDiff[0].m_nValidity = records->m_aFault[0].m_nValidity = 7;
        records->m_aRestraint[0].m_nValidity = records->m_aOperation[0].m_nValidity = 7;
        m_shown.clear();
        CVyrHistoryOperations operations(*records, m_states, m_prompts);
        EXPECT_FALSE(operations.Upload(link, c.m_nType, m_selected, 2));
        // Exactly one text: the failure is not followed by a second message or by the success
        // message.
        EXPECT_THAT(m_shown, ElementsAre(c.m_szShown));
        EXPECT_EQ(records->CountValid(c.m_nType), 1) << "the records held before stay";
        EXPECT_EQ(m_states[size_t(c.m_nType)], 20);
    }
}

TEST_F(VyrHistoryOperationsTest, ABatchIsSuccessfulOnlyWhenEveryTypeAttemptedSucceeded)
{
    // Selects types 1, 3 and 5: differential, restraint and the counters. Type 2 stays out, which
    // the empty fault request list confirms below.
    m_selected = {1, 1, 0, 1, 0, 1};
    m_link.m_diff.m_nRecords = 2;
    m_link.m_restraint.m_nRecords = 2;
    m_link.m_operation.m_nRecords = 2;
    m_link.m_bCountFails = true; // the last type fails
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    EXPECT_FALSE(operations.Upload(m_link, 0, m_selected, 2));
    // The port is released even though the last type failed.
    EXPECT_THAT(m_link.m_calls, ElementsAre("keep", "count 2", "release"));
    EXPECT_THAT(m_shown, IsEmpty()) << "the counters' failure shows no message of its own, and no success follows";
    // Types uploaded before the failure keep their new state 23; a failed batch does not undo
    // them.
    EXPECT_THAT(m_states, ElementsAre(20, 23, 20, 23, 20, 20));
    EXPECT_TRUE(m_link.m_fault.m_requests.empty());

    m_link.m_bCountFails = false;
    EXPECT_TRUE(operations.Upload(m_link, 0, m_selected, 2));
    EXPECT_THAT(m_shown, ElementsAre("Upload from the relay was successful."));
    EXPECT_THAT(m_states, ElementsAre(20, 23, 20, 23, 20, 23));
    EXPECT_EQ(m_pRecords->m_counter.m_alCounter[9], 109);

    // From a record type's own page: that type alone, without holding the port.
    m_shown.clear();
    m_link.m_calls.clear();
    // Without this the requests of the two batches would be counted as well. Two records then give
    // three requests, the last one finding the end.
    m_link.m_restraint.m_requests.clear();
    EXPECT_TRUE(operations.Upload(m_link, kHistoryRestraint, m_selected, 2));
    EXPECT_THAT(m_link.m_calls, IsEmpty());
    EXPECT_EQ(m_link.m_restraint.m_requests.size(), 3u);
    EXPECT_THAT(m_shown, ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(m_states[kHistoryRestraint], 23);
}

TEST_F(VyrHistoryOperationsTest, SaveAndReadGoThroughTheTypesFileDialog)
{
    m_link.m_operation.m_nRecords = 2;
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    ASSERT_TRUE(operations.UploadRecords(m_link, kHistoryOperation, 2));
    // One path for one dialog; a second dialog in this save would be answered as cancelled.
    m_paths = {PathOf("ops.opr")};
    m_source.m_strDocTitle = "T1";
    operations.Save(kHistoryOperation, m_selected, m_source);
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_FALSE(m_asked[0].m_bRead);
    EXPECT_EQ(m_asked[0].m_strTitle, "Save Operation Records As");
    EXPECT_EQ(m_asked[0].m_strFileName, "T1") << "the document's title";
    EXPECT_EQ(m_asked[0].m_strFilter, "Operation Records Files (*.opr)|*.opr|All Files (*.*)|*.*||");
    EXPECT_EQ(m_asked[0].m_strDefExt, "opr");
    // Binary mode keeps the line ends as written, since text mode may translate them on some
    // platforms.
    std::ifstream file(PathOf("ops.opr"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The explicit length of 96 is needed because the title is followed by a zero byte, at which a
    // plain C string would end. It must be changed together with the text.
    const std::string header("VYR Operation Records\0\r\n1000\r\n831R0402-61110\r\nV2.40\r\n3.01x\r\n"
                             "07/14/2003   15:30:00\r\nXFMR-1\r\n\r\n2\r\n",
                             96);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_EQ(m_states[kHistoryOperation], 20) << "a save changes no tab state";

    // Reads into a second, empty set of records, so the count below can come only from the file.
    // The tab states are shared with the first object.
    auto other = std::make_unique<CVyrHistoryRecords>();
    CVyrHistoryOperations reading(*other, m_states, m_prompts);
    // The first path serves the matching read and the second the read as a wrong type; after them
    // the queue is empty.
    m_paths = {PathOf("ops.opr"), PathOf("ops.opr")};
    m_selected = {0, 0, 0, 0, 1, 0};
    reading.Read(0, m_selected);
    EXPECT_EQ(other->CountValid(kHistoryOperation), 2);
    EXPECT_EQ(m_states[kHistoryOperation], 22);
    EXPECT_EQ(reading.LastFileHeader().m_strUnitName, "XFMR-1");
    EXPECT_EQ(m_asked.back().m_strTitle, "Read Operation Records");
    EXPECT_EQ(m_asked.back().m_strFileName, "") << "a read proposes no name";

    // Another type's file: its message, and that type's tab and records as they were.
    m_selected = {0, 1, 0, 0, 0, 0};
    reading.Read(0, m_selected);
    // The list was not cleared before, so this also shows that the upload, the save and the good
    // read displayed nothing.
    EXPECT_THAT(m_shown, ElementsAre("This is not the correct file type!"));
    EXPECT_EQ(m_states[kHistoryDiff], 20);

    // A cancelled dialog does nothing.
    m_shown.clear();
    EXPECT_FALSE(reading.TransferFile(kHistoryDiff, true, m_source));
    EXPECT_THAT(m_shown, IsEmpty());
}

// Uploads two types in one batch, then answers the question first with no and then with yes. The
// no has to leave the changed types pending, or the second prompt would have nothing to save.
TEST_F(VyrHistoryOperationsTest, TheClosePromptSavesEveryChangedTypeNotOnlyTheActiveOne)
{
    m_link.m_diff.m_nRecords = 1;
    m_link.m_operation.m_nRecords = 1;
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    m_selected = {0, 1, 0, 0, 1, 0};
    ASSERT_TRUE(operations.Upload(m_link, 0, m_selected, 2));
    EXPECT_THAT(operations.ChangedTypes(), ElementsAre(kHistoryDiff, kHistoryOperation));

    // Drops the success message of the upload, so that the question stands alone in the list.
    m_shown.clear();
    m_bAnswerYes = false;
    operations.PromptSaveOnClose(true, m_source);
    EXPECT_THAT(m_shown, ElementsAre("Do you want to save the current VYR History Records?"));
    EXPECT_THAT(m_asked, IsEmpty());

    m_bAnswerYes = true;
    // One question leads to one dialog per changed type, in type order, so the paths are queued in
    // that order.
    m_paths = {PathOf("a.dif"), PathOf("b.opr")};
    operations.PromptSaveOnClose(true, m_source);
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[0].m_strTitle, "Save Differential Fault Records As");
    EXPECT_EQ(m_asked[1].m_strTitle, "Save Operation Records As");
    EXPECT_TRUE(std::filesystem::exists(PathOf("a.dif")));
    EXPECT_TRUE(std::filesystem::exists(PathOf("b.opr")));

    m_shown.clear();
    operations.PromptSaveOnClose(false, m_source);
    EXPECT_THAT(m_shown, IsEmpty()) << "nothing changed: no question";
}
TEST(VyrHistoryFileTypesTest, EachTypeNamesItsOwnFileTexts)
{
    struct
    {
        int m_nType;
        const char* m_szTitle;
        const char* m_szExtension;
        const char* m_szSaveTitle;
        const char* m_szReadTitle;
    } const cases[] = {
        {kHistoryDiff, "VYR Differential Fault Records", "dif", "Save Differential Fault Records As",
         "Read Differential Fault Records"},
        {kHistoryThroughFault, "VYR Through Fault Records", "thr", "Save Through Fault Records As",
         "Read Through Fault Records"},
        {kHistoryRestraint, "VYR Harmonic Restraint Records", "har", "Save Harmonic Restraint Records As",
         "Read Harmonic Restraint Records"},
        {kHistoryOperation, "VYR Operation Records", "opr", "Save Operation Records As", "Read Operation Records"},
        {kHistorySummary, "VYR Operation Summary", "ops", "Save Operation Summary As", "Read Operation Summary"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_szTitle);
        const CVyrHistoryFileType& t = *CVyrHistoryFile::Type(c.m_nType);
        EXPECT_EQ(LoadVyrString(t.m_nTitleId), c.m_szTitle);
        EXPECT_EQ(LoadVyrString(t.m_nExtensionId), c.m_szExtension);
        const std::string filter = LoadVyrString(t.m_nFilterId);
        // The extension is matched with its brackets and bars, once in the visible text and once
        // as the pattern, as in (*.dif)|*.dif|. A filter that names one extension and selects
        // another is caught this way.
        EXPECT_NE(filter.find(std::string("(*.") + c.m_szExtension + ")|*." + c.m_szExtension + "|"), std::string::npos)
            << filter;
        EXPECT_EQ(LoadVyrString(t.m_nSaveTitleId), c.m_szSaveTitle);
        EXPECT_EQ(LoadVyrString(t.m_nReadTitleId), c.m_szReadTitle);
    }
    // The types run from 1 to 5, so 0 and 6 are the nearest values outside them and have no file
    // type. Type 0 means a batch elsewhere, not a type of its own.
    EXPECT_EQ(CVyrHistoryFile::Type(0), nullptr);
    EXPECT_EQ(CVyrHistoryFile::Type(6), nullptr);
    EXPECT_EQ(LoadVyrString(CVyrHistoryFile::kOpenFailedId), "Open History file failed!");
    EXPECT_EQ(LoadVyrString(CVyrHistoryFile::kWrongTypeId), "This is not the correct file type!");
    EXPECT_EQ(LoadVyrString(41000), "3.01x");
}
// Fault mended: a record answered in place of another (a late answer taken for the next record, or a part of
// a record taken from the record before it) went into the list, every later one out of step, and the upload was
// reported as successful. Each record counts the records still to come: a count that does not step down by one,
// or parts of one record that count differently, fail the upload with the record's message, and the records
// held stay.
TEST_F(VyrHistoryOperationsTest, ARecordThatDoesNotFollowFailsTheUploadAndKeepsTheRecords)
{
    // A case sets one of the two disturbances and leaves the other at 0, which matches no request.
    struct CCase
    {
        int m_nType;
        int m_nModel; // 3: three windings
        int m_nRepeatAt, m_nPartsDisagreeAt;
        const char* m_szShown;
    };
    // With 5 records the counts should run 5, 4, 3, 2, 1. A repeat at request 3 gives 5, 4, 4,
    // hence 4 after 4 in the first message. For parts that disagree, the differential record 3 has
    // number 3 and validity 4, while fault record 2 has 5 from its third winding and 4 from its
    // main part.
    const CCase cases[] = {
        {kHistoryOperation, 2, 3, 0,
         "Get Operation Record Number 3 Failed !\nAborting Upload.\nThe record counts 4 records to come after a "
         "record that counted 4."},
        {kHistoryDiff, 2, 2, 0,
         "Get Differential Fault Record Number 2 Failed !\nAborting Upload.\nThe record counts 5 records to come "
         "after a record that counted 5."},
        {kHistoryRestraint, 2, 4, 0,
         "Get Harmonic Restraint Record Number 4 Failed !\nAborting Upload.\nThe record counts 3 records to come "
         "after a record that counted 3."},
        {kHistoryThroughFault, 2, 2, 0,
         "Get Through Fault Record Number 2 Failed !\nAborting Upload.\nThe record counts 5 records to come after "
         "a record that counted 5."},
        {kHistoryThroughFault, 3, 0, 2,
         "Get Through Fault Record Number 2 Failed !\nAborting Upload.\nThe parts of the record count 5 and 4 "
         "records to come."},
        {kHistoryDiff, 3, 0, 3,
         "Get Differential Fault Record Number 3 Failed !\nAborting Upload.\nThe parts of the record count 3 and 4 "
         "records to come."},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_szShown);
        CScriptedHistoryLink link;
        for (CScriptedHistoryLink::CList* list : {&link.m_diff, &link.m_fault, &link.m_restraint, &link.m_operation})
            list->m_nRecords = 5, list->m_nRepeatAt = c.m_nRepeatAt, list->m_nPartsDisagreeAt = c.m_nPartsDisagreeAt;
        auto records = std::make_unique<CVyrHistoryRecords>();
        // The value 7 cannot come from a list of 5 records, so finding it later proves that the
        // held record was not overwritten.
        records->m_aDiff[0].m_nValidity = records->m_aFault[0].m_nValidity = 7;
        records->m_aRestraint[0].m_nValidity = records->m_aOperation[0].m_nValidity = 7;
        m_shown.clear();
        CVyrHistoryOperations operations(*records, m_states, m_prompts);
        EXPECT_FALSE(operations.Upload(link, c.m_nType, m_selected, c.m_nModel));
        EXPECT_THAT(m_shown, ElementsAre(c.m_szShown));
        EXPECT_EQ(records->CountValid(c.m_nType), 1) << "the records held before stay";
        // Checked in each case, so a failing upload of another type must leave the fault records
        // alone too.
        EXPECT_EQ(records->m_aFault[0].m_nValidity, 7);
        EXPECT_EQ(m_states[size_t(c.m_nType)], 20);
    }
}
} // namespace
