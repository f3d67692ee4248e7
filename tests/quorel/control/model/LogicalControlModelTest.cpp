/*
 * Checks how choices made in lists of logical outputs and sealed-in alarms become the select and
 * action bytes of one download record, and how logical inputs are named and pictured. Relay type,
 * firmware and the special firmware flag decide which rows, names and lamps exist. In both
 * download tests position p is bit 0x80 >> (p % 8) of byte p / 8. Prepare is called repeatedly on
 * the same record, so it must clear what the previous call left there.
 */
#include "quorel/control/model/LogicalForcing.h"
#include "quorel/control/model/SealedInAlarms.h"
#include "quorel/control/model/UserLogicalOutputs.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/UserLogicalIO.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace
{
// Copies the eight select values into an array, so that a whole download is compared at once and a
// mismatch prints them together. A set bit means the position takes part in the download.
std::array<int, 8> Select(const CEnergizeOutputContacts& c)
{
    std::array<int, 8> bytes{};
    for (int n = 0; n < 8; ++n)
        bytes[static_cast<size_t>(n)] = c.m_alSelect[n];
    return bytes;
}
// Same copy for the action values. A selected position whose action bit is clear is de-energized.
std::array<int, 8> Action(const CEnergizeOutputContacts& c)
{
    std::array<int, 8> bytes{};
    for (int n = 0; n < 8; ++n)
        bytes[static_cast<size_t>(n)] = c.m_alAction[n];
    return bytes;
}

TEST(UserLogicalOutputsTest, ChoicesSelectTheirResetPositionsAndEnergizeSetsTheAction)
{
    std::vector<int> choices(16, CUserLogicalOutputs::kNormal);
    choices[2] = CUserLogicalOutputs::kEnergize;    // ULO3: position 22
    choices[11] = CUserLogicalOutputs::kDeEnergize; // ULO12: position 50
    CEnergizeOutputContacts contacts;
    CUserLogicalOutputs::Prepare(contacts, choices);
    // Position 22 is byte 2 with 0x80 >> 6 = 0x02, and position 50 is byte 6 with 0x80 >> 2 =
    // 0x20. Position 50 is selected but absent from the action bytes, because it is de-energized.
    EXPECT_EQ(Select(contacts), (std::array<int, 8>{0, 0, 0x02, 0, 0, 0, 0x20, 0}));
    EXPECT_EQ(Action(contacts), (std::array<int, 8>{0, 0, 0x02, 0, 0, 0, 0, 0}));

    // The next download starts again from the choices.
    choices.assign(16, CUserLogicalOutputs::kNormal);
    choices[0] = CUserLogicalOutputs::kDeEnergize; // position 20: byte 2, 0x08
    choices[8] = CUserLogicalOutputs::kEnergize;   // ULO9: position 28, byte 3 0x08
    choices[15] = CUserLogicalOutputs::kEnergize;  // ULO16: position 54, byte 6 0x02
    // The record still holds the first download here; byte 6 must lose its old 0x20 and end as
    // 0x02.
    CUserLogicalOutputs::Prepare(contacts, choices);
    EXPECT_EQ(Select(contacts), (std::array<int, 8>{0, 0, 0x08, 0x08, 0, 0, 0x02, 0}));
    EXPECT_EQ(Action(contacts), (std::array<int, 8>{0, 0, 0, 0x08, 0, 0, 0x02, 0}));
}

TEST(UserLogicalOutputsTest, LabelsStatesAndWhatTheRelayOffers)
{
    CUserLogicalIO names;
    names.Initialize();
    // Numbers below 10 are padded to two places, so the labels line up with ULO16.
    EXPECT_EQ(CUserLogicalOutputs::Label(0, names), "ULO 1:  ULO1");
    EXPECT_EQ(CUserLogicalOutputs::Label(8, names), "ULO 9:  ULO9");
    EXPECT_EQ(CUserLogicalOutputs::Label(15, names), "ULO16:  ULO16");

    CPgmLogIO status;
    // The flags of the logical outputs do not follow one another: index 2 is found at 71 and index
    // 15 at 158, so State has to map the index rather than add it to a base.
    status.m_alStatus[CPgmLogIO::kGroup1Flags + 71] = 1;  // ULO3
    status.m_alStatus[CPgmLogIO::kGroup1Flags + 158] = 1; // ULO16
    EXPECT_EQ(CUserLogicalOutputs::State(2, status), 1);
    EXPECT_EQ(CUserLogicalOutputs::State(15, status), 1);
    EXPECT_EQ(CUserLogicalOutputs::State(3, status), 0);
    CUserLogicalOutputs::ClearStates(status);
    EXPECT_EQ(CUserLogicalOutputs::State(2, status), 0);

    // The arguments are relay type, firmware and special firmware. 101.92 is far above 5.2 as a
    // number, yet the special flag keeps index 9 from being offered.
    const CUserLogicalOutputs type1(1, 5.41f, false), type3at51(3, 5.1f, false), type3(3, 5.41f, false),
        special(3, 101.92f, true);
    EXPECT_FALSE(type1.ReadsNames());
    EXPECT_FALSE(type1.OffersUlo10To16());
    EXPECT_TRUE(type1.ShowsUlo10To16Lamps()) << "their lamps show from 5.2 on type 1 too";
    EXPECT_TRUE(type3at51.ReadsNames());
    // Index 9 is ULO10, the first of the outputs that firmware 5.1 has no lamp for; index 8 is
    // still shown.
    EXPECT_FALSE(type3at51.HasLamp(9));
    EXPECT_TRUE(type3at51.HasLamp(8));
    EXPECT_TRUE(type3.IsOffered(15));
    EXPECT_FALSE(special.IsOffered(9));
    EXPECT_FALSE(CUserLogicalOutputs(3, 1.79f, false).ReadsNames());
}

TEST(SealedInAlarmsTest, RowsOutputsAndNamesByRelay)
{
    struct CCase
    {
        int m_nRelayType;
        float m_fFirmware;
        bool m_bSpecial;
        int m_nRows;
    } cases[] = {{2, 5.3f, false, 56},  {2, 5.0f, false, 48},   {4, 4.1f, false, 42}, {2, 4.05f, false, 41},
                 {1, 5.41f, false, 41}, {3, 101.92f, true, 41}, {7, 5.41f, false, 18}};
    for (const CCase& c : cases)
        EXPECT_EQ(CSealedInAlarms(c.m_nRelayType, c.m_fFirmware, c.m_bSpecial).Rows(), c.m_nRows)
            << c.m_nRelayType << " " << c.m_fFirmware;

    const CSealedInAlarms type2(2, 5.3f, false);
    // Rows 0 and 28 are 28 apart, as are outputs 49 and 77, but row 29 jumps to 85, so an output
    // cannot be worked out from its row by adding 49. Row 56 is one past the end and gives -1.
    EXPECT_EQ(type2.OutputOf(0), 49);
    EXPECT_EQ(type2.OutputOf(28), 77);
    EXPECT_EQ(type2.OutputOf(29), 85);
    EXPECT_EQ(type2.OutputOf(41), 111);
    EXPECT_EQ(type2.OutputOf(47), 135);
    EXPECT_EQ(type2.OutputOf(48), 152);
    EXPECT_EQ(type2.OutputOf(55), 164);
    EXPECT_EQ(type2.OutputOf(56), -1);
    CUserLogicalIO names;
    names.Initialize();
    // Renaming the first user output changes row 20, which shows that this row takes its name from
    // the relay's list, while row 0 keeps a fixed text.
    std::snprintf(names.m_aszUloName[0], CUserLogicalIO::kUloNameSize, "%s", "BUSALARM");
    EXPECT_EQ(type2.Name(20, names), "BUSALARM");
    EXPECT_EQ(type2.Name(48, names), "ULO10");
    EXPECT_EQ(type2.Name(0, names), "27-1P* (U<*)") << "output 49";
    EXPECT_TRUE(type2.ReadsUloNames());
    EXPECT_EQ(type2.ReferenceWidth(), 445);

    const CSealedInAlarms type7(7, 5.41f, false);
    EXPECT_EQ(type7.OutputOf(10), 65);
    EXPECT_EQ(type7.OutputOf(17), 104);
    EXPECT_FALSE(type7.ReadsUloNames());
    EXPECT_EQ(type7.ReferenceWidth(), 880);
    EXPECT_FALSE(CSealedInAlarms(1, 5.41f, false).ReadsUloNames());
}

TEST(SealedInAlarmsTest, UnavailableRowsByRelayType)
{
    // Gathers the unavailable rows into a set, so a row too many fails the comparison just as a
    // missing one does.
    const auto rows = [](int nRelayType, int nRows)
    {
        std::set<int> found;
        for (int r = 0; r < nRows; ++r)
            if (CSealedInAlarms::IsRowUnavailable(nRelayType, r))
                found.insert(r);
        return found;
    };
    EXPECT_EQ(rows(2, 56), (std::set<int>{34, 40}));
    EXPECT_EQ(rows(3, 56), (std::set<int>{40}));
    EXPECT_EQ(rows(5, 56), (std::set<int>{34}));
    EXPECT_EQ(rows(1, 41), (std::set<int>{34, 35, 36, 37, 38, 40}));
    EXPECT_EQ(rows(6, 18), (std::set<int>{16}));
    EXPECT_EQ(rows(7, 18), (std::set<int>{}));
}

// Mended: the select bytes are rebuilt from the choices of each download, and unavailable rows are never sent.
TEST(SealedInAlarmsTest, EachDownloadSelectsExactlyTheRowsChosenNow)
{
    const CSealedInAlarms rules(2, 5.3f, false);
    std::vector<std::string> choices(56, CSealedInAlarms::kDeEnergize);
    CEnergizeOutputContacts contacts;
    rules.Prepare(contacts, 2, choices);
    // Rows 34 and 40 are unavailable on type 2 although they were chosen. Row 34 is 0x20 of byte
    // 4, leaving 0xDF, and row 40 is 0x80 of byte 5, leaving 0x7F. The 56 rows fill seven bytes,
    // so the last stays 0.
    EXPECT_EQ(Select(contacts), (std::array<int, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xDF, 0x7F, 0xFF, 0x00}));
    EXPECT_EQ(Action(contacts), (std::array<int, 8>{}));

    choices.assign(56, CSealedInAlarms::kNoChange);
    choices[3] = CSealedInAlarms::kDeEnergize;
    rules.Prepare(contacts, 2, choices);
    EXPECT_EQ(Select(contacts), (std::array<int, 8>{0x10, 0, 0, 0, 0, 0, 0, 0}));
    choices[3] = CSealedInAlarms::kNoChange;
    rules.Prepare(contacts, 2, choices);
    EXPECT_EQ(Select(contacts), (std::array<int, 8>{}));
}

TEST(LogicalForcingTest, CellTextsAndImages)
{
    const CLogicalForcing type2(2), type7(7);
    EXPECT_EQ(type2.Limit(), 32);
    EXPECT_EQ(type7.Limit(), 29);
    EXPECT_EQ(CLogicalForcing::FliText(0), "FLI1");
    EXPECT_EQ(CLogicalForcing::FliText(31), "FLI32");
    EXPECT_EQ(CLogicalForcing::LogicalText(2), "43A (AR)");
    // 255 and 100 both give dashes, so a number without a logical input needs no check by the
    // caller.
    EXPECT_EQ(CLogicalForcing::LogicalText(255), "----");
    EXPECT_EQ(CLogicalForcing::LogicalText(100), "----");
    // Type 2 cuts the name at the bracket and keeps the space before it; type 7 cuts at the first
    // space, which also shortens PH3 TRIP.
    EXPECT_EQ(type2.NameText("43A (AR)"), "43A ");
    EXPECT_EQ(type7.NameText("43A (AR)"), "43A");
    EXPECT_EQ(type2.NameText("PH3 TRIP"), "PH3 TRIP");
    EXPECT_EQ(type7.NameText("PH3 TRIP"), "PH3");

    CPgmLogIO status;
    status.m_alStatus[CPgmLogIO::kGroup2Flags + 2] = 1;
    EXPECT_EQ(CLogicalForcing::StatusOf(2, status), 1);
    EXPECT_EQ(CLogicalForcing::StatusOf(3, status), 0);
    EXPECT_EQ(CLogicalForcing::StatusOf(255, status), 0);
    // Numbers outside the inputs read as 0 instead of reaching into other flags of the record.
    EXPECT_EQ(CLogicalForcing::StatusOf(128, status), 0);
    EXPECT_EQ(CLogicalForcing::StatusImage(false, 0), CLogicalForcing::kImageOff);
    EXPECT_EQ(CLogicalForcing::StatusImage(false, 1), CLogicalForcing::kImageOn);
    EXPECT_EQ(CLogicalForcing::StatusImage(true, 0), CLogicalForcing::kImageForcedOff);
    EXPECT_EQ(CLogicalForcing::StatusImage(true, 1), CLogicalForcing::kImageForcedOn);

    for (char chLetter : {'E', 'D', 'N'})
        EXPECT_EQ(CLogicalForcing::LetterOfChoice(CLogicalForcing::ControlText(chLetter)), chLetter);
    EXPECT_STREQ(CLogicalForcing::ControlText(' '), "Normal");
}
} // namespace
