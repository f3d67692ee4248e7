/*
 * Checks how frame and baud texts become line settings, and how a baud rate becomes port
 * time-outs. The tests call the parsing and time-out functions directly with literal values, so
 * they need no open port and share no state.
 */
#include "protocol/link/LinkSettings.h"

#include <gtest/gtest.h>

namespace
{
TEST(LinkSettingsTest, FrameTexts)
{
    struct Row
    {
        const char* m_pszText;
        bool m_bParses;
        // Rows that must fail leave these out, since the loop moves on before comparing them.
        char m_cParity = 0;
        int m_nDataBits = 0;
        int m_nStopBits = 0;
    } rows[] = {
        {"None, 8, 1", true, 'N', 8, 1},
        {"None, 8, 2", true, 'N', 8, 2},
        {"Odd, 7, 1", true, 'O', 7, 1},
        {"Even, 7, 1", true, 'E', 7, 1},
        {"None - 8 - 1", true, 'N', 8, 1},
        {"even,8,0", true, 'E', 8, 1},
        {"8, 1", false},
        {"None, 3, 1", false},
        {"None, 8", false},
        {"", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszText);
        CLineSettings line;
        line.m_nBaud = 4800;
        // No row expects 'S', so a parser that writes parity before rejecting the text is caught.
        line.m_cParity = 'S';
        ASSERT_EQ(ParseFrameText(row.m_pszText, line), row.m_bParses);
        EXPECT_EQ(line.m_nBaud, 4800u);
        if (!row.m_bParses)
        {
            EXPECT_EQ(line.m_cParity, 'S') << "a text that does not parse changes nothing";
            continue;
        }
        EXPECT_EQ(line.m_cParity, row.m_cParity);
        EXPECT_EQ(line.m_nDataBits, row.m_nDataBits);
        // Zero stop bits, as in "even,8,0", are expected to come out as 1.
        EXPECT_EQ(line.m_nStopBits, row.m_nStopBits);
    }
}

TEST(LinkSettingsTest, BaudTexts)
{
    EXPECT_EQ(ParseBaudText("9600"), 9600u);
    EXPECT_EQ(ParseBaudText(" 1200 baud"), 1200u);
    // Zero is also the result for unreadable text, so callers cannot tell the two apart.
    EXPECT_EQ(ParseBaudText("0"), 0u);
    EXPECT_EQ(ParseBaudText("fast"), 0u);
    EXPECT_EQ(ParseBaudText(""), 0u);
    EXPECT_EQ(ParseBaudText("-9600"), 0u);
    EXPECT_EQ(ParseBaudText("99999999999"), 0u);
}

TEST(LinkSettingsTest, TimeoutsFromTheBaud)
{
    const unsigned bauds[] = {300, 1200, 2400, 4800, 9600, 19200};
    // Each value is 6000000 / baud, rounded down: 19200 gives 312.5, hence 312.
    const uint32_t constants[] = {20000, 5000, 2500, 1250, 625, 312};
    for (size_t i = 0; i < std::size(bauds); ++i)
        EXPECT_EQ(LinkTimeoutConstantMs(bauds[i]), constants[i]) << bauds[i];

    const CPortTimeouts t = LinkTimeouts(625);
    EXPECT_EQ(t.m_nReadInterval, 0u);
    EXPECT_EQ(t.m_nReadTotalMultiplier, 100u);
    // With the multiplier, a ten-byte read may take 10 * 100 + 625 = 1625 ms.
    EXPECT_EQ(t.m_nReadTotalConstant, 625u);
    EXPECT_EQ(t.m_nWriteTotalMultiplier, 100u);
    EXPECT_EQ(t.m_nWriteTotalConstant, 625u);
}
} // namespace
