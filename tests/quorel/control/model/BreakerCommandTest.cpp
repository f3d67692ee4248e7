/*
 * Holds the rules for sending a breaker command to small tables of inputs and expected answers.
 * Contact readings, taken from a logical status record or built by hand, decide whether a trip or
 * a close needs a question. The command mode and the read flag then pick the words of that
 * question. A last test covers which capture function a relay uses and the text for its failure.
 */
#include "quorel/control/model/BreakerCommand.h"
#include "quorel/control/model/RelayCommandTexts.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/shell/QuorelDoc.h"

#include <gtest/gtest.h>

namespace
{
TEST(BreakerCommand, OnlyTheExpectedContactStateGoesWithoutAQuestion)
{
    struct CRow
    {
        // With false here both commands ask, even for 1 and 0, where a trip on a read status goes
        // unasked.
        bool m_bRead;
        int m_n52A, m_n52B;
        bool m_bTripAsks, m_bCloseAsks;
    };
    const CRow rows[] = {
        {true, 1, 0, false, true}, // closed
        {true, 0, 1, true, false}, // open
        {true, 0, 0, true, true},  // neither contact
        {true, 1, 1, true, true},  // both contacts
        // Not read: the contacts' values mean nothing, whatever they hold.
        {false, 1, 0, true, true},
        {false, 0, 1, true, true},
    };
    for (const CRow& row : rows)
    {
        const CBreakerContacts contacts{row.m_bRead, row.m_n52A, row.m_n52B};
        EXPECT_EQ(MustConfirmBreakerCommand(kBreakerTrip, contacts), row.m_bTripAsks)
            << row.m_bRead << row.m_n52A << row.m_n52B;
        EXPECT_EQ(MustConfirmBreakerCommand(kBreakerClose, contacts), row.m_bCloseAsks)
            << row.m_bRead << row.m_n52A << row.m_n52B;
    }
}

TEST(BreakerCommand, TheContactsAreTheFirstTwoLogicalInputs)
{
    CPgmLogIO status;
    // The two flags get different values so that a swap of 52A and 52B would be caught.
    status.m_alStatus[CPgmLogIO::kGroup2Flags] = 0;
    status.m_alStatus[CPgmLogIO::kGroup2Flags + 1] = 1;
    const CBreakerContacts contacts = CBreakerContacts::From(status);
    EXPECT_TRUE(contacts.m_bRead);
    EXPECT_EQ(contacts.m_n52A, 0);
    EXPECT_EQ(contacts.m_n52B, 1);
}

// A status that could not be read is never shown as an open breaker.
TEST(BreakerCommand, TheConfirmationNamesTheStateOnlyWhenItWasRead)
{
    struct CRow
    {
        int m_bTripMode;
        bool m_bRead;
        const char *m_pszState, *m_pszPrompt, *m_pszCaption;
    };
    // Rows one and four share mode 1 and differ in the read flag: state and caption change while
    // the prompt still names Trip. Mode 2 gets the same texts as 0, so trip means the value 1, not
    // just a nonzero one.
    const CRow rows[] = {
        {1, true, "Breaker is Open!", "Click OK to continue to issue the Trip Command.", "Breaker Open!"},
        {0, true, "Breaker State is Unknown!", "Click OK to continue to issue the Close Command.",
         "Breaker State Unknown!"},
        {2, true, "Breaker State is Unknown!", "Click OK to continue to issue the Close Command.",
         "Breaker State Unknown!"},
        {1, false, "Breaker Status Not Read!", "Click OK to continue to issue the Trip Command.",
         "Breaker State Unknown!"},
        {0, false, "Breaker Status Not Read!", "Click OK to continue to issue the Close Command.",
         "Breaker State Unknown!"},
    };
    for (const CRow& row : rows)
    {
        const CBreakerConfirmTexts texts = CBreakerConfirmTexts::For(row.m_bTripMode, row.m_bRead);
        EXPECT_EQ(texts.m_strState, row.m_pszState) << row.m_bTripMode << row.m_bRead;
        EXPECT_EQ(texts.m_strPrompt, row.m_pszPrompt) << row.m_bTripMode << row.m_bRead;
        EXPECT_EQ(texts.m_strCaption, row.m_pszCaption) << row.m_bTripMode << row.m_bRead;
    }
}

TEST(RelayCommandTexts, CaptureGoesToTheFaultRecorderFrom52OnTypesAboveOneWithoutSpecialFirmware)
{
    struct CRow
    {
        int m_nRelayType;
        float m_fFirmware;
        int m_bSpecial;
        bool m_bFaultRecorder;
    };
    // 5.2f lies slightly below the double 5.2, so the first row passes only while the limit is
    // compared as a float; 5.19f fails on the same type.
    const CRow rows[] = {
        {3, 5.2f, 0, true}, {3, 5.19f, 0, false}, {1, 5.4f, 0, false}, {2, 5.4f, 1, false}, {8, 6.0f, 0, true},
    };
    CQuorelDoc doc;
    for (const CRow& row : rows)
    {
        // The rows share one document, so all three fields are set again before the check.
        doc.m_model.m_nRelayType = row.m_nRelayType;
        doc.m_model.m_fFirmware = row.m_fFirmware;
        doc.m_model.m_bSpecialFirmware = row.m_bSpecial;
        EXPECT_EQ(CRelayCommandTexts::CaptureUsesFaultRecorder(doc), row.m_bFaultRecorder)
            << row.m_nRelayType << " " << row.m_fFirmware << " " << row.m_bSpecial;
    }
    EXPECT_EQ(CRelayCommandTexts::CaptureResult(true, false, false), "WcapDFRStartStop(STOP) Failed !");
    EXPECT_EQ(CRelayCommandTexts::CaptureResult(false, true, false), "WcapStartStop(START) Failed !");
}
} // namespace
