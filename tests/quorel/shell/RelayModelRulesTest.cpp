/*
 * Checks the two rule steps that turn a catalog number into a relay model and then into the
 * settings tabs this model lacks. ParseCatalogNumber reads number, firmware and on line flag from
 * the state and writes type and option flags back into it; MarkUnavailablePages reads those and
 * changes the tab states. The tests take each step alone, mostly through tables of rows, and the
 * last one chains them. Parsing has to come first, because marking relies on what it wrote.
 */
#include "quorel/shell/RelayModelRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Lies above 5.99, the lowest rear communication version that the DNP test accepts, so in tests
// using it this version is not what rules DNP out.
constexpr float kRearCommRecent = 6.0f;

// Holds both outputs of one parse: the state, which is changed in place, and the returned result
// with its message.
struct Decoded
{
    CRelayModelState m_state;
    CCatalogParseResult m_result;
};

// Decodes a catalog number into a state that starts as relay type 3 (so that "left as it was" shows).
Decoded Decode(const std::string& strCatalog, float fFirmware = 5.41f, int bOnLine = 1,
               float fRearComm = kRearCommRecent)
{
    Decoded decoded;
    decoded.m_state.m_nRelayType = kKzr6100XSE;
    decoded.m_state.m_strCatalog = strCatalog;
    decoded.m_state.m_fFirmware = fFirmware;
    decoded.m_state.m_bOnLine = bOnLine;
    decoded.m_result = ParseCatalogNumber(decoded.m_state, fRearComm);
    return decoded;
}

// One number with its inputs and everything expected afterwards. m_fFirmware goes in and
// m_fFirmwareAfter comes out; they differ only for the 820R number off line, where 5.41 is
// replaced by 1.01.
struct CatalogRow
{
    const char* m_pszCatalog;
    float m_fFirmware;
    int m_bOnLine;
    int m_nType;
    int m_bIec;
    int m_bUca;
    int m_bOption6;
    int m_bVoltage;
    int m_bSpecial;
    float m_fFirmwareAfter;
    const char* m_pszMessage;
};

TEST(ParseCatalogNumber, DecodesModelAndOptions)
{
    const char* none = "";
    // Positions count from 0. In "830E5412-61110" the 'E' at 3 with the '5' at 4 gives type 4 and
    // the voltage option; a '7' at 4 gives the plain type 3. A '9' at 0 selects the IEC table, a
    // '3' or '8' at 6 sets option 6, and an 'E' at 7 sets UCA. The 830C4 row carries a message but
    // still counts as decoded, with the standard type 2.
    const CatalogRow rows[] = {
        // catalog, fw, on line -> type, IEC, UCA, option 6, voltage, special, fw after, message
        {"737V0411-51110", 1.61f, 1, 1, 0, 0, 0, 0, 0, 1.61f, none},
        {"730H0437-61110", 1.61f, 1, 1, 0, 0, 1, 0, 0, 1.61f, none},
        {"7270411-5111", 1.61f, 1, 1, 0, 0, 0, 0, 0, 1.61f, none}, // short form passes the length rule
        {"830R0412-61110", 5.41f, 1, 2, 0, 0, 0, 0, 0, 5.41f, none},
        {"830R041E-61110", 5.41f, 1, 2, 0, 1, 0, 0, 0, 5.41f, none},
        {"830X0482-61110", 5.41f, 1, 2, 0, 0, 1, 0, 0, 5.41f, none},
        {"920R0412-61110", 5.41f, 1, 2, 1, 0, 0, 0, 0, 5.41f, none}, // 4300X only with style '8'
        {"830E1432-61110", 5.41f, 1, 3, 0, 0, 1, 0, 0, 5.41f, none},
        {"830E7412-61110", 5.41f, 1, 3, 0, 0, 0, 0, 0, 5.41f, none},
        {"830E5412-61110", 5.41f, 1, 4, 0, 0, 0, 1, 0, 5.41f, none},
        {"830C2412-61110", 5.41f, 1, 5, 0, 0, 0, 0, 0, 5.41f, none},
        {"830C4412-61110", 5.41f, 1, 2, 0, 0, 0, 0, 0, 5.41f, kSyncCheckRangeText},
        {"930E0212-61110", 103.03f, 1, 3, 1, 0, 0, 0, 1, 103.03f, none},
        {"930E0012-61110", 101.92f, 1, 3, 1, 0, 0, 0, 1, 101.92f, none},
        {"930E0212-61110", 101.93f, 1, 3, 1, 0, 0, 0, 0, 101.93f, none}, // the bands are open
        {"930E0312-61110", 103.03f, 1, 3, 1, 0, 0, 0, 0, 103.03f, none}, // control voltage not special
        {"830E0212-61110", 103.03f, 1, 3, 0, 0, 0, 0, 0, 103.03f, none}, // ANSI style never special
        {"930R0212-61110", 103.03f, 1, 2, 1, 0, 0, 0, 0, 103.03f, none},
        {"820R0312-51110", 5.41f, 0, 6, 0, 0, 0, 0, 0, 1.01f, none}, // off line: firmware 1.01
        {"820R0312-51110", 2.10f, 1, 6, 0, 0, 0, 0, 0, 2.10f, none},
        {"820E1312-51110", 5.41f, 1, 7, 0, 0, 0, 0, 0, 5.41f, none},
        {"820E9312-51110", 5.41f, 1, 7, 0, 0, 0, 0, 0, 5.41f, none},
        {"820E6312-51110", 5.41f, 1, 8, 0, 0, 0, 1, 0, 5.41f, none},
        {"820X0312-51110", 5.41f, 1, 3, 0, 0, 0, 0, 0, 5.41f, none}, // type left as it was
        {"530R0412-61110", 5.41f, 1, 3, 0, 0, 0, 0, 0, 5.41f, none},
        {"--------------", 5.41f, 1, 3, 0, 0, 0, 0, 0, 5.41f, none}, // the "no catalog" text
    };
    for (const CatalogRow& row : rows)
    {
        // The firmware belongs in the trace because some numbers occur in several rows, such as
        // "930E0212-61110" with 103.03 and 101.93.
        SCOPED_TRACE(std::string(row.m_pszCatalog) + " firmware " + std::to_string(row.m_fFirmware));
        const Decoded d = Decode(row.m_pszCatalog, row.m_fFirmware, row.m_bOnLine);
        EXPECT_EQ(d.m_result.m_eResult, ECatalogParse::Decoded);
        EXPECT_EQ(d.m_state.m_nRelayType, row.m_nType);
        EXPECT_EQ(d.m_state.m_bIecTable, row.m_bIec);
        EXPECT_EQ(d.m_state.m_flags.m_bUcaOption, row.m_bUca);
        EXPECT_EQ(d.m_state.m_flags.m_bCatalogOption6, row.m_bOption6);
        EXPECT_EQ(d.m_state.m_flags.m_bVoltageOption, row.m_bVoltage);
        EXPECT_EQ(d.m_state.m_bSpecialFirmware, row.m_bSpecial);
        EXPECT_EQ(d.m_state.m_fFirmware, row.m_fFirmwareAfter);
        EXPECT_EQ(d.m_result.m_strMessage, row.m_pszMessage);
        // No row has a '1' at position 13, so neither the DNP flag nor the request for the master
        // point list may appear, however new the firmware.
        EXPECT_EQ(d.m_state.m_flags.m_bDnpLevel2, 0);
        EXPECT_FALSE(d.m_result.m_bLoadMasterPointList);
    }
}

TEST(ParseCatalogNumber, FlagsThatAreOnlyEverSet)
{
    // The four flags start at 1 against a number that asks for none of them: a 1 afterwards means
    // the parser left the flag alone, a 0 that it wrote it. A state used for a second number
    // therefore keeps the UCA option of the first.
    CRelayModelState state;
    state.m_strCatalog = "830R0412-61110";
    state.m_flags.m_bUcaOption = 1;
    state.m_flags.m_bVoltageOption = 1;
    state.m_bIecTable = 1;
    state.m_flags.m_bCatalogOption6 = 1;
    ParseCatalogNumber(state, kRearCommRecent);
    EXPECT_EQ(state.m_flags.m_bUcaOption, 1);
    EXPECT_EQ(state.m_flags.m_bVoltageOption, 1); // the standard configuration does not touch it
    EXPECT_EQ(state.m_bIecTable, 0);              // these two follow the number
    EXPECT_EQ(state.m_flags.m_bCatalogOption6, 0);
}

TEST(ParseCatalogNumber, DnpLevel2NeedsFirmwarePortAndProtocol)
{
    struct Row
    {
        float m_fFirmware;
        const char* m_pszCatalog;
        int m_bOnLine;
        float m_fRearComm;
        int m_bDnp;
    };
    // Both version limits include 5.99 itself: 5.98 on either side fails when on line. Beyond that
    // the number needs '2' at position 7 and '1' at position 13; the rows with "0414" and with the
    // final '0' each break just one of these.
    const Row rows[] = {
        {5.99f, "830R0412-61111", 1, 5.99f, 1},
        {5.99f, "830R0412-61111", 0, 0.0f, 1}, // off line the rear comm. version is not asked
        {5.99f, "830R0412-61111", 1, 5.98f, 0},
        {5.98f, "830R0412-61111", 1, 6.00f, 0},
        {5.99f, "830R0412-61110", 1, 6.00f, 0},
        {5.99f, "830R0414-61111", 1, 6.00f, 0},
        {5.99f, "730H0412-51111", 1, 6.00f, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCatalog);
        const Decoded d = Decode(row.m_pszCatalog, row.m_fFirmware, row.m_bOnLine, row.m_fRearComm);
        EXPECT_EQ(d.m_state.m_flags.m_bDnpLevel2, row.m_bDnp);
        // The master point list is requested exactly when the DNP flag is set.
        EXPECT_EQ(d.m_result.m_bLoadMasterPointList, row.m_bDnp == 1);
    }
}

TEST(ParseCatalogNumber, IncompleteNumberStopsAfterTheTableFlags)
{
    // 13 characters, one short of the full form with "-" at position 8. The 'R' would decode to
    // type 2, so the type 3 from Decode still standing shows that the model step was not reached.
    const Decoded withSeparator = Decode("830R0412-6111", 5.99f);
    EXPECT_EQ(withSeparator.m_result.m_eResult, ECatalogParse::Incomplete);
    EXPECT_EQ(withSeparator.m_result.m_strMessage, kCatalogIncompleteText);
    EXPECT_EQ(withSeparator.m_state.m_nRelayType, kKzr6100XSE);

    // Positions 0, 6 and 7 are still taken; the model is not decoded.
    const Decoded iec = Decode("930E0437-6111");
    EXPECT_EQ(iec.m_result.m_eResult, ECatalogParse::Incomplete);
    EXPECT_EQ(iec.m_state.m_bIecTable, 1);
    EXPECT_EQ(iec.m_state.m_flags.m_bCatalogOption6, 1);
    EXPECT_EQ(iec.m_state.m_nRelayType, kKzr6100XSE);
    EXPECT_EQ(iec.m_state.m_flags.m_bVoltageOption, 0);

    // Shorter than position 7: read as no code, never past the text.
    const Decoded tiny = Decode("9");
    // Position 0 exists and still selects the IEC table, while the missing position 7 counts as no
    // UCA code.
    EXPECT_EQ(tiny.m_result.m_eResult, ECatalogParse::Incomplete);
    EXPECT_EQ(tiny.m_state.m_bIecTable, 1);
    EXPECT_EQ(tiny.m_state.m_flags.m_bUcaOption, 0);
}

TEST(ParseCatalogNumber, EmptyAndMalformedNumbersChangeNothing)
{
    // The literals are split because an escape takes in the digits after it: "\0412" would be read
    // as the octal escape \041 followed by '2', and \x01 or \xE9 would swallow the "41" and more.
    // The length 14 is needed since a string built from a plain literal would end at the zero
    // character, leaving just "930R".
    const std::string malformed[] = {
        "830R0412-611100", // 15 characters
        "830R0412X61110",  // position 8 not "-"
        "830r0412-61110",  // lower case
        "930R 412-61110",  // blank
        std::string("930R\0"
                    "412-61110",
                    14),
        "930R\x01"
        "412-61110",
        "727\xE9"
        "411-5111",
    };
    CRelayModelState before;
    before.m_nRelayType = kKzr6100XSE;
    before.m_bOnLine = 1;
    for (const std::string& strCatalog : malformed)
    {
        SCOPED_TRACE(strCatalog);
        CRelayModelState state = before;
        state.m_strCatalog = strCatalog;
        const CCatalogParseResult result = ParseCatalogNumber(state, kRearCommRecent);
        EXPECT_EQ(result.m_eResult, ECatalogParse::Malformed);
        EXPECT_EQ(result.m_strMessage, "This is not a valid catalog number.");
        // The whole state is compared, with only the catalog text allowed to differ. The numbers
        // starting with "930R" show why this matters: their '9' would set the IEC flag, as it does
        // for an incomplete number, so the characters must be checked before any flag is written.
        CRelayModelState expected = before;
        expected.m_strCatalog = strCatalog;
        EXPECT_EQ(state, expected);
    }

    CRelayModelState state = before;
    state.m_strCatalog.clear();
    const CCatalogParseResult result = ParseCatalogNumber(state, kRearCommRecent);
    // An empty number has a result of its own and no message, so a caller can tell a blank field
    // from a wrong one.
    EXPECT_EQ(result.m_eResult, ECatalogParse::Empty);
    EXPECT_TRUE(result.m_strMessage.empty());
    before.m_strCatalog.clear();
    EXPECT_EQ(state, before);
}

// The whole tab-state array after marking, from a state where every tab was exchanged with the relay (23),
// so that tabs set back to default data (20) show too.
struct MarkRow
{
    int m_nType;
    float m_fFirmware;
    char m_cRearPort; // catalog position 7
    int m_bUca;
    int m_bDnp;
    // A tab in neither this set nor m_default must keep its state from the relay, so a row also
    // fails when a tab too many is marked.
    std::set<int> m_unavailable;
    std::set<int> m_default;
};

TEST(MarkUnavailablePages, MarksTheTabsAModelLacks)
{
    // The firmware steps do not only add tabs: for type 1, tab 5 is missing and 6 present at 1.54,
    // the reverse holds at 1.58, and both are there at 1.59. Tab 19 goes when the UCA flag is 0
    // and tab 21 when the DNP flag is 0. Types 6 and 8 lose 5, 7, 8 and 9 and have 4, 6, 13 and 17
    // set back to default data.
    const MarkRow rows[] = {
        {1, 1.54f, '6', 1, 1, {4, 5, 7, 8, 9, 13}, {}},
        {1, 1.58f, '6', 1, 1, {4, 6, 7, 8, 9, 13}, {}},
        {1, 1.59f, '7', 1, 1, {4, 7, 8, 9, 13}, {}},
        {2, 1.79f, '6', 1, 1, {5}, {}}, // keeps 8, 9 and 4 but not the register map
        {2, 1.78f, '6', 1, 1, {4, 5, 8, 9}, {}},
        {2, 1.68f, '6', 1, 1, {4, 5, 7, 8, 9, 13}, {}},
        {3, 1.86f, '6', 1, 1, {}, {}}, // compared in double precision: 1.86f lies above 1.86
        {3, 1.85f, '6', 1, 1, {6}, {}},
        {2, 5.41f, '1', 0, 0, {5, 19, 21}, {}},
        {5, 5.41f, 'E', 1, 0, {5, 21}, {}},
        {6, 1.01f, '2', 0, 0, {5, 7, 8, 9, 19, 21}, {4, 6, 13, 17}},
        {8, 5.41f, '7', 1, 1, {5, 7, 8, 9}, {4, 6, 13, 17}},
    };
    for (const MarkRow& row : rows)
    {
        SCOPED_TRACE("type " + std::to_string(row.m_nType) + " firmware " + std::to_string(row.m_fFirmware) + " port " +
                     row.m_cRearPort);
        CRelayModelState state;
        state.m_anTabState.fill(kDataFromRelay);
        state.m_nRelayType = row.m_nType;
        state.m_fFirmware = row.m_fFirmware;
        // The number is not parsed here. It is a carrier for the port code at position 7, while
        // type, firmware and flags are set by hand, so that marking is tested apart from decoding.
        state.m_strCatalog = "830R0410-61110";
        state.m_strCatalog[7] = row.m_cRearPort;
        state.m_flags.m_bUcaOption = row.m_bUca;
        state.m_flags.m_bDnpLevel2 = row.m_bDnp;
        MarkUnavailablePages(state);
        for (int n = 0; n < kSettingsTabCount; ++n)
        {
            // The tab numbers of the two sets do not overlap in any row, so the order of these two
            // questions does not affect the expected value.
            const int nExpected = row.m_unavailable.contains(n) ? kDataNotAvailable
                                  : row.m_default.contains(n)   ? kDataDefault
                                                                : kDataFromRelay;
            EXPECT_EQ(state.m_anTabState[static_cast<size_t>(n)], nExpected) << "tab " << n;
        }
    }
}

// From a fresh document state: the catalog number decides the model, and the model the tabs it lacks.
TEST(RelayModelRules, CatalogNumberToUnavailableTabs)
{
    struct Row
    {
        const char* m_pszCatalog;
        float m_fFirmware;
        int m_bOnLine;
        int m_nType;
        std::set<int> m_unavailable;
    };
    // Take "830E4472-61111" at 5.99: '2' at position 7 and '1' at 13 with a recent rear version
    // give DNP, so tab 21 stays, while the missing UCA code costs tab 19. "830R041E-61110" is the
    // opposite case and loses 21 but not 19.
    const Row rows[] = {
        {"737V0411-51110", 1.61f, 1, kKzr6100, {4, 5, 7, 8, 9, 13, 19, 21}},
        {"830R0412-61110", 5.41f, 1, kKzr6100X, {5, 19, 21}},
        {"830E4472-61111", 5.99f, 1, kKzr6100XSEV, {5, 19}},
        {"830C0417-61110", 5.41f, 1, kKzr6100XSYCH, {19, 21}},
        {"930E0207-61110", 103.03f, 1, kKzr6100XSE, {19, 21}},
        {"830R041E-61110", 5.41f, 1, kKzr6100X, {5, 21}},
        {"820R0312-51110", 5.41f, 0, kKzr4300X, {5, 7, 8, 9, 19, 21}},
        {"820E5312-51110", 2.10f, 1, kKzr4300XSEV, {5, 7, 8, 9, 19, 21}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszCatalog);
        CRelayModelState state;
        state.m_strCatalog = row.m_pszCatalog;
        state.m_fFirmware = row.m_fFirmware;
        state.m_bOnLine = row.m_bOnLine;
        // Marking before parsing would judge the tabs by the starting type and flags. For the 820R
        // row off line it would also see firmware 5.41 instead of the 1.01 that parsing puts in.
        ParseCatalogNumber(state, kRearCommRecent);
        MarkUnavailablePages(state);
        EXPECT_EQ(state.m_nRelayType, row.m_nType);
        std::set<int> unavailable;
        for (int n = 0; n < kSettingsTabCount; ++n)
        {
            const int nState = state.m_anTabState[static_cast<size_t>(n)];
            // A fresh state holds default data in its tabs, so anything not marked must still read
            // as default. Tabs set back to default cannot be told apart here; the marking test
            // above covers them.
            if (nState == kDataNotAvailable)
                unavailable.insert(n);
            else
                EXPECT_EQ(nState, kDataDefault) << "tab " << n;
        }
        EXPECT_EQ(unavailable, row.m_unavailable);
    }
}
} // namespace
