/*
 * Checks the lookups that turn fault element numbers, event codes and recorder bit numbers into
 * texts. The first two tests run tables of inputs through the ANSI and IEC namings, and the event
 * lookup also depends on the special firmware flag. The last test takes a word apart bit by bit
 * and compares the orders of the recorder lists.
 */
#include "quorel/records/HistoryNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace HistoryNames;

struct CElementCase
{
    int32_t m_nIndex;
    const char* m_pszAnsi;
    const char* m_pszIec;
};

TEST(HistoryNamesTest, FaultElementsByNamingAndOutOfTableIndexes)
{
    // Index 16 is the last entry; from 17 on the dashes are returned, while a negative index gives
    // an empty text.
    const CElementCase cases[] = {
        {0, "51P", "3I>"}, {9, "67N", "IN>->"},  {12, "Zone Step", "Zone Step"}, {16, "46A", "Insc>A"},
        {-1, "", ""},      {17, "----", "----"}, {1000, "----", "----"},
    };
    for (const CElementCase& c : cases)
    {
        EXPECT_EQ(FaultElementName(c.m_nIndex, false), c.m_pszAnsi) << c.m_nIndex;
        EXPECT_EQ(FaultElementName(c.m_nIndex, true), c.m_pszIec) << c.m_nIndex;
    }
}

struct CEventCase
{
    int32_t m_nCode;
    bool m_bIec;
    bool m_bSpecial;
    const char* m_pszName;
};

TEST(HistoryNamesTest, EventNamesFollowTheNamingAndTheSpecialFirmwareExceptions)
{
    // Code 259 is the last with a text of its own, and that text differs between the namings; 260
    // gives the dashes and -1 an empty text.
    const CEventCase cases[] = {
        {0, false, false, "51P Trip"},
        {0, true, false, "3I> Trip"},
        {39, true, false, "Message Number 39"},
        {39, false, false, "Message Number 39"},
        {199, false, false, "Message Number 199"},
        {230, false, false, "TR_ON  Asserted"},
        {159, true, false, "31>-> Unit Disabled"},
        // IEC naming: 110 to 113 read the ANSI texts unless the relay has the special firmware.
        {110, true, false, "DSP COP Status"},
        {110, true, true, "DSP COP status"},
        {111, true, false, "System Booting"},
        {114, true, false, "Message Number 114"},
        // ANSI naming: 110 to 114 read the IEC texts on a special-firmware relay.
        {110, false, true, "DSP COP status"},
        {115, false, true, "Suprvsr Stack Pointer"},
        {108, false, true, "System Reboot Init"},
        {259, false, false, "Message 259"},
        {259, true, false, "Message Number 259"},
        {-1, false, false, ""},
        {260, true, false, "----"},
        {0x7FFF, false, true, "----"},
    };
    for (const CEventCase& c : cases)
        EXPECT_EQ(EventName(c.m_nCode, c.m_bIec, c.m_bSpecial), c.m_pszName)
            << c.m_nCode << " iec " << c.m_bIec << " special " << c.m_bSpecial;
}

TEST(HistoryNamesTest, FaultRecorderBitsHaveOneFormAndTheirOwnOrder)
{
    std::vector<std::string> named;
    // Bits 0 and 31 are the two ends of the table. The unsigned 1u keeps the shift by 31 out of
    // the sign bit.
    const uint32_t dwWord = (1u << 0) | (1u << 23) | (1u << 31);
    for (int nBit = 0; nBit < kDfrElements; ++nBit)
        if (dwWord & (1u << nBit))
            named.push_back(DfrElementName(nBit));
    EXPECT_THAT(named, testing::ElementsAre("27", "51P", "Reserved"));
    // WCI is bit 2 in one list and bit 4 in the other, so a bit number must be looked up in its
    // own list.
    EXPECT_EQ(DfrTriggerName(2), "WCI");
    EXPECT_EQ(DfrMiscStatusName(4), "WCI");
    EXPECT_EQ(DfrTriggerName(4), "");
    EXPECT_EQ(DfrMiscStatusName(5), "52B");
    EXPECT_EQ(DfrElementName(32), "----");
    // Here -1 gives the dashes, unlike the fault element and event lookups.
    EXPECT_EQ(DfrTriggerName(-1), "----");
}
} // namespace
