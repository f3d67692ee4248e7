#include "vyrpad/connect/model/VyrPasswordEntry.h"
#include "vyrpad/control/model/VyrClockEntry.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/model/Vyr6100CatalogBuilder.h"
#include "vyrpad/start/model/Vyr6100XCatalogBuilder.h"
#include "vyrpad/start/model/VyrCatalogPositions.h"
#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

#include "quorel/records/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;
// The relay clock's entries against the computer's pictures, with the plug-in's own codes. The fields of the
// record are hour, minute, second, day, month and two-digit year.
TEST(VyrClockEntry, EntriesGiveTheirCodesAndTheFieldsRead)
{
    using E = CVyrClockEntry;
    struct Case
    {
        const char* m_pszPicture;
        const char* m_pszText;
        int m_nCode;
        std::vector<int32_t> m_fields; // after the check, from {9, 9, 9, 9, 9, 99}
    };
    const Case dates[] = {
        {"dd-MMM-yyyy", "29-Feb-2004", E::kEntryOk, {9, 9, 9, 29, 2, 4}},
        {"dd-MMM-yyyy", "29-Feb-2003", E::kEntryNotLeapYear, {9, 9, 9, 29, 2, 3}},
        {"dd-MMM-yyyy", "30-Feb-2004", E::kEntryFebruaryDay, {9, 9, 9, 30, 2, 4}},
        {"dd-MMM-yyyy", "31-Apr-2004", E::kEntryThirtyDayMonth, {9, 9, 9, 31, 4, 4}},
        {"dd-MMM-yyyy", "15-feb-2004", E::kEntryMonthName, {9, 9, 9, 15, 9, 99}},
        {"dd-MMM-yyyy", "15-Feb-1979", E::kEntryYearRange, {9, 9, 9, 15, 2, 99}},
        {"dd-MMM-yyyy", "15-Feb-2080", E::kEntryYearRange, {9, 9, 9, 15, 2, 99}},
        {"dd-MMM-yyyy", "32-Feb-2004", E::kEntryDayRange, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yyyy", "1979", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yyyy", "", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        // Longer than any date a picture gives (the edit admits 30 characters).
        {"dd-MMM-yyyy", "15-Feb-2004         x", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yy", "15-Feb-79", E::kEntryOk, {9, 9, 9, 15, 2, 79}},
        {"M/d/yy", "13/1/04", E::kEntryMonthRange, {9, 9, 9, 9, 9, 99}},
    };
    const Case times[] = {
        // A 12-hour text: 12 AM is midnight, 12 PM stays noon.
        {"h:mm:ss AP", "12:30:00 PM", E::kEntryOk, {12, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "12:30:00 AM", E::kEntryOk, {0, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "01:30:00 PM", E::kEntryOk, {13, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "13:30:00 PM", E::kEntryHourOf12, {9, 9, 9, 9, 9, 99}},
        {"h:mm:ss AP", "01:30:00", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "01:30:00 PM", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "00:00:00", E::kEntryOk, {0, 0, 0, 9, 9, 99}},
        {"HH:mm:ss", "24:00:00", E::kEntryHourOf24, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "23:60:00", E::kEntryMinuteOrSecond, {23, 9, 9, 9, 9, 99}},
    };
    auto check = [](const Case& c, bool bDate)
    {
        SCOPED_TRACE(std::string(c.m_pszPicture) + " " + c.m_pszText);
        CClockPictures pictures;
        if (bDate)
        {
            pictures.m_strDate = c.m_pszPicture;
            pictures.m_chDateSeparator = CClockPictures::SeparatorOf(c.m_pszPicture);
        }
        else
        {
            pictures.m_strTime = c.m_pszPicture;
            pictures.m_chTimeSeparator = CClockPictures::SeparatorOf(c.m_pszPicture);
        }
        const CVyrClockEntry entry(pictures);
        CDateTime record;
        const int32_t start[6] = {9, 9, 9, 9, 9, 99};
        std::copy(start, start + 6, record.m_alDateTime);
        const CVyrClockEntry::CEntryResult result =
            bDate ? entry.CheckDate(c.m_pszText, record) : entry.CheckTime(c.m_pszText, record);
        EXPECT_EQ(result.m_nCode, c.m_nCode);
        EXPECT_EQ(std::vector<int32_t>(record.m_alDateTime, record.m_alDateTime + 6), c.m_fields);
    };
    for (const Case& c : dates)
        check(c, true);
    for (const Case& c : times)
        check(c, false);
}

TEST(VyrClockEntry, EveryCodeHasItsOwnMessageOfThePluginsTable)
{
    std::vector<unsigned> ids;
    for (int nCode = CVyrClockEntry::kEntryFormat; nCode >= CVyrClockEntry::kEntryHourOf12; --nCode)
        ids.push_back(CVyrClockEntry::MessageId(nCode));
    EXPECT_THAT(ids,
                ElementsAre(45417u, 45421u, 45422u, 45426u, 45428u, 45420u, 45424u, 45425u, 45418u, 45427u, 45429u));
    EXPECT_EQ(CVyrClockEntry::MessageId(CVyrClockEntry::kEntryOk), 0u);
    EXPECT_EQ(CVyrClockEntry::MessageId(-12), 0u);
}

// A field shows the relay's clock and is sent as it reads until "Date" or "Time" makes it follow the computer;
// the user's typing takes it back, the dialog's own writes do not.
TEST(VyrClockEntry, AFieldFollowsTheComputerUntilTheUserTypes)
{
    using E = CVyrClockEntry;
    E entry;
    entry.Opened();
    EXPECT_TRUE(entry.FromEdit(E::kDateField));
    entry.FollowComputer(E::kDateField);
    entry.ProgramWrites(E::kDateField);
    entry.Changed(E::kDateField);
    EXPECT_FALSE(entry.FromEdit(E::kDateField)) << "the dialog wrote the computer's date";
    entry.Changed(E::kDateField);
    EXPECT_TRUE(entry.FromEdit(E::kDateField)) << "the user typed";
    EXPECT_TRUE(entry.FromEdit(E::kTimeField));

    // A write that changed nothing raises no change; its mark must not swallow the user's next one.
    entry.FollowComputer(E::kTimeField);
    entry.ProgramWrites(E::kTimeField);
    entry.ProgramWriteDone(E::kTimeField);
    entry.Changed(E::kTimeField);
    EXPECT_TRUE(entry.FromEdit(E::kTimeField));
}
} // namespace
