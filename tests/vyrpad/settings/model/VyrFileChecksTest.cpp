/*
 * Feeds pairs of catalog strings, the relay's and the file's, to the read and write checks and
 * compares the answers. The read cases go through Read, which collects the questions the check
 * asks by callback, its result and the groups still permitted. The write cases call
 * CheckVyrFileForWrite directly and look at the outcome and text returned for one page. Apart from
 * the invalid name and the equal pairs, two catalogs differ in one character, counted from zero,
 * so an expected message traces back to one position.
 */
#include "vyrpad/settings/model/VyrFileChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// Ends the questions that can be answered; the stopping messages come without it. It begins with
// two blanks, so the frequency texts, which end in a blank of their own, are expected with three
// blanks before "Click".
constexpr const char* kSuffix = "  Click OK to continue or Cancel to terminate file read.";

CVyrReadGroups Concerned(std::initializer_list<EVyrReadGroup> groups)
{
    CVyrReadGroups set;
    for (EVyrReadGroup group : groups)
        set.set(group);
    return set;
}

// One read check with every question answered alike; the questions asked are kept.
struct CRead
{
    // -1 is neither of the results expected below, 0 for nothing read and 1 for a read that goes
    // on, so a result that was not stored cannot pass.
    int m_nResult = -1;
    CVyrReadGroups m_permitted;
    std::vector<std::string> m_asked;
    // Runs parallel to m_asked: entry i tells whether question i ends the read whatever the
    // answer.
    std::vector<bool> m_stops;
};
// The callback notes a question before answering it with bAnswerOk, so a cancelled question is in
// m_asked too. The check fills m_permitted through its reference, and the tests look at it once
// the call is over.
CRead Read(const std::string& relay, const std::string& file, const CVyrReadGroups& concerned, bool bAnswerOk = true)
{
    CRead read;
    read.m_nResult = CheckVyrFileForRead(relay, file, concerned, read.m_permitted,
                                         [&](const CVyrReadQuestion& question)
                                         {
                                             read.m_asked.push_back(question.m_strText);
                                             read.m_stops.push_back(question.m_bStops);
                                             return bAnswerOk;
                                         });
    return read;
}

TEST(VyrFileChecks, AReadOfTheRelaysOwnCatalogAsksNothingAndPermitsEverything)
{
    const CRead read = Read("831R0402-61110", "831R0402-61110", Concerned({kReadCounters}));
    EXPECT_EQ(read.m_nResult, 1);
    EXPECT_THAT(read.m_asked, IsEmpty());
    // Equal catalogs permit the whole set, not just the one group that was concerned.
    EXPECT_TRUE(read.m_permitted.all());
}

TEST(VyrFileChecks, ACurveDifferenceAsksOnlyWhenOneOfItsGroupsIsConcernedAndKeepsThemOut)
{
    // Position 11 differs.
    const std::string relay = "831R0402-61110";
    const std::string file = "831R0402-61010";
    const CRead counters = Read(relay, file, Concerned({kReadCounters}));
    EXPECT_EQ(counters.m_nResult, 1);
    EXPECT_THAT(counters.m_asked, ElementsAre(std::string("Curve option mismatch.  Primary, Alternate1, Alternate2, "
                                                          "Configuration, Counters will not be read.") +
                                              kSuffix));
    EXPECT_FALSE(counters.m_permitted.test(kReadCounters));
    // kReadPrimary was not concerned but loses its permission too, because the difference takes
    // out its whole list of groups. Alarm thresholds are not on that list and stay.
    EXPECT_FALSE(counters.m_permitted.test(kReadPrimary));
    EXPECT_TRUE(counters.m_permitted.test(kReadAlarmThresholds));

    // The concerned set decides whether the question is asked, not what is kept out: the same
    // difference passes silently here and still clears the counters.
    const CRead alarms = Read(relay, file, Concerned({kReadAlarmThresholds}));
    EXPECT_EQ(alarms.m_nResult, 1);
    EXPECT_THAT(alarms.m_asked, IsEmpty());
    EXPECT_TRUE(alarms.m_permitted.test(kReadAlarmThresholds));
    EXPECT_FALSE(alarms.m_permitted.test(kReadCounters)) << "cleared without asking";

    EXPECT_EQ(Read(relay, file, Concerned({kReadCounters}), false).m_nResult, 0) << "Cancel reads nothing";
}

// A row must raise exactly one question. Read answers OK throughout, so a result of 0 in a
// stopping row comes from the question itself, while the other rows go on with 1. The rows with an
// empty concerned set show that these questions do not wait for a group to be concerned.
TEST(VyrFileChecks, DifferencesThatStopOrAlwaysAskFollowTheirTable)
{
    struct CRow
    {
        const char* m_szRelay;
        const char* m_szFile;
        CVyrReadGroups m_concerned;
        // The text without kSuffix, which the loop adds for the rows that do not stop.
        const char* m_szMessage;
        bool m_bStops;
    };
    // Character 0 gives the model, 3 the winding count (T and Q for three, R and V for two), 4 the
    // tap range and 9 the frequency. With relay 831R0402-61110 and file 831R0402-51110, character
    // 9 is 6 against 5, hence "60 Hz" for the relay and "50 Hz" for the file.
    const CRow rows[] = {
        {"731R0402-61110", "831R0402-61110", Concerned({kReadAlarmThresholds}),
         "File is \"VYR6100X\" and relay is \"VYR6100\".  Nothing will be read.", true},
        {"831R0402-61110",
         "731R0402-61110",
         {},
         "File is \"VYR6100\" and relay is \"VYR6100X\".  Nothing will be read.",
         true},
        {"831R0402-61110", "FOO", {}, "File is a not a valid VYR configuration settings.  Nothing will be read.", true},
        {"831T0402-61110", "831R0402-61110", Concerned({kReadCounters}),
         "File is \"Two Winding\" configuraton and relay is \"Three Winding\" configuration. Nothing will be read.",
         true},
        {"831T0402-61110",
         "831V0402-61110",
         {},
         "File is \"Two Winding\" configuraton and relay is \"Three Winding\" configuration. Nothing will be read.",
         true},
        {"831R0402-61110",
         "831Q0402-61110",
         {},
         "File is \"Three Winding\" configuration and relay is \"Two Winding\" configuration. Nothing will be read.",
         true},
        {"831R0402-61110",
         "831R1402-61110",
         {},
         "Tap range mismatch.  The pickup settings will be altered and must be reviewed if you continue.",
         false},
        {"831R0402-61110", "831R0402-51110", Concerned({kReadCommunications}),
         "File is \"50 Hz\" and relay is \"60 Hz\". ", false},
        {"831R0402-51110", "831R0402-61110", {}, "File is \"60 Hz\" and relay is \"50 Hz\". ", false},
    };
    for (const CRow& row : rows)
    {
        const CRead read = Read(row.m_szRelay, row.m_szFile, row.m_concerned);
        // An assertion and not an expectation, because the lines below index the first question
        // and would read past an empty vector.
        ASSERT_EQ(read.m_asked.size(), 1u) << row.m_szFile;
        EXPECT_EQ(read.m_asked[0], std::string(row.m_szMessage) + (row.m_bStops ? "" : kSuffix));
        EXPECT_EQ(read.m_stops[0], row.m_bStops);
        EXPECT_EQ(read.m_nResult, row.m_bStops ? 0 : 1) << row.m_szFile;
    }
    EXPECT_EQ(Read("831R0402-61110", "831R0402-51110", Concerned({kReadCommunications}), false).m_nResult, 0)
        << "Cancel at the frequency question stops the read";
}

TEST(VyrFileChecks, ExpandedDigitalIoAsksForTheProgrammableIoAndKeepsItOut)
{
    // Character 6 is 0 on the relay and 1 in the file. Both groups are concerned but one loses its
    // permission, so the read goes on with part of what was wanted.
    const CRead read = Read("731V0402-61110", "731V0412-61110", Concerned({kReadProgrammableIO, kReadCounters}));
    EXPECT_THAT(read.m_asked, ElementsAre(std::string("File is \"Expanded Digital IO\" and relay is \"Standard "
                                                      "Digital IO\".  Programmable I/O will not be read.") +
                                          kSuffix));
    EXPECT_EQ(read.m_nResult, 1);
    EXPECT_FALSE(read.m_permitted.test(kReadProgrammableIO));
    EXPECT_TRUE(read.m_permitted.test(kReadCounters));
}

TEST(VyrFileChecks, VoltageInputsKeepOnlyTheConfigurationOut)
{
    // The question is about Configuration, yet concerning kReadFli alone brings it up: the groups
    // that trigger a question need not be the ones it keeps out.
    const CRead read = Read("831R0402-61110", "831V0402-61110", Concerned({kReadFli}));
    EXPECT_THAT(read.m_asked, ElementsAre(std::string("File is \"Voltage\" and relay is \"Standard\".  Configuration "
                                                      "will not be read.") +
                                          kSuffix));
    EXPECT_FALSE(read.m_permitted.test(kReadConfiguration));
    EXPECT_TRUE(read.m_permitted.test(kReadFli));
}

// A write is judged for one page, and the verdict is returned instead of being asked for through a
// callback. The same pair of catalogs can therefore be refused for one page and written for
// another.
TEST(VyrFileChecks, AWriteIntoAnotherCatalogIsRefusedForThePagesTheDifferenceConcerns)
{
    const std::string relay = "831R0402-61110";
    // Position 11, the curve option.
    EXPECT_EQ(CheckVyrFileForWrite(relay, "831R0402-61010", false, kTabAlternate1).m_strText,
              "Curve option mismatch.  Primary, Alternate1, Alternate2, Configuration, Counters will not be written.");
    // Position 12, the RKV option.
    const CVyrWriteCheck rkv = CheckVyrFileForWrite(relay, "831R0402-61120", false, kTabConfiguration);
    EXPECT_EQ(rkv.m_eOutcome, CVyrWriteCheck::kRefuse);
    EXPECT_EQ(rkv.m_strText, "File has \"RKV\" option and relay does not.  Primary, Alternate1, Alternate2, "
                             "Configuration will not be written.");
    // Counters are not on the RKV list, so the pair of catalogs that refused Configuration lets
    // this page be written.
    EXPECT_EQ(CheckVyrFileForWrite(relay, "831R0402-61120", false, kTabCounters).m_eOutcome, CVyrWriteCheck::kWrite);
    EXPECT_EQ(CheckVyrFileForWrite(relay, "731R0402-61110", false, kTabCounters).m_strText,
              "File is \"VYR6100\" and relay is \"VYR6100X\".  Nothing will be written.");
    EXPECT_EQ(CheckVyrFileForWrite(relay, "831T0402-61110", false, kTabCounters).m_strText,
              "File is \"Three Winding\" configuration and relay is \"Two Winding\" configuration. Nothing will be "
              "written.");
    // A write treats the voltage difference more strictly than a read does: the FLI page is
    // refused here, while a read keeps out Configuration alone and permits kReadFli.
    EXPECT_EQ(CheckVyrFileForWrite(relay, "831V0402-61110", false, kTabFli).m_strText,
              "File is \"Voltage\" and relay is \"Standard\".  Configuration, Programmable I/O, Forced Logical Index "
              "& User Menus will not be written.");
    EXPECT_EQ(CheckVyrFileForWrite(relay, "831V0402-61110", false, kTabCounters).m_eOutcome, CVyrWriteCheck::kWrite);

    // For kTabSelection the curve difference that refuses the Alternate1 page becomes a question
    // about replacing the file. Its text names the file's catalog first and the relay's second,
    // the reverse of the argument order.
    const CVyrWriteCheck whole = CheckVyrFileForWrite(relay, "831R0402-61010", false, kTabSelection);
    EXPECT_EQ(whole.m_eOutcome, CVyrWriteCheck::kAskReplace);
    EXPECT_EQ(whole.m_strText, "File Catalog #        831R0402-61010\nRelay Catalog #    831R0402-61110\n\nDifferent "
                               "Catalog number/Feature set, overwriting will lose all previously saved data.\nFile "
                               "will not be useable by original unit.     Do you want to replace it?");
    EXPECT_EQ(CheckVyrFileForWrite(relay, relay, true, kTabCounters).m_eOutcome, CVyrWriteCheck::kWrite);
}
} // namespace
