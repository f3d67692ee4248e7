/*
 * Runs curve transfers in both directions between a curve file's text and a simulated relay, and
 * checks the text, the relay's stored curve, the frames sent and the message for the user. The
 * tests share the fixture's document, simulator and curve store. A callback gives the password by
 * writing it into the document, and a second callback is polled with the progress text and cancels
 * by returning true. Sending checks the whole file first, then asks for the password, and opens
 * the link only after that. The order shows in refused files and cancelled passwords leaving the
 * simulator's log empty.
 */
#include "CurveProfileRelay.h"

#include "quorel/capture/model/CurveTransfer.h"
#include "quorel/common/CurveFile.h"
#include "quorel/records/CurveData.h"
#include "tests/support/FrameText.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using testing::IsEmpty;

// Returns only the lines that a CR LF ends; text after the last one is dropped, so "a\r\nb" gives
// just "a". A line count therefore also proves that the last line is terminated.
std::vector<std::string> CurveLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// GoogleTest builds a new fixture for each test, so the count of password questions starts at 0
// every time.
class CurveTransferTest : public CCurveProfileRelayTest
{
protected:
    // The password the user gives when asked, counting the questions.
    CCurveTransfer::CAskPassword Password()
    {
        // The lambda holds this, so it must not outlive the test. It puts the password into the
        // document, and its true result only says that the user answered, not that the relay will
        // accept it.
        return [this]
        {
            ++m_nAsked;
            doc.m_strPassword = "1234";
            return true;
        };
    }
    static bool NeverCancel(const std::string&) { return false; }

    int m_nAsked = 0;
};

TEST_F(CurveTransferTest, ExportWritesTheCurveFileByteForByte)
{
    m_curves->SetCurve(2, WireCurve(ExampleCurve()));
    CCurveTransfer transfer(doc);
    std::string text;
    std::vector<std::string> progress;
    ASSERT_EQ(transfer.GetCurveFromRelay(2, text,
                                         [&](const std::string& p)
                                         {
                                             progress.push_back(p);
                                             return false;
                                         }),
              CCurveTransfer::kDone);

    // The size catches what the line list cannot show, such as stray bytes after the last line
    // end.
    EXPECT_EQ(text.size(), 1054u);
    const std::vector<std::string> lines = CurveLinesOf(text);
    // The 81 lines are the mark, one line of four values, 56 point lines (seven blocks of eight)
    // and 23 tail lines.
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(lines[0], "7450") << "no NUL after the mark";
    EXPECT_EQ(lines[1], "1;2;3;4");
    // Point n stands at index 2 + n as n;-n;100000 + n, so point 55 is at index 57 and the tail
    // begins at 58.
    EXPECT_EQ(lines[2], "0;0;100000");
    EXPECT_EQ(lines[57], "55;-55;100055");
    EXPECT_EQ(lines[58], "0;1");
    EXPECT_EQ(lines[80], "64;65;66;67;68");
    // One test after the link opens, after each of the seven point blocks and each three-value tail line, then
    // the "Done" text.
    ASSERT_EQ(progress.size(), 1u + 7u + 19u + 1u);
    EXPECT_EQ(progress.back(), "Retrieving the Programmable Curve Data From Unit. 100% Done");
    EXPECT_FALSE(LinkLeftOpen()) << "the link is closed at the end";
}

TEST_F(CurveTransferTest, ACancelKeepsTheLinesWrittenBeforeIt)
{
    m_curves->SetCurve(1, WireCurve(ExampleCurve()));
    CCurveTransfer transfer(doc);
    std::string text;
    int nPolls = 0;
    // The second test comes after the first block of eight points.
    EXPECT_EQ(transfer.GetCurveFromRelay(1, text, [&](const std::string&) { return ++nPolls == 2; }),
              CCurveTransfer::kCancelled);
    // The mark and the four-value line come before the first block's eight points, so a cancel at
    // the second poll leaves ten whole lines.
    EXPECT_EQ(CurveLinesOf(text).size(), 2u + 8u);
    EXPECT_EQ(CCurveTransfer::ResultText(CCurveTransfer::kCancelled, CCurveTransfer::kFromRelay),
              "Retrieving the Programmable Curve Data stopped");
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(CurveTransferTest, ImportSendsTheFileAndTheOlderMarkSendsTheSameFrames)
{
    const std::string file = CurveFile::Text(ExampleCurve(), false);
    CCurveTransfer transfer(doc);
    ASSERT_EQ(transfer.SendCurveToRelay(3, file, Password(), NeverCancel), CCurveTransfer::kDone);
    EXPECT_EQ(m_curves->Curve(3), WireCurve(ExampleCurve()));
    EXPECT_EQ(m_nAsked, 1);
    const std::vector<CHostExchange> sent = HostExchanges(*m_sim);
    // Without this, two transfers that sent nothing would pass the comparison below.
    EXPECT_FALSE(sent.empty());

    m_sim->ClearLog();
    // Emptying the stored curve makes the last check depend on the second transfer, not on what
    // the first one left. Clearing the log does the same for the frames.
    m_curves->SetCurve(3, {});
    // The mark is the first four characters, so substr(4) keeps everything after it and only the
    // mark differs.
    ASSERT_EQ(transfer.SendCurveToRelay(3, "7320" + file.substr(4), Password(), NeverCancel), CCurveTransfer::kDone);
    const std::vector<CHostExchange> again = HostExchanges(*m_sim);
    // Must stop the test on a mismatch, because the loop indexes both lists by the first one's
    // size.
    ASSERT_EQ(again.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i)
    {
        EXPECT_EQ(again[i].m_strCommand, sent[i].m_strCommand) << i;
        EXPECT_EQ(again[i].m_units, sent[i].m_units) << i;
    }
    EXPECT_EQ(m_curves->Curve(3), WireCurve(ExampleCurve()));
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(CurveTransferTest, ATailValueAbove255ReachesTheRelayAsItsLowByte)
{
    CCurveData curve = ExampleCurve();
    // 300 is 256 + 44, so the low byte is 44. Index 68 is the last tail value, the one that ends
    // the exported file's final line.
    curve.m_CurveBytes[68] = 300;
    CCurveTransfer transfer(doc);
    ASSERT_EQ(transfer.SendCurveToRelay(1, CurveFile::Text(curve, false), Password(), NeverCancel),
              CCurveTransfer::kDone);
    EXPECT_EQ(m_curves->Curve(1).m_abTail[68], 44);
}

TEST_F(CurveTransferTest, AFileThatIsNotAWholeCurveFileIsRefusedBeforeAnythingIsAskedOrSent)
{
    const std::string good = CurveFile::Text(ExampleCurve(), false);
    struct CRow
    {
        const char* m_pszName;
        std::string m_strFile;
        CCurveTransfer::EResult m_eResult;
        std::string m_strText;
    };
    const CRow rows[] = {
        {"another mark", "7451" + good.substr(4), CCurveTransfer::kWrongType, " This isn't correct file type:"},
        {"empty", "", CCurveTransfer::kWrongType, " This isn't correct file type:"},
        {"cut after the points", good.substr(0, good.find("\r\n0;1\r\n") + 2), CCurveTransfer::kDamaged,
         "The curve file is incomplete or damaged at line 59: nothing was sent."},
        {"a word among the values", "7450\r\n1;2;x;4" + good.substr(good.find("\r\n0;0;100000")),
         CCurveTransfer::kDamaged, "The curve file is incomplete or damaged at line 2: nothing was sent."},
        {"past 32 bits", "7450\r\n1;2;3;4294967296" + good.substr(good.find("\r\n0;0;100000")),
         CCurveTransfer::kDamaged, "The curve file is incomplete or damaged at line 2: nothing was sent."},
    };
    for (const CRow& row : rows)
    {
        m_sim->ClearLog();
        CCurveTransfer transfer(doc);
        int nLine = 0;
        EXPECT_EQ(transfer.SendCurveToRelay(1, row.m_strFile, Password(), NeverCancel, &nLine), row.m_eResult)
            << row.m_pszName;
        EXPECT_EQ(CCurveTransfer::ResultText(row.m_eResult, CCurveTransfer::kToRelay, nLine), row.m_strText)
            << row.m_pszName;
        EXPECT_THAT(m_sim->Log(), IsEmpty()) << row.m_pszName << ": the link was not even opened";
    }
    // Checked after the loop, so the count covers all the rows together.
    EXPECT_EQ(m_nAsked, 0);
    EXPECT_EQ(m_curves->Curve(1), CCurveDataSets::CCurve{});
}

TEST_F(CurveTransferTest, ACancelledPasswordSendsNothing)
{
    CCurveTransfer transfer(doc);
    // A false result from the callback ends the transfer before the link opens. The message is
    // empty, since the user made that choice and has nothing to be told.
    EXPECT_EQ(transfer.SendCurveToRelay(
                  1, CurveFile::Text(ExampleCurve(), false), [] { return false; }, NeverCancel),
              CCurveTransfer::kNoPassword);
    EXPECT_EQ(CCurveTransfer::ResultText(CCurveTransfer::kNoPassword, CCurveTransfer::kToRelay), "");
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(CurveTransferTest, AWrongPasswordIsASendFailure)
{
    CCurveTransfer transfer(doc);
    const CCurveTransfer::EResult eResult = transfer.SendCurveToRelay(
        1, CurveFile::Text(ExampleCurve(), false),
        [this]
        {
            // Unlike a cancelled question, this one is answered with true, so the transfer goes on
            // to the link and ends as a send failure. The stored curve must stay as it was and the
            // link must still be closed.
            doc.m_strPassword = "9999";
            return true;
        },
        NeverCancel);
    EXPECT_EQ(eResult, CCurveTransfer::kSendFailed);
    EXPECT_EQ(CCurveTransfer::ResultText(eResult, CCurveTransfer::kToRelay), "ERROR in sending Data to a Unit");
    EXPECT_EQ(m_curves->Curve(1), CCurveDataSets::CCurve{});
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(CurveTransferTest, ALinkThatCannotOpenReadsNothing)
{
    doc.m_commPort.m_strPortName = "COM2"; // leads nowhere
    CCurveTransfer transfer(doc);
    // Starts with old content so that the empty result proves the read clears the text even when
    // the link fails.
    std::string text = "old";
    EXPECT_EQ(transfer.GetCurveFromRelay(1, text, NeverCancel), CCurveTransfer::kLinkFailed);
    EXPECT_THAT(text, IsEmpty());
    EXPECT_EQ(CCurveTransfer::ResultText(CCurveTransfer::kLinkFailed, CCurveTransfer::kFromRelay),
              "Go Online Failed !");
}
} // namespace
