/*
 * Checks the rules behind the control dialogs by running them against a fake relay instead of a
 * real one. A download asks a callback for the password, turns the dialog's choices into bits,
 * letters or a word in a record, sends it and gives back the message to show. Loads and refreshes
 * go the other way and turn the relay's flags and masks into states, labels and choices. The fake
 * keeps the names of its calls and the records it was sent, and its result of 0 makes calls fail.
 * Steps within a test share relay and records, so their order matters.
 */
#include "vyrpad/control/model/VyrLogicalForcing.h"
#include "vyrpad/control/model/VyrPhysicalForcing.h"
#include "vyrpad/control/model/VyrPulseOutputs.h"
#include "vyrpad/control/model/VyrSealedInAlarms.h"
#include "vyrpad/control/model/VyrUserLogicalOutputs.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrPgmLogIO.h"

#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/FakeVyrRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The rules of the forcing, pulse, sealed-in alarm and user logical output dialogs, on a fake relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Turns a text ID into "#45327" or the like, so that a test sees which ID a rule looked up.
// Messages expected below as whole sentences did not come through this function.
std::string ControlDialogsText(unsigned nID)
{
    return "#" + std::to_string(nID);
}

// The password step answering "AB12", or cancelled.
CVyrControlCommands::CPasswordStep ControlDialogsPassword(bool bGiven, int* pAsked = nullptr)
{
    // The password is written even when the answer is false, so a rule that went by the text
    // instead of the returned bool would still send. The pointer is captured by value, so the
    // counter behind it must outlive the callback.
    return [bGiven, pAsked](std::string& strPassword)
    {
        if (pAsked)
            ++*pAsked;
        strPassword = "AB12";
        return bGiven;
    };
}

// Takes the array by reference to keep its length of 8 in the type; std::begin and std::end do not
// work on a plain pointer.
std::vector<int> ControlDialogsMapBytes(const int32_t (&map)[8])
{
    return std::vector<int>(std::begin(map), std::end(map));
}

TEST(VyrSealedInAlarmsRules, TheSelectMapHoldsTheRowsChosenNowAndTheSetMapStaysClear)
{
    CFakeVyrMonitorRelay relay;
    const CVyrSealedInAlarms rules(2);
    CVyrEnergizeOutputContacts command;
    // One entry for each of the 29 rows of a two-winding relay; the index of an entry decides its
    // bit in the maps.
    std::vector<std::string> choices(29, CVyrSealedInAlarms::kNoChange);
    choices[7] = CVyrSealedInAlarms::kDeEnergize;
    ASSERT_EQ(rules.Download(relay, command, choices, ControlDialogsPassword(true), &ControlDialogsText), "#45327");
    // Row r sets the mask 0x80 >> (r % 8) in byte r / 8, so the lowest row of a byte has its
    // highest bit. Row 7 gives byte 0 and 0x80 >> 7 = 0x01.
    EXPECT_THAT(ControlDialogsMapBytes(relay.m_sentCommand.m_anSelectMap), ElementsAre(0x01, 0, 0, 0, 0, 0, 0, 0));
    // The select map says which contacts the command touches, the set map which of them to
    // energize. De-energizing therefore marks a contact in the select map alone.
    EXPECT_THAT(ControlDialogsMapBytes(relay.m_sentCommand.m_anSetMap), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(relay.m_sentCommand.m_strPassword, "AB12");
    EXPECT_EQ(relay.m_sentCommand.m_nRelayType, 0) << "the dialogs leave the command's kind 0";

    // Mended: the map is rebuilt from the choices of the moment, so row 7 set back is not de-energized again.
    choices[7] = CVyrSealedInAlarms::kNoChange;
    choices[0] = CVyrSealedInAlarms::kDeEnergize;
    choices[28] = CVyrSealedInAlarms::kDeEnergize;
    ASSERT_TRUE(rules.Download(relay, command, choices, ControlDialogsPassword(true), &ControlDialogsText));
    // Row 0 gives 0x80 in byte 0. Row 28 is 3 * 8 + 4, so it gives 0x80 >> 4 = 0x08 in byte 3.
    EXPECT_THAT(ControlDialogsMapBytes(relay.m_sentCommand.m_anSelectMap), ElementsAre(0x80, 0, 0, 0x08, 0, 0, 0, 0));
}

TEST(VyrSealedInAlarmsRules, FailuresCancelAndOffLineSendNothingOrSaySo)
{
    CFakeVyrMonitorRelay relay;
    const CVyrSealedInAlarms rules(2);
    CVyrEnergizeOutputContacts command;
    const std::vector<std::string> choices(29, CVyrSealedInAlarms::kDeEnergize);
    EXPECT_FALSE(rules.Download(relay, command, choices, ControlDialogsPassword(false), &ControlDialogsText));
    relay.m_bConnected = false;
    int nAsked = 0;
    EXPECT_FALSE(rules.Download(relay, command, choices, ControlDialogsPassword(true, &nAsked), &ControlDialogsText));
    EXPECT_EQ(nAsked, 0) << "off line no password is asked";
    // Covers both attempts above, the cancelled one on line and the one off line. It must come
    // before the next download, which does reach the relay.
    EXPECT_THAT(relay.m_calls, IsEmpty());
    relay.m_bConnected = true;
    relay.m_nResult = 0;
    EXPECT_EQ(rules.Download(relay, command, choices, ControlDialogsPassword(true), &ControlDialogsText),
              "Send of Set/Reset Output Contacts Command Failed!");
}

TEST(VyrSealedInAlarmsRules, RowsNamesAndStatesByWindings)
{
    CUserLogicalIO names;
    names.Initialize();
    std::strcpy(names.m_aszUloName[2], "PUMP");
    const CVyrSealedInAlarms twoWindings(2), threeWindings(5);
    // Rows 0 to 19 are the relay's elements and rows 20 to 28 the nine ULOs. Rows 29 to 38 are
    // there on a three-winding relay only, which makes 29 + 10 = 39.
    EXPECT_EQ(twoWindings.Rows(), 29);
    EXPECT_EQ(threeWindings.Rows(), 39);
    EXPECT_EQ(twoWindings.Name(0, names), "87T*");
    EXPECT_EQ(twoWindings.Name(19, names), "63*");
    EXPECT_EQ(twoWindings.Name(20, names), "ULO1");
    EXPECT_EQ(twoWindings.Name(22, names), "PUMP");
    EXPECT_EQ(twoWindings.Name(29, names), "") << "no three-winding rows on a two-winding relay";
    EXPECT_EQ(threeWindings.Name(29, names), "51P-3*");
    EXPECT_EQ(threeWindings.Name(38, names), "150G*");

    CVyrPgmLogIO status;
    // Row r of the first 29 has its flag at 56 + r: row 22 is 56 + 22 = 76 + 2, which is ULO3. The
    // three-winding rows have their own array, where row 38 lies at 20 + (38 - 29) = 29.
    status.m_anOutputFlag[56 + 5] = 1; // 51P-1*
    status.m_anOutputFlag[76 + 2] = 1; // ULO3
    status.m_anOutputFlag3W[20 + 9] = 1;
    std::vector<int> states;
    for (int r = 0; r < 39; ++r)
        if (CVyrSealedInAlarms::State(r, status))
            states.push_back(r);
    EXPECT_THAT(states, ElementsAre(5, 22, 38));

    // The load reads the states and the ULO names; a failed name read keeps the defaults.
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 5;
    relay.m_logIo = status;
    // An entry under a call's name fails that call alone, so the status read of the same load
    // still succeeds.
    relay.m_results["GetUlOutputNames"] = 0;
    std::vector<int> shown(39, 0);
    CUserLogicalIO loaded;
    loaded.Initialize();
    threeWindings.Load(relay, shown, loaded);
    // The status read has to ask for the three-winding flags as well, or row 38 would have no
    // state to show.
    EXPECT_EQ(relay.m_nLogIoThreeWinding, 1);
    EXPECT_EQ(shown[22], 1);
    EXPECT_EQ(shown[38], 1);
    EXPECT_STREQ(loaded.m_aszUloName[0], "ULO1");
}

TEST(VyrUserLogicalOutputRules, Ulo3EnergizedAndUlo6DeEnergizedFillBytesTwoAndThree)
{
    CFakeVyrMonitorRelay relay;
    const CVyrUserLogicalOutputs rules;
    CVyrEnergizeOutputContacts command;
    std::vector<int> choices(9, 0);
    choices[2] = 1; // "  Energize"
    choices[5] = 2; // "  De-Energize"
    ASSERT_EQ(rules.Download(relay, command, choices, ControlDialogsPassword(true), &ControlDialogsText), "#45327");
    // A ULO has the same bit here as its row in the sealed-in alarm maps. ULO3 is row 22, byte 2
    // with 0x80 >> 6 = 0x02; ULO6 is row 25, byte 3 with 0x80 >> 1 = 0x40.
    EXPECT_THAT(ControlDialogsMapBytes(relay.m_sentCommand.m_anSelectMap), ElementsAre(0, 0, 0x02, 0x40, 0, 0, 0, 0));
    EXPECT_THAT(ControlDialogsMapBytes(relay.m_sentCommand.m_anSetMap), ElementsAre(0, 0, 0x02, 0, 0, 0, 0, 0));

    // Every ULO in its documented bit; "  Normal" adds nothing; a new download starts from empty maps.
    struct CUloBit
    {
        int m_nUlo, m_nByte, m_nBit;
    };
    // Index, byte and mask. Index i lies at position 20 + i, so ULO1 to ULO4 end byte 2, and ULO5
    // at position 24 begins byte 3 with 128.
    const CUloBit bits[] = {{0, 2, 8},  {1, 2, 4},  {2, 2, 2},  {3, 2, 1}, {4, 3, 128},
                            {5, 3, 64}, {6, 3, 32}, {7, 3, 16}, {8, 3, 8}};
    for (const CUloBit& bit : bits)
    {
        std::vector<int> one(9, 0);
        one[static_cast<size_t>(bit.m_nUlo)] = 1;
        // The same command goes through all nine passes without being cleared here, so a bit left
        // over from the pass before would show as an extra value.
        CVyrUserLogicalOutputs::Prepare(command, one);
        std::vector<int> expected(8, 0);
        expected[static_cast<size_t>(bit.m_nByte)] = bit.m_nBit;
        EXPECT_THAT(ControlDialogsMapBytes(command.m_anSelectMap), ElementsAreArray(expected))
            << "ULO" << bit.m_nUlo + 1;
        EXPECT_THAT(ControlDialogsMapBytes(command.m_anSetMap), ElementsAreArray(expected)) << "ULO" << bit.m_nUlo + 1;
    }

    // Forgets the calls of the successful download, so that the list shows only what the cancelled
    // one does.
    relay.m_calls.clear();
    EXPECT_FALSE(rules.Download(relay, command, choices, ControlDialogsPassword(false), &ControlDialogsText));
    EXPECT_THAT(relay.m_calls, IsEmpty()) << "a cancelled password sends nothing";
}

TEST(VyrUserLogicalOutputRules, RefreshTellsWhichReadFailedAndShowsTheStates)
{
    CFakeVyrMonitorRelay relay;
    relay.m_logIo.m_anOutputFlag[76 + 4] = 1; // ULO5
    std::strcpy(relay.m_ulio.m_aszUloName[4], "LAMP");
    CUserLogicalIO names;
    names.Initialize();
    const CVyrUserLogicalOutputs rules;
    CVyrUserLogicalOutputs::CRefresh refresh = rules.Refresh(relay, names);
    EXPECT_THAT(refresh.m_messages, IsEmpty());
    EXPECT_THAT(refresh.m_states, ElementsAre(0, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(CVyrUserLogicalOutputs::Label(4, names), "ULO5:  LAMP");
    // The nine ULO states are among the flags common to both kinds of relay, so this read asks for
    // no three-winding part, unlike the sealed-in alarm load above.
    EXPECT_EQ(relay.m_nLogIoThreeWinding, 0);

    relay.m_nResult = 0;
    // The names are the caller's and go in a second time, so a failed read has to leave them
    // alone. The states come back in a new result each time.
    refresh = rules.Refresh(relay, names);
    EXPECT_THAT(refresh.m_messages,
                ElementsAre("Get User Logical Output Names Failed!", "Get Logical I/O Status Failed!"));
    EXPECT_THAT(refresh.m_states, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0)) << "the states are cleared first";
    EXPECT_EQ(CVyrUserLogicalOutputs::Label(4, names), "ULO5:  LAMP") << "the names already read stay";
}

TEST(VyrPulseOutputRules, TheWordOfTheTicksAndTheOutputsTheModelOffers)
{
    CFakeVyrMonitorRelay relay;
    CVyrPulseOutputs vyr6100X(2);
    vyr6100X.m_bTrip = 1;
    vyr6100X.m_bOut[1] = 1; // OUT2
    CVyrEnergizeOutputContacts record;
    ASSERT_EQ(vyr6100X.Download(relay, record, ControlDialogsPassword(true), &ControlDialogsText), "#45327");
    // Bit 0 is the trip and bit n is OUTn, so the trip with OUT2 gives 1 + 4 = 5.
    EXPECT_EQ(relay.m_sentCommand.m_dwEnergizeBits, 5u);
    EXPECT_EQ(relay.m_sentCommand.m_strPassword, "AB12");

    vyr6100X.SelectAll();
    EXPECT_EQ(vyr6100X.m_bOut[6], 0) << "OUT7 is not offered on the VYR6100X";
    // The trip and OUT1 to OUT6 take bits 0 to 6, which is 0x7F; OUT7 would add 0x80.
    EXPECT_EQ(vyr6100X.EnergizeWord(), 0x7Fu);
    // Ticks OUT7 directly, past SelectAll, to show that EnergizeWord applies the model's limit
    // itself and does not rely on the ticks being right.
    vyr6100X.m_bOut[6] = 1;
    EXPECT_EQ(vyr6100X.EnergizeWord(), 0x7Fu) << "bit 7 is never sent on the VYR6100X";
    CVyrPulseOutputs unknown(-1);
    unknown.SelectAll();
    EXPECT_EQ(unknown.EnergizeWord(), 0x7Fu) << "an unknown model counts as a VYR6100X";
    CVyrPulseOutputs vyr6100(0);
    vyr6100.SelectAll();
    EXPECT_EQ(vyr6100.EnergizeWord(), 0xFFu);
    vyr6100.RemoveAll();
    EXPECT_EQ(vyr6100.EnergizeWord(), 0u);

    relay.m_nResult = 0;
    // The failure message of this dialog is looked up by ID too, where the other dialogs' failures
    // are expected as whole sentences.
    EXPECT_EQ(vyr6100X.Download(relay, record, ControlDialogsPassword(true), &ControlDialogsText), "#45409");
}

TEST(VyrPhysicalForcingRules, RowsAndPointsByModelAndMode)
{
    struct CForcingRows
    {
        int m_bOutputs, m_nRelayType, m_nSent;
        bool m_bRow7Enabled, m_bRow9Enabled, m_bRow8Shown;
    };
    // The field names count rows from 1, while the calls in the loop count from 0, so row 7 is
    // index 6. Type -1 has the same values as type 2: an unknown model is treated as a VYR6100X
    // here as well.
    const CForcingRows rows[] = {
        {1, 2, 6, false, false, false}, // outputs on a VYR6100X: six rows, OUT7 greyed, rows 8 and 9 hidden
        {1, 0, 7, true, false, false},  {0, 2, 8, true, false, true},
        {0, 0, 9, true, true, true},    {0, -1, 8, true, false, true},
    };
    for (const CForcingRows& row : rows)
    {
        const CVyrPhysicalForcing forcing(row.m_bOutputs, row.m_nRelayType);
        EXPECT_EQ(forcing.PointsSent(), row.m_nSent) << row.m_bOutputs << "/" << row.m_nRelayType;
        EXPECT_EQ(forcing.IsRowEnabled(6), row.m_bRow7Enabled) << row.m_bOutputs << "/" << row.m_nRelayType;
        EXPECT_EQ(forcing.IsRowEnabled(8), row.m_bRow9Enabled) << row.m_bOutputs << "/" << row.m_nRelayType;
        EXPECT_EQ(forcing.IsRowShown(7), row.m_bRow8Shown) << row.m_bOutputs << "/" << row.m_nRelayType;
    }
}

TEST(VyrPhysicalForcingRules, LoadShowsTheRelaysNamesAndForcingAndDownloadSendsTheRows)
{
    CFakeVyrMonitorRelay relay;
    std::strcpy(relay.m_outNames.m_aszName[0], "BREAKER");
    // Bit n of both masks belongs to OUTn, so 0x06 is bits 1 and 2, and bit 0 belongs to no row.
    relay.m_dwForcedMask = 0x06;    // OUT1 and OUT2 forced
    relay.m_dwEnergizedMask = 0x02; // OUT1 energized
    const CVyrPhysicalForcing forcing(1, 2);
    CVyrPgmPhysicalIO record;
    forcing.Clear(record);
    const CVyrPhysicalForcing::CLoad load = forcing.Load(relay, record);
    EXPECT_THAT(load.m_messages, IsEmpty());
    EXPECT_EQ(load.m_labels[0], "OUT1:  BREAKER");
    // A forced output gives 1 if its energized bit is set and 2 if not; an output that is not
    // forced gives 0, whatever the other mask says.
    EXPECT_THAT(load.m_choices, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0));

    const std::vector<std::string> texts = {"Energize", " De-Energize", "Normal", "Energize", "Normal",
                                            "Normal",   "Energize",     "",       ""};
    ASSERT_EQ(forcing.Download(relay, record, texts, ControlDialogsPassword(true), &ControlDialogsText), "#45327");
    EXPECT_EQ(relay.m_sentPhysical.m_nKind, CVyrPgmPhysicalIO::kPhysicalOutputs);
    EXPECT_EQ(relay.m_sentPhysical.m_strPassword, "AB12");
    // The first six letters follow the first six texts; the leading space of " De-Energize" does
    // no harm. The seventh text says "Energize", yet its place holds N.
    EXPECT_EQ(std::string(relay.m_sentPhysical.m_achState, 8), "EDNENNNN") << "OUT7's row is not taken on a VYR6100X";

    relay.m_nResult = 0;
    const CVyrPhysicalForcing::CLoad failed = forcing.Load(relay, record);
    EXPECT_THAT(failed.m_messages, ElementsAre("Failed to Get User Defined Output Names!",
                                               "Failed to Get Force Physical Output Settings!"));
    // The fake still holds "BREAKER", but after a failed read the label falls back to the output
    // alone and keeps no name from the earlier load.
    EXPECT_EQ(failed.m_labels[0], "OUT1:");
    EXPECT_EQ(forcing.Download(relay, record, texts, ControlDialogsPassword(true), &ControlDialogsText),
              "Failed to Send Force Physical Output Settings!");
    const CVyrPhysicalForcing inputs(0, 0);
    EXPECT_EQ(inputs.Download(relay, record, texts, ControlDialogsPassword(true), &ControlDialogsText),
              "Failed to Send Force Physical Input Settings!");
}

TEST(VyrLogicalForcingRules, TheFirstLoadTakesEverythingAndLaterLoadsOnlyWhatChanged)
{
    CFakeVyrRecordContext context{5, 3.3f, "831Q0402-61110"};
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 5;
    relay.m_fli.Initialize(context);
    // 255 means that no logical input is assigned, so only the entries set next refer to one.
    std::fill(std::begin(relay.m_fli.m_anIndex), std::end(relay.m_fli.m_anIndex), 255);
    relay.m_fli.m_anIndex[0] = 3;
    relay.m_fli.m_anIndex[1] = 40;  // a three-winding input in relay numbering: program 36
    relay.m_fli.m_anIndex[2] = 255; // unassigned
    std::strcpy(relay.m_fli.m_aszUserName[0], "REMOTE");
    relay.m_logIo.m_anInputFlag[3] = 1;
    // Program number 36 takes its state from the three-winding flags, at index 1.
    relay.m_logIo.m_anInputFlag3W[1] = 1;
    // Bit 0 is FLI1 in these masks, so 0x08 is FLI4. The output masks above differ: there OUT1 is
    // bit 1.
    relay.m_dwFliForced = 0x08;
    relay.m_dwFliEnergized = 0x08; // FLI4 force enabled

    CVyrLogicalForcing forcing(context, 5);
    std::vector<int> changed;
    EXPECT_THAT(forcing.Load(relay, changed), IsEmpty());
    EXPECT_THAT(changed, IsEmpty()) << "the first load draws the whole list";
    EXPECT_EQ(forcing.LogicalInput(1), 36);
    EXPECT_EQ(forcing.LogicalText(2), "----");
    EXPECT_EQ(forcing.NameText(0), "REMOTE");
    EXPECT_EQ(forcing.FliText(10), "FLI11");
    // Images are 0 for off, 1 for on, 2 for forced to "Disable" and 3 for forced to "Enable". FLI4
    // has no input assigned and still shows 3, because forcing is shown regardless of the
    // assignment.
    EXPECT_EQ(forcing.StatusImage(0), 1);
    EXPECT_EQ(forcing.StatusImage(1), 1);
    EXPECT_EQ(forcing.StatusImage(2), 0);
    EXPECT_EQ(forcing.StatusImage(3), 3);
    EXPECT_EQ(forcing.ControlText(3), "Enable");

    relay.m_calls.clear();
    relay.m_logIo.m_anInputFlag[3] = 0;
    // 0x0C keeps bit 3 for FLI4 and adds bit 2 for FLI3. The energized mask still lacks bit 2, so
    // FLI3 comes out as "Disable"; FLI4 is as before and is not reported as changed.
    relay.m_dwFliForced = 0x0C;
    EXPECT_THAT(forcing.Load(relay, changed), IsEmpty());
    EXPECT_THAT(changed, ElementsAre(0, 2)) << "FLI1 went off, FLI3 is forced";
    EXPECT_EQ(forcing.StatusImage(2), 2);
    EXPECT_EQ(forcing.ControlText(2), "Disable");
    EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrLogIoStatus", "GetVyrFliInfo")) << "names and numbers once";

    forcing.Choose(5, "Disable");
    forcing.Choose(2, "Normal");
    ASSERT_EQ(forcing.Download(relay, ControlDialogsPassword(true), &ControlDialogsText), "#45327");
    EXPECT_EQ(relay.m_sentFli.m_achState[5], 'D');
    EXPECT_EQ(relay.m_sentFli.m_achState[2], 'N');
    // FLI4 was never chosen here: its letter comes from the forcing read off the relay. A download
    // sends the untouched rows too, so they must hold what was loaded.
    EXPECT_EQ(relay.m_sentFli.m_achState[3], 'E');
    EXPECT_EQ(relay.m_sentFli.m_strPassword, "AB12");

    relay.m_nResult = 0;
    // Two messages and no more, because the names and numbers were read by the first load and are
    // not asked for again.
    EXPECT_THAT(forcing.Load(relay, changed),
                ElementsAre("Failed to Get Logical I/O Status!", "Failed to Get Force Logical Input Settings!"));
    EXPECT_EQ(forcing.StatusImage(3), 0) << "a failed forcing read shows nothing forced";
    EXPECT_EQ(forcing.Download(relay, ControlDialogsPassword(true), &ControlDialogsText),
              "Failed to Send Force Logical Input Settings!");
}
} // namespace
