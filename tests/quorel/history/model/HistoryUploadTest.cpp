/*
 * Drives CHistoryUpload against a scripted relay and checks what reaches the document, the
 * unreported state and the messages. The fixture owns the document, the counters and the relay,
 * and each upload gets a new CHistoryUpload over them, so what one upload leaves is what the next
 * one finds. The relay answers by counting its calls: a test sets how many records there are and
 * which call fails or repeats, runs an upload, then reads both the document and the relay's log.
 */
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/history/model/HistoryRelay.h"
#include "quorel/history/model/HistoryRows.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

// The upload's messages are partly the program's string table's.
[[maybe_unused]] static const CResourceModule& g_resources = QuorelResources();

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// A relay with a number of records of each kind, newest first; a request number fails when asked to.
class CFakeHistoryRelay : public IHistoryRelay
{
public:
    bool Open() override
    {
        ++m_nOpens;
        return m_bOpens;
    }
    void Close() override { ++m_nCloses; }
    // Logs the request before it can fail, then uses the call count as the record number: with
    // m_nOperations at 3, calls 1 to 3 answer 1, 2 and 3, and call 4 answers 0, the end mark. A
    // return of 0 is a failure; running out of records still returns 1.
    int GetOperRec(COperationRecordLong& r) override
    {
        m_requests.push_back({r.m_nRecordNumber, r.m_bFirstRead});
        if (!Next(m_nOperationCalls, m_nFailOperation))
            return 0;
        const int n = Answered(m_nOperationCalls);
        r.m_nSequence = n <= m_nOperations ? n : 0;
        return 1;
    }
    // Numbers start at 101, which keeps summaries apart from the operation records' 1 and up.
    int GetFaultSumm(CFaultRecordLong& r) override
    {
        if (!Next(m_nSummaryCalls, m_nFailSummary))
            return 0;
        const int n = Answered(m_nSummaryCalls);
        r.m_nSequence = n <= m_nFaults ? 100 + n : 0;
        return 1;
    }
    // Presence and identity are separate here: the sequence is just 1 or 0, and the head values
    // 0x11, 0x12 and so on tell the records apart.
    int GetFaultRec(CFaultRecordLong& r) override
    {
        // Taken from the record as it comes in, since the upload has to fill in the firmware and
        // relay type before the call.
        m_firmware.push_back({r.m_fFirmware, r.m_nRelayType});
        if (!Next(m_nFaultCalls, m_nFailFault))
            return 0;
        // A relay with no record left clears the record number only.
        const int n = Answered(m_nFaultCalls);
        r.m_nSequence = n <= m_nFaults ? 1 : 0;
        if (n <= m_nFaults)
            r.m_values.m_nHeadValue = 0x10 + n;
        return 1;
    }
    int GetCount(CCounter& r) override
    {
        if (!m_bCounts)
            return 0;
        r.m_alCounter[0] = 42;
        return 1;
    }
    // One call returns both counts, so a negative m_nUnreported fails it for the fault and the
    // operation records alike.
    int GetUnrepCount(CUnreportedRecords& r) override
    {
        if (m_nUnreported < 0)
            return 0;
        r.m_nFaultRecords = m_nUnreported;
        r.m_nOperationRecords = m_nUnreportedOperations;
        return 1;
    }
    // The end comes from m_nOperations and not from m_nUnreportedOperations, so a relay can report
    // more records than it gives out. Numbers start at 501.
    int GetUnrepOperRec(COperationRecordLong& r) override
    {
        m_requests.push_back({r.m_nRecordNumber, r.m_bFirstRead});
        if (!Next(m_nUnreportedOperationCalls, m_nFailUnreportedOperation))
            return 0;
        // The relay runs out of records after m_nOperations.
        const int n = Answered(m_nUnreportedOperationCalls);
        r.m_nSequence = n <= m_nOperations ? 500 + n : 0;
        return 1;
    }
    // Gives no end mark, so the reported count has to end the fetch. Head values run 0x21, 0x22
    // and on in the order of the calls.
    int GetFaultUnreportedRec(CFaultRecordLong& r) override
    {
        m_requests.push_back({r.m_nRecordNumber, r.m_bFirstRead});
        if (!Next(m_nUnreportedCalls, m_nFailUnreported))
            return 0;
        r.m_values.m_nHeadValue = 0x20 + Answered(m_nUnreportedCalls);
        return 1;
    }

    bool m_bOpens = true;
    bool m_bCounts = true;
    int m_nOperations = 0, m_nFaults = 0, m_nUnreported = 0;
    // Zero fails no call, since the counts are raised to 1 before they are compared.
    int m_nFailOperation = 0, m_nFailSummary = 0, m_nFailFault = 0, m_nFailUnreported = 0; // call n fails
    int m_nOperationCalls = 0, m_nSummaryCalls = 0, m_nFaultCalls = 0, m_nUnreportedCalls = 0;
    int m_nUnreportedOperations = 0, m_nUnreportedOperationCalls = 0, m_nFailUnreportedOperation = 0;
    int m_nOpens = 0, m_nCloses = 0;
    // Record number and first-read flag, logged by the operation calls and by both unreported
    // calls; the ordinary summary and fault calls are not in it.
    std::vector<std::pair<int32_t, int32_t>> m_requests;
    std::vector<std::pair<float, int32_t>> m_firmware;
    // With 3, the calls answer 1, 2, 2, 4: the third is a duplicate and the fourth its own again.
    // At 0 nothing repeats.
    int m_nRepeat = 0; // the call (from 1) of each kind that answers what the call before it answered

private:
    // The count goes up even when the call fails, so a failure point of 7 means the seventh call
    // of that kind, and the failed attempt is included in the totals.
    static bool Next(int& nCalls, int nFail) { return ++nCalls != nFail; }
    // The record a call answers with: its own, or the one before it again.
    int Answered(int nCall) const { return nCall == m_nRepeat ? nCall - 1 : nCall; }
};

// A test that uploads more than once works on the same document throughout; it assigns a new
// CFakeHistoryRelay to restart the counts, settings and log.
class HistoryUploadTest : public testing::Test
{
protected:
    HistoryUploadTest()
    {
        doc.ResetToDefaults();
        counter.Initialize();
        // This state is not a member of the fixture and outlives it, so without the reset a test
        // could start with the order and count left by another.
        HistoryUnreportedState() = {};
    }
    // The flags stand for operation records, fault summaries, fault records and counters, in that
    // order.
    CHistoryUploadResult Upload(std::array<bool, kUploadKindCount> kinds, bool bOperationsTab = false)
    {
        CHistoryUpload upload(doc, relay, counter);
        return upload.Upload(kinds, bOperationsTab);
    }
    // Counts from index 0 to the first absent record, so anything after a gap is left out. The
    // bound is tested first, which keeps a full array from being read past its end.
    int PresentOperations() const
    {
        int n = 0;
        while (n < CQuorelDoc::kOperationRecords && HistoryRows::IsOperationPresent(doc.m_aOperationRecords[size_t(n)]))
            ++n;
        return n;
    }

    CQuorelDoc doc;
    CCounter counter;
    CFakeHistoryRelay relay;
};

constexpr std::array<bool, kUploadKindCount> kAll = {true, true, true, true};

TEST_F(HistoryUploadTest, EveryKindReadWholeFillsTheDocumentAndReportsSuccessOnce)
{
    relay.m_nOperations = 3;
    relay.m_nFaults = 2;
    const CHistoryUploadResult result = Upload(kAll);
    EXPECT_THAT(result.m_astrMessages, ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(PresentOperations(), 3);
    EXPECT_EQ(HistoryRows::FaultSummaryRows(HistoryRows::FaultSummaries(doc), false).size(), 2u);
    EXPECT_TRUE(HistoryRows::IsFaultRecordPresent(HistoryRows::FaultRecords(doc)[1]));
    EXPECT_FALSE(HistoryRows::IsFaultRecordPresent(HistoryRows::FaultRecords(doc)[2]));
    EXPECT_EQ(counter.m_alCounter[0], 42);
    EXPECT_EQ(doc.m_counter.m_alCounter[0], 0) << "the document's own counters are not the history window's";
    // The four kinds read turn to kDataFromRelay; the first and last entries belong to none of
    // them and keep their default.
    EXPECT_THAT(doc.m_anHistoryState, ElementsAre(kDataDefault, kDataFromRelay, kDataFromRelay, kDataFromRelay,
                                                  kDataFromRelay, kDataDefault));
    // One link serves all four kinds.
    EXPECT_EQ(relay.m_nOpens, 1);
    EXPECT_EQ(relay.m_nCloses, 1);
    // The newest first, then the next ones; the end mark is read once.
    EXPECT_THAT(relay.m_requests, ElementsAre(std::pair{99, 1}, std::pair{99, 0}, std::pair{99, 0}, std::pair{99, 0}));
    // Stops the test here if nothing was logged, as the next line reads the first element.
    ASSERT_FALSE(relay.m_firmware.empty());
    EXPECT_EQ(relay.m_firmware[0], std::pair(doc.m_model.m_fFirmware, doc.m_model.m_nRelayType));
}

// A firmware version and special flag, with the number of relay calls they should lead to.
struct CLimitCase
{
    float m_fFirmware;
    int m_bSpecial;
    int m_nRead;
};

TEST_F(HistoryUploadTest, OperationRecordsUpTo256From52Else128)
{
    // 5.19 lies just under the boundary, and 5.41 with the special flag shows that the flag
    // outweighs the version.
    const CLimitCase cases[] = {{5.2f, 0, 256}, {5.41f, 0, 256}, {5.19f, 0, 128}, {5.41f, 1, 128}};
    for (const CLimitCase& c : cases)
    {
        relay = CFakeHistoryRelay();
        // More than either limit, so no end mark is met and the call count equals the limit
        // itself.
        relay.m_nOperations = 300;
        doc.m_model.m_fFirmware = c.m_fFirmware;
        doc.m_model.m_bSpecialFirmware = c.m_bSpecial;
        EXPECT_TRUE(Upload({true, false, false, false}).Succeeded(kUploadOperationRecords));
        EXPECT_EQ(relay.m_nOperationCalls, c.m_nRead) << c.m_fFirmware << " special " << c.m_bSpecial;
    }
}

TEST_F(HistoryUploadTest, AFailedKindKeepsTheDocumentAndItsStateAndTheOthersStillRun)
{
    relay.m_nOperations = 3;
    relay.m_nFaults = 10;
    Upload(kAll);
    // The first upload set the states to kDataFromRelay; a different value shows which ones the
    // second upload touches.
    doc.m_anHistoryState.fill(kDataFromFile);

    relay = CFakeHistoryRelay();
    relay.m_nOperations = 1;
    relay.m_nFaults = 10;
    relay.m_nFailSummary = 7;
    relay.m_nFailFault = 1;
    relay.m_bCounts = false;
    const CHistoryUploadResult result = Upload(kAll);
    // A failed kind does not end the run: the messages follow the order of the kinds, and no
    // success message is added although the operation records went through.
    EXPECT_THAT(result.m_astrMessages, ElementsAre("Get Fault Summary Record Number 7 Failed !\nAborting Upload.",
                                                   "Get Fault Record Number 1 Failed !\nAborting Upload.",
                                                   "Failed to Upload the Counters Settings!"));
    // One new record replaces the three held, so the older two must not be left behind it.
    EXPECT_EQ(PresentOperations(), 1) << "the kind read whole is taken";
    EXPECT_EQ(HistoryRows::FaultSummaryRows(HistoryRows::FaultSummaries(doc), false).size(), 10u)
        << "the summaries read before the failure do not replace the ones held";
    // Only the fourth entry, the operation records, has changed.
    EXPECT_THAT(doc.m_anHistoryState,
                ElementsAre(kDataFromFile, kDataFromFile, kDataFromFile, kDataFromRelay, kDataFromFile, kDataFromFile));
}

TEST_F(HistoryUploadTest, NoRecordsEmptiesTheListWithoutClaimingSuccess)
{
    relay.m_nFaults = 4;
    Upload({false, true, false, false});
    // This relay has no faults, so the first answer is already the end mark. That is a read that
    // worked and found nothing, so the four summaries held are cleared, where a failure would have
    // kept them.
    relay = CFakeHistoryRelay();
    // Undoes the kDataFromRelay of the first upload, so the last check can show that an empty
    // answer does not set it.
    doc.m_anHistoryState.fill(kDataDefault);
    const CHistoryUploadResult result = Upload({false, true, false, false});
    EXPECT_THAT(result.m_astrMessages, ElementsAre("There are no Fault Summary Records available to upload."));
    EXPECT_TRUE(HistoryRows::FaultSummaryRows(HistoryRows::FaultSummaries(doc), false).empty());
    EXPECT_EQ(doc.m_anHistoryState[kHistoryFaultSummary], kDataDefault);
}

TEST_F(HistoryUploadTest, ALinkThatDoesNotOpenMovesNothing)
{
    relay.m_bOpens = false;
    const CHistoryUploadResult result = Upload(kAll);
    EXPECT_FALSE(result.m_bLinkOpened);
    EXPECT_THAT(result.m_astrMessages, ElementsAre("Go Online Failed !"));
    EXPECT_EQ(relay.m_nOperationCalls + relay.m_nSummaryCalls, 0);
    // Close is paired with a successful Open, so a link that did not open is not closed.
    EXPECT_EQ(relay.m_nCloses, 0);
}

TEST_F(HistoryUploadTest, TheOperationRecordsForgetTheUnreportedOrder)
{
    relay.m_nOperations = 2;
    HistoryUnreportedState().m_bOpRecUnreported = 1;
    relay.m_nFailOperation = 1;
    // No kind is picked and no operation record is asked for; the tab flag alone puts the order
    // back. The next upload therefore still meets call 1, the one set to fail.
    Upload({false, false, false, false}, true);
    EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, 0) << "an upload from the tab starts in array order";

    HistoryUnreportedState().m_bOpRecUnreported = 1;
    Upload({true, false, false, false});
    EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, 1) << "a failed upload leaves the records as they were";
    // The call count is not restarted: the next upload begins at call 2, reads record 2 and then
    // the end mark, which is enough for a whole read.
    relay.m_nFailOperation = 0;
    Upload({true, false, false, false});
    EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, 0);
}

class UnreportedFaultsTest : public HistoryUploadTest
{
protected:
    CHistoryUploadResult Unreported()
    {
        CHistoryUpload upload(doc, relay, counter);
        return upload.UploadUnreportedFaultRecords();
    }
    // Reads all the fault slots without stopping at an absent one, so two results can be compared
    // slot by slot. A slot with no record reads 0.
    std::vector<int32_t> Codes() const
    {
        std::vector<int32_t> codes;
        for (int i = 0; i < HistoryRows::kFaultRows; ++i)
            codes.push_back(HistoryRows::RecloseCode(HistoryRows::FaultRecords(doc)[size_t(i)]));
        return codes;
    }
};

TEST_F(UnreportedFaultsTest, ThreeRecordsLandFromTheHighestIndexDown)
{
    relay.m_nUnreported = 3;
    const CHistoryUploadResult result = Unreported();
    EXPECT_THAT(result.m_astrMessages, IsEmpty());
    // The fetch fills index 2, then 1, then 0, so the codes 0x21, 0x22 and 0x23 stand in reverse
    // and index 3 stays 0.
    const std::vector<int32_t> codes = Codes();
    EXPECT_THAT(std::vector<int32_t>(codes.begin(), codes.begin() + 4), ElementsAre(0x23, 0x22, 0x21, 0));
    // Number 0 with the first-read flag clear on each request, where the ordinary operation upload
    // starts with 99 and 1.
    EXPECT_THAT(relay.m_requests, ElementsAre(std::pair{0, 0}, std::pair{0, 0}, std::pair{0, 0}));
    // Unlike an ordinary fault record upload, this one leaves the history state alone.
    EXPECT_EQ(doc.m_anHistoryState[kHistoryFaultRecords], kDataDefault);
}

TEST_F(UnreportedFaultsTest, FortyReportedFetch32)
{
    relay.m_nUnreported = 40;
    Unreported();
    // The count of 40 is cut to 32 before the places are given out: call 1 lands at index 31 with
    // 0x21, and call 32 at index 0 with 0x40.
    EXPECT_EQ(relay.m_nUnreportedCalls, 32);
    EXPECT_EQ(Codes()[31], 0x21);
    EXPECT_EQ(Codes()[0], 0x20 + 32);
}

TEST_F(UnreportedFaultsTest, FailuresEachSayWhatFailedAndLeaveTheRecords)
{
    relay.m_nFaults = 2;
    // Gives the document two fault records to lose, so an unchanged list means something in the
    // checks below.
    Upload({false, false, true, false});
    const std::vector<int32_t> held = Codes();

    struct CCase
    {
        int m_nCount;
        int m_nFail;
        const char* m_pszMessage;
    };
    // A count of -1 fails the count call, while 0 is a valid answer with nothing to fetch. The
    // number in a message is the place in the array counted from 1, and it runs down: with 3
    // reported, call 1 fails as number 3 and call 3 as number 1.
    const CCase cases[] = {
        {-1, 0, "Get Unreported Fault Record Count Failed !\nAborting Upload."},
        {0, 0, "There are no Unreported Fault Records available to upload."},
        {3, 1, "Get Fault Unreported Record Number 3 Failed !\nAborting Upload."},
        {3, 3, "Get Fault Unreported Record Number 1 Failed !\nAborting Upload."},
    };
    for (const CCase& c : cases)
    {
        relay = CFakeHistoryRelay();
        relay.m_nUnreported = c.m_nCount;
        relay.m_nFailUnreported = c.m_nFail;
        EXPECT_THAT(Unreported().m_astrMessages, ElementsAre(c.m_pszMessage));
        EXPECT_EQ(Codes(), held) << c.m_pszMessage;
        // The link is closed once on each of these ways out, also when no record was asked for.
        EXPECT_EQ(relay.m_nCloses, 1);
    }
}

class UnreportedOperationsTest : public HistoryUploadTest
{
protected:
    CHistoryUploadResult Unreported()
    {
        CHistoryUpload upload(doc, relay, counter);
        return upload.UploadUnreportedOperationRecords();
    }
};

TEST_F(UnreportedOperationsTest, TheRelaysCountIsFetchedFromIndexZeroAndBoundedBy256)
{
    struct CCase
    {
        int m_nReported;
        int m_nHeld; // records the relay has
        int m_nFetched;
        int m_nCount; // the program's unreported count
    };
    // 300 is cut to 256 for both the fetch and the count. With 5 reported and 2 held, call 3 meets
    // the end mark: 3 calls, 2 records present, and the count stays at the 5 reported.
    const CCase cases[] = {{3, 3, 3, 3}, {300, 300, 256, 256}, {5, 2, 3, 5}};
    for (const CCase& c : cases)
    {
        relay = CFakeHistoryRelay();
        relay.m_nUnreportedOperations = c.m_nReported;
        relay.m_nOperations = c.m_nHeld;
        const CHistoryUploadResult result = Unreported();
        EXPECT_THAT(result.m_astrMessages, IsEmpty()) << c.m_nReported;
        EXPECT_TRUE(result.Succeeded(kUploadOperationRecords));
        EXPECT_EQ(relay.m_nUnreportedOperationCalls, c.m_nFetched) << "a record without a code ends them";
        // The last case follows one that filled 256 places, so finding 2 also shows that the old
        // records behind them are gone.
        EXPECT_EQ(PresentOperations(), std::min(c.m_nHeld, 256));
        EXPECT_EQ(HistoryUnreportedState().m_nUnreportedOperations, c.m_nCount);
        EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, 1);
        EXPECT_EQ(relay.m_requests.front(), (std::pair{0, 0}));
        // These fill upward from index 0, the opposite of the unreported fault records;
        // OperationRows turns them round for display.
        EXPECT_EQ(doc.m_aOperationRecords[0].m_nSequence, 501) << "the first fetched at index 0";
    }
    // Only HistoryUnreportedState tells that the list now holds unreported records.
    EXPECT_EQ(doc.m_anHistoryState[kHistoryOperationRecords], kDataDefault);
}

// Fault mended: a failed read of the unreported count was told as "There are no Unreported Operations Records
// available to upload." and made the records the unreported ones, so the list, shown again, was empty under "Unrep
// Rec." though the document held the records it had. A failure is told as one and changes nothing; only a relay
// that counts none empties the list.
TEST_F(UnreportedOperationsTest, FailuresSayWhatFailedAndAnEmptyAnswerEmptiesTheList)
{
    relay.m_nOperations = 4;
    Upload({true, false, false, false});
    struct CCase
    {
        int m_nCount;
        int m_nFail;
        const char* m_pszMessage;
        int m_nLeft;
    };
    // Here the number in the message follows the call, so call 2 fails as number 2. The case that
    // empties the list has to come last, as the two before it expect the four records still there.
    const CCase cases[] = {
        {-1, 0, "Get Unreported Operation Record Count Failed !\nAborting Upload.", 4},
        {3, 2, "Get Unreported Operation Record Number 2 Failed !\nAborting Upload.", 4},
        {0, 0, "There are no Unreported Operations Records available to upload.", 0},
    };
    for (const CCase& c : cases)
    {
        relay = CFakeHistoryRelay();
        relay.m_nOperations = 10;
        // The relay fails its count call on m_nUnreported alone, so a negative count has to be
        // passed on to it.
        relay.m_nUnreported = c.m_nCount < 0 ? -1 : 0;
        relay.m_nUnreportedOperations = c.m_nCount;
        relay.m_nFailUnreportedOperation = c.m_nFail;
        // A clear flag and a count that no case produces, so an untouched state can be recognised.
        HistoryUnreportedState() = {0, 7};
        EXPECT_THAT(Unreported().m_astrMessages, ElementsAre(c.m_pszMessage));
        EXPECT_EQ(PresentOperations(), c.m_nLeft) << c.m_pszMessage;
        // An answer of zero records is a result and is taken: the list is emptied, the flag set
        // and the count becomes 0. After a failure the flag is still 0 and the count still 7.
        const bool bTaken = c.m_nLeft == 0;
        EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, bTaken ? 1 : 0) << c.m_pszMessage;
        EXPECT_EQ(HistoryUnreportedState().m_nUnreportedOperations, bTaken ? 0 : 7) << c.m_pszMessage;
        EXPECT_EQ(relay.m_nCloses, 1);
    }
    relay = CFakeHistoryRelay();
    relay.m_bOpens = false;
    HistoryUnreportedState() = {0, 7};
    EXPECT_THAT(Unreported().m_astrMessages, ElementsAre("Go Online Failed !"));
    EXPECT_EQ(HistoryUnreportedState().m_bOpRecUnreported, 0) << "the records are as they were";
}
// Fault mended: an answer given twice (a late answer taken for the next record) put the same record twice in the
// list, every later one a place out of step, and the upload was reported as successful. The record that repeats
// the one before it fails the upload with its numbered message, and the document keeps the records it held.
TEST_F(HistoryUploadTest, ARecordThatRepeatsTheOneBeforeItFailsTheUploadAndKeepsTheRecords)
{
    const char* const kRepeated = "\nThe relay sent the record before it again in place of this one.";
    // One row for each way of fetching records. Call 3 is the repeat, so four messages name number
    // 3; the unreported faults count down from the 4 reported, 4, 3, 2, and name number 2.
    const struct
    {
        const char* m_pszWhat;
        std::function<CHistoryUploadResult(CHistoryUpload&)> m_upload;
        std::string m_strMessage;
    } rows[] = {
        {"operation records",
         [](CHistoryUpload& u) {
             return u.Upload({true, false, false, false});
         },
         std::string("Get Operation Record Number 3 Failed !\nAborting Upload.") + kRepeated},
        {"fault summaries",
         [](CHistoryUpload& u) {
             return u.Upload({false, true, false, false});
         },
         std::string("Get Fault Summary Record Number 3 Failed !\nAborting Upload.") + kRepeated},
        {"fault records",
         [](CHistoryUpload& u) {
             return u.Upload({false, false, true, false});
         },
         std::string("Get Fault Record Number 3 Failed !\nAborting Upload.") + kRepeated},
        {"unreported operation records", [](CHistoryUpload& u) { return u.UploadUnreportedOperationRecords(); },
         std::string("Get Unreported Operation Record Number 3 Failed !\nAborting Upload.") + kRepeated},
        {"unreported fault records", [](CHistoryUpload& u) { return u.UploadUnreportedFaultRecords(); },
         std::string("Get Fault Unreported Record Number 2 Failed !\nAborting Upload.") + kRepeated},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        // Each row starts from the same two records of each kind, independent of what the row
        // before it did.
        doc.ResetToDefaults();
        relay = CFakeHistoryRelay();
        relay.m_nOperations = 2;
        relay.m_nFaults = 2;
        Upload(kAll);
        // A copy of the whole array, taken before the failing upload, so a change at any index can
        // be found.
        const auto operations = doc.m_aOperationRecords;
        const std::vector<int32_t> summaries = {HistoryRows::FaultSummaries(doc)[0].m_nSequence,
                                                HistoryRows::FaultSummaries(doc)[1].m_nSequence};
        const std::vector<int32_t> faults = {HistoryRows::RecloseCode(HistoryRows::FaultRecords(doc)[0]),
                                             HistoryRows::RecloseCode(HistoryRows::FaultRecords(doc)[1])};
        const auto states = doc.m_anHistoryState;

        relay = CFakeHistoryRelay();
        // Five records, or four reported, reach past call 3, so the repeat ends the upload and not
        // an end mark.
        relay.m_nOperations = 5;
        relay.m_nFaults = 5;
        relay.m_nUnreported = 4;
        relay.m_nUnreportedOperations = 4;
        relay.m_nRepeat = 3;
        CHistoryUpload upload(doc, relay, counter);
        const CHistoryUploadResult result = row.m_upload(upload);
        EXPECT_THAT(result.m_astrMessages, ElementsAre(row.m_strMessage));
        EXPECT_THAT(result.m_aeOutcome, testing::Contains(CHistoryUploadResult::kFailed));
        // The fatal check inside stops at the first index that differs, so a shifted list gives
        // one failure and not one for each record.
        for (size_t i = 0; i < operations.size(); ++i)
            ASSERT_EQ(doc.m_aOperationRecords[i].m_nSequence, operations[i].m_nSequence) << i;
        EXPECT_EQ(HistoryRows::FaultSummaries(doc)[0].m_nSequence, summaries[0]);
        EXPECT_EQ(HistoryRows::FaultSummaries(doc)[1].m_nSequence, summaries[1]);
        EXPECT_EQ(HistoryRows::RecloseCode(HistoryRows::FaultRecords(doc)[0]), faults[0]);
        EXPECT_EQ(HistoryRows::RecloseCode(HistoryRows::FaultRecords(doc)[1]), faults[1]);
        EXPECT_EQ(doc.m_anHistoryState, states);
        EXPECT_EQ(relay.m_nCloses, 1);
    }
}
} // namespace
