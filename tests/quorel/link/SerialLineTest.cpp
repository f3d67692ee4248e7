/*
 * Opens, configures and closes the serial line to a relay, using pseudo-terminals in place of real
 * ports. Port records or numeric codes are turned into line settings, the port handle is kept in
 * AppLinkSlots, and the handle and unit address are passed on to the protocol library, whose two
 * setters here only record what they get. A direct link is opened and closed for each operation,
 * while a modem link keeps its port. The fixture's TearDown closes what a test left open, and the
 * last part plays a modem on a thread of its own.
 */
#include "quorel/link/SerialLine.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/records/CommPortInfo.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <termios.h>
#include <thread>

namespace
{
// What the link handed to the protocol library (its two setters, bound to these).
std::vector<int> g_handedPorts;
std::vector<int> g_handedAddresses;
// Stands in for the library's setter and keeps every call in order, so tests can check how often a
// handle was passed on as well as its value.
int RecordPort(int handle)
{
    g_handedPorts.push_back(handle);
    return handle;
}
int RecordAddress(int address)
{
    g_handedAddresses.push_back(address);
    return address;
}

// Returns a reference into the slots, so each use sees the current handle; kInvalidPortHandle
// means that no port is open.
int& Port()
{
    return AppLinkSlots().m_hCommPort;
}

bool SameTimeouts(const CPortTimeouts& a, const CPortTimeouts& b)
{
    return a.m_nReadInterval == b.m_nReadInterval && a.m_nReadTotalMultiplier == b.m_nReadTotalMultiplier &&
           a.m_nReadTotalConstant == b.m_nReadTotalConstant && a.m_nWriteTotalMultiplier == b.m_nWriteTotalMultiplier &&
           a.m_nWriteTotalConstant == b.m_nWriteTotalConstant;
}

// No link sets these values itself, so finding them unchanged proves that the time-outs were not
// touched, and finding others proves that they were set anew.
const CPortTimeouts kOwnTimeouts{0, 1, 2, 3, 4};

// A line for the program to open: a simulated relay's pseudo-terminal, and the port record that names it.
class SerialLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        std::string error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        m_info.Initialize();
        m_info.m_strPortName = m_sim.SlavePath();
        m_info.m_nUnitAddress = 0x2A;
        // The setters are bound by hand and no protocol library is loaded, so TearDown has only
        // pointers to clear.
        pSetCommPortHandle = &RecordPort;
        pSetUnitAddress = &RecordAddress;
        g_handedPorts.clear();
        g_handedAddresses.clear();
    }
    void TearDown() override
    {
        // The port is closed before the slots are reset, because the reset would lose the only
        // copy of the handle and leave the line open.
        if (Port() != kInvalidPortHandle)
            PortClose(Port());
        AppLinkSlots() = {};
        ClearProtocolPointers();
    }

    CFakeTimeService m_time;
    CRelaySim m_sim{ELinkFamily::Kzr};
    CCommPortInfo m_info;
};

TEST(SerialLineSettings, PortRecordsDescribeTheLine)
{
    struct Row
    {
        const char* m_pszBaud;
        const char* m_pszFrame;
        bool m_bDescribes;
        CLineSettings m_line;
    } rows[] = {
        {"9600", "None, 8, 2", true, {9600, 'N', 8, 2}},
        {"19200", "Odd, 7, 1", true, {19200, 'O', 7, 1}},
        {"300", "Even, 7, 1", true, {300, 'E', 7, 1}},
        {"9600", "8, 1", false, {}},
        {"0", "None, 8, 1", false, {}},
        {"", "None, 8, 1", false, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszFrame);
        CCommPortInfo info;
        info.m_strBaud = row.m_pszBaud;
        info.m_strFrame = row.m_pszFrame;
        // The line starts with values that no row expects. A record that describes nothing must
        // leave all four as they were, not half overwritten.
        CLineSettings line{4800, 'S', 5, 15};
        ASSERT_EQ(LineSettingsFromPortInfo(info, line), row.m_bDescribes);
        const CLineSettings expected = row.m_bDescribes ? row.m_line : CLineSettings{4800, 'S', 5, 15};
        EXPECT_EQ(line.m_nBaud, expected.m_nBaud);
        EXPECT_EQ(line.m_cParity, expected.m_cParity);
        EXPECT_EQ(line.m_nDataBits, expected.m_nDataBits);
        EXPECT_EQ(line.m_nStopBits, expected.m_nStopBits);
    }
}

TEST(SerialLineSettings, OpenArgumentsDescribeTheLine)
{
    // Parity and stop bits are codes here, not letters and counts: kTwoStopBits becomes 2 stop
    // bits, while a plain 1 is refused. The last two columns hold what the codes must turn into.
    struct Row
    {
        int m_nBaud, m_nParity, m_nDataBits, m_nStopBits;
        bool m_bDescribes;
        char m_cParity;
        int m_nLineStopBits;
    } rows[] = {
        {9600, kParityNone, 8, kOneStopBit, true, 'N', 1},
        {1200, kParityOdd, 7, kTwoStopBits, true, 'O', 2},
        {4800, kParityEven, 7, kOneStopBit, true, 'E', 1},
        {9600, 3, 8, kOneStopBit, false, 0, 0},
        {9600, -1, 8, kOneStopBit, false, 0, 0},
        {9600, kParityNone, 8, 1, false, 0, 0}, // one and a half stop bits: not a setting of this line
        {0, kParityNone, 8, kOneStopBit, false, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << row.m_nBaud << " " << row.m_nParity << " " << row.m_nStopBits);
        CLineSettings line{4800, 'S', 5, 15};
        ASSERT_EQ(LineSettingsFromCodes(row.m_nBaud, row.m_nParity, row.m_nDataBits, row.m_nStopBits, line),
                  row.m_bDescribes);
        if (!row.m_bDescribes)
        {
            // The starting 'S' is no parity that a row asks for, so finding it shows that the
            // refused codes did not reach the line.
            EXPECT_EQ(line.m_cParity, 'S');
            continue;
        }
        EXPECT_EQ(line.m_nBaud, unsigned(row.m_nBaud));
        EXPECT_EQ(line.m_cParity, row.m_cParity);
        EXPECT_EQ(line.m_nDataBits, row.m_nDataBits);
        EXPECT_EQ(line.m_nStopBits, row.m_nLineStopBits);
    }
}

// A pseudo-terminal keeps 8 data bits and no parity whatever it is asked; the stop bits and the speed show.
TEST_F(SerialLineTest, FrameTextAndBaudSetTheLine)
{
    // The second row separates its fields with dashes instead of commas and must be understood
    // just the same.
    struct Row
    {
        const char* m_pszFrame;
        const char* m_pszBaud;
        bool m_bTwoStopBits;
        speed_t m_speed;
    } rows[] = {
        {"None, 8, 2", "9600", true, B9600},
        {"None - 8 - 1", "19200", false, B19200},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszFrame);
        m_info.m_strFrame = row.m_pszFrame;
        m_info.m_strBaud = row.m_pszBaud;
        ASSERT_EQ(OpenCommPortFromInfo(m_info), kPortInfoOpened);
        ASSERT_NE(Port(), kInvalidPortHandle);
        termios t{};
        // The port handle is used directly as a file descriptor, so the settings are read back
        // from the terminal and not from the program's own records.
        ASSERT_EQ(::tcgetattr(Port(), &t), 0);
        EXPECT_EQ(t.c_cflag & (PARENB | CSIZE), tcflag_t(CS8));
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, row.m_bTwoStopBits);
        EXPECT_EQ(::cfgetospeed(&t), row.m_speed);
        // Each row needs a fresh opening: with the port still open, the next call would report it
        // as already open and leave the old settings in place.
        ASSERT_EQ(CloseRelayLink(false), 0);
    }
}

TEST_F(SerialLineTest, RecordsThatDoNotDescribeALineOpenNothing)
{
    struct Row
    {
        const char* m_pszPortName; // nullptr: the simulated relay's line
        const char* m_pszBaud;
        const char* m_pszFrame;
    } rows[] = {
        {nullptr, "9600", "8, 1"},       // no parity letter
        {nullptr, "9600", "None, 3, 1"}, // no data-bit count
        {nullptr, "fast", "None, 8, 1"}, // no baud number
        {nullptr, "0", "None, 8, 1"},
        {nullptr, "12345", "None, 8, 1"}, // not a baud rate the line takes
        {"COM0", "9600", "None, 8, 1"},   // a name that leads nowhere
        {"/dev/null/nothing", "9600", "None, 8, 1"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.m_pszBaud) + " / " + row.m_pszFrame);
        CCommPortInfo info;
        // Starts from the good record of the fixture, so each row spoils only the fields it names
        // and the failure can come from nothing else.
        info.Copy(m_info);
        if (row.m_pszPortName)
            info.m_strPortName = row.m_pszPortName;
        info.m_strBaud = row.m_pszBaud;
        info.m_strFrame = row.m_pszFrame;
        // Both ways of opening are tried, since the second also sets time-outs and hands over the
        // port, neither of which may happen after a failure.
        EXPECT_EQ(OpenCommPortFromInfo(info), kPortInfoFailed);
        EXPECT_EQ(OpenRelayLink(info, false), kPortInfoFailed);
        EXPECT_EQ(Port(), kInvalidPortHandle);
    }
    EXPECT_TRUE(g_handedPorts.empty());

    // The line is free afterwards: nothing was left holding it.
    int error = 0;
    // Opens the device directly, past the slots. A handle or lock left behind by one of the failed
    // rows would make this fail.
    const int handle = PortOpen(m_sim.SlavePath(), error);
    EXPECT_NE(handle, kInvalidPortHandle) << PortErrorText(error);
    PortClose(handle);
}

TEST_F(SerialLineTest, OpenCommPortRefusesSettingsTheLineCannotTake)
{
    // The rows tell a line that cannot be opened from one that opens but refuses its settings. All
    // of these name a good line, so a bad value must give kCommPortStateRefused, not
    // kCommPortNotOpened.
    struct Row
    {
        int m_nBaud, m_nParity, m_nDataBits, m_nStopBits;
        int m_nResult;
    } rows[] = {
        {9600, kParityNone, 8, kOneStopBit, kCommPortOpened},
        {19200, kParityNone, 8, kTwoStopBits, kCommPortOpened},
        {9600, 3, 8, kOneStopBit, kCommPortStateRefused},
        {9600, kParityNone, 4, kOneStopBit, kCommPortStateRefused},
        {9600, kParityNone, 9, kOneStopBit, kCommPortStateRefused},
        {9600, kParityNone, 8, 1, kCommPortStateRefused},
        {0, kParityNone, 8, kOneStopBit, kCommPortStateRefused},
        {-9600, kParityNone, 8, kOneStopBit, kCommPortStateRefused},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message()
                     << row.m_nBaud << " " << row.m_nParity << " " << row.m_nDataBits << " " << row.m_nStopBits);
        EXPECT_EQ(OpenCommPort(m_sim.SlavePath(), row.m_nBaud, row.m_nParity, row.m_nDataBits, row.m_nStopBits),
                  row.m_nResult);
        // After a refusal the slot must be empty again, although the device itself could be
        // opened.
        EXPECT_EQ(Port() != kInvalidPortHandle, row.m_nResult == kCommPortOpened);
        if (Port() != kInvalidPortHandle)
            CloseRelayLink(false);
    }
    // A relative name leads to no device, so the opening fails before any setting is tried.
    EXPECT_EQ(OpenCommPort("ttyS0", 9600, kParityNone, 8, kOneStopBit), kCommPortNotOpened);

    // An open port is kept as it is, whatever is asked.
    ASSERT_EQ(OpenCommPort(m_sim.SlavePath(), 9600, kParityNone, 8, kOneStopBit), kCommPortOpened);
    const int handle = Port();
    // Every argument here would fail on its own, so success can only mean that none of them was
    // looked at.
    EXPECT_EQ(OpenCommPort("COM0", 0, 9, 9, 9), kCommPortOpened);
    EXPECT_EQ(Port(), handle);
}

TEST_F(SerialLineTest, LinkTimeoutsComeFromTheBaud)
{
    // The constant is 6,000,000 divided by the baud and cut to a whole number: 9600 gives 625, 300
    // gives 20000, and 19200 gives 312 from 312.5.
    struct Row
    {
        const char* m_pszBaud;
        uint32_t m_nConstant;
    } rows[] = {{"9600", 625}, {"19200", 312}, {"300", 20000}, {"1200", 5000}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszBaud);
        // Closing the previous row recorded an invalid handle as well, so both lists are emptied
        // for the exact comparisons below.
        g_handedPorts.clear();
        g_handedAddresses.clear();
        m_info.m_strBaud = row.m_pszBaud;
        ASSERT_EQ(OpenRelayLink(m_info, false), kPortInfoOpened);
        EXPECT_TRUE(
            SameTimeouts(PortGetTimeouts(Port()), CPortTimeouts{0, 100, row.m_nConstant, 100, row.m_nConstant}));
        // Comparing whole vectors also checks the count: one opening hands over the port once and
        // the address once.
        EXPECT_EQ(g_handedPorts, std::vector<int>{Port()});
        EXPECT_EQ(g_handedAddresses, std::vector<int>{0x2A});
        ASSERT_EQ(CloseRelayLink(false), 0);
        EXPECT_EQ(g_handedPorts.back(), kInvalidPortHandle) << "the library learns that the port is closed";
    }
}

TEST_F(SerialLineTest, DirectPortStillOpenIsNeitherReconfiguredNorHandedOver)
{
    ASSERT_EQ(OpenRelayLink(m_info, false), kPortInfoOpened);
    const int handle = Port();
    // The time-outs from opening are replaced by the test's own, so that a second configuration
    // would be visible.
    PortSetTimeouts(handle, kOwnTimeouts);
    g_handedPorts.clear();

    m_info.m_strBaud = "19200";
    // A changed baud in the record makes no difference while a direct port is open. The caller
    // gets a code of its own for this, not the one for a successful opening.
    EXPECT_EQ(OpenRelayLink(m_info, false), kPortInfoAlreadyOpen);
    EXPECT_EQ(OpenCommPortFromInfo(m_info), kPortInfoAlreadyOpen);
    EXPECT_EQ(Port(), handle);
    EXPECT_TRUE(SameTimeouts(PortGetTimeouts(handle), kOwnTimeouts));
    EXPECT_TRUE(g_handedPorts.empty());
}

TEST_F(SerialLineTest, ModemLinkKeepsThePortAcrossOperations)
{
    ASSERT_EQ(OpenRelayLink(m_info, false), kPortInfoOpened);
    const int handle = Port();
    PortSetTimeouts(handle, kOwnTimeouts);
    g_handedPorts.clear();
    g_handedAddresses.clear();

    // An address above 0xFF shows that the value reaches the library whole, without being cut to a
    // byte.
    m_info.m_nUnitAddress = 0x123;
    m_info.m_strBaud = "19200";
    // With the modem flag set, an open port counts as success. The handle stays, but the time-outs
    // follow the new baud (6,000,000 / 19200 = 312) and the library is told the port and address
    // again.
    EXPECT_EQ(OpenRelayLink(m_info, true), kPortInfoOpened);
    EXPECT_EQ(Port(), handle);
    EXPECT_TRUE(SameTimeouts(PortGetTimeouts(handle), CPortTimeouts{0, 100, 312, 100, 312}));
    EXPECT_EQ(g_handedPorts, std::vector<int>{handle});
    EXPECT_EQ(g_handedAddresses, std::vector<int>{0x123});

    EXPECT_EQ(CloseRelayLink(true), 0);
    EXPECT_EQ(Port(), handle) << "the modem link stays up";
    // Still only the entry from the opening: a modem link that stays up is not reported to the
    // library as closed.
    EXPECT_EQ(g_handedPorts.size(), 1u);
}

// Mended: with a modem link up the time-outs were divided by the baud number unchecked.
TEST_F(SerialLineTest, ModemLinkRefusesABaudTextWithoutAPositiveNumber)
{
    ASSERT_EQ(OpenRelayLink(m_info, false), kPortInfoOpened);
    const int handle = Port();
    PortSetTimeouts(handle, kOwnTimeouts);
    g_handedPorts.clear();
    // The four texts run without any reset in between, so the checks after the loop hold for all
    // of them: a refused text changes neither the time-outs nor what the library knows.
    for (const char* baud : {"0", "", "fast", "-9600"})
    {
        m_info.m_strBaud = baud;
        EXPECT_EQ(OpenRelayLink(m_info, true), kPortInfoFailed) << '"' << baud << '"';
    }
    EXPECT_EQ(Port(), handle) << "the modem link is left as it was";
    EXPECT_TRUE(SameTimeouts(PortGetTimeouts(handle), kOwnTimeouts));
    EXPECT_TRUE(g_handedPorts.empty());
}

TEST_F(SerialLineTest, ClosingWithNothingOpenReportsNothingClosed)
{
    // The result 1 means there was no port to close. With the modem flag the call leaves the port
    // alone in any case, so it gives 0 even when none is open.
    EXPECT_EQ(CloseRelayLink(false), 1);
    EXPECT_EQ(CloseRelayLink(true), 0);
    EXPECT_EQ(Port(), kInvalidPortHandle);
    EXPECT_TRUE(g_handedPorts.empty());
}

TEST_F(SerialLineTest, HangUpWithNoPortOpenDoesNothing)
{
    EXPECT_EQ(HangUpModem(), 0);
    // No pause was asked for, so the escape sequence with its waits is skipped altogether when
    // there is no port.
    EXPECT_TRUE(m_time.Pauses().empty());
    EXPECT_TRUE(g_handedPorts.empty());
}

// A modem on a pseudo-terminal: it keeps what the host writes and, when echoing, sends it back.
class CEchoModem
{
public:
    // The thread starts only when the terminal could be opened. Otherwise the destructor finds
    // nothing to join, and the tests notice the empty slave path.
    explicit CEchoModem(bool echo) : m_bEcho(echo)
    {
        if (m_terminal.Open())
            m_thread = std::thread([this] { Run(); });
    }
    ~CEchoModem()
    {
        // The flag is set before joining, or Run would never leave its loop. Joining here also
        // keeps the thread from using the terminal and the mutex after they are destroyed.
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    const std::string& SlavePath() const { return m_terminal.SlavePath(); }
    std::string Received() const
    {
        // Run appends to the text from its own thread, so the copy is taken under the same mutex.
        std::lock_guard lock(m_mutex);
        return m_strReceived;
    }

private:
    void Run()
    {
        // The stop flag is looked at once per round, and a read that brings nothing just appends
        // zero bytes and goes round again.
        while (!m_bStop)
        {
            uint8_t buf[256];
            const size_t n = m_terminal.Read(buf, sizeof buf, 20);
            {
                // The bytes are kept before they are echoed. Once the host has its answer, the
                // command is therefore already in Received, and a test may compare it at once.
                std::lock_guard lock(m_mutex);
                m_strReceived.append(reinterpret_cast<const char*>(buf), n);
            }
            if (m_bEcho)
                m_terminal.Write(buf, n);
        }
    }

    bool m_bEcho;
    CPseudoTerminal m_terminal;
    std::atomic<bool> m_bStop{false};
    mutable std::mutex m_mutex;
    std::string m_strReceived;
    std::thread m_thread;
};

TEST_F(SerialLineTest, HangUpSendsTheEscapeAndHangUpCommandsAndClosesThePort)
{
    // The modem echoes, so the host gets an answer to what it sends and does not depend on a
    // silent line.
    CEchoModem modem(true);
    ASSERT_FALSE(modem.SlavePath().empty());
    m_info.m_strPortName = modem.SlavePath();
    ASSERT_EQ(OpenRelayLink(m_info, false), kPortInfoOpened);
    // Drops the handle recorded at the opening, so that the only entry left at the end is the
    // invalid one from closing.
    g_handedPorts.clear();

    EXPECT_EQ(HangUpModem(), 0);
    // Two commands joined in the order they arrived: the escape, which has no carriage return, and
    // then the hang-up command.
    EXPECT_EQ(modem.Received(), "+++ATH\r");
    // The pauses are those asked of the fake time service, two of 1000 each, so their number and
    // length can be checked exactly.
    EXPECT_EQ(m_time.Pauses(), (std::vector<unsigned>{1000, 1000}));
    EXPECT_EQ(Port(), kInvalidPortHandle);
    EXPECT_EQ(g_handedPorts, std::vector<int>{kInvalidPortHandle});
}

TEST_F(SerialLineTest, ModemCommandSucceedsOnlyWhenTheModemAnswers)
{
    for (bool echo : {true, false})
    {
        SCOPED_TRACE(echo ? "echoing modem" : "silent modem");
        CEchoModem modem(echo);
        ASSERT_FALSE(modem.SlavePath().empty());
        // This port is opened past the slots, so TearDown knows nothing of it and the loop closes
        // it itself.
        const int handle = OpenTestPort(modem.SlavePath(), 50);
        ASSERT_NE(handle, kInvalidPortHandle);
        // A read ends 20 ms after the last byte, or after 200 ms when none comes.
        PortSetTimeouts(handle, CPortTimeouts{20, 0, 200, 10, 1000});
        // The echo counts as an answer whatever it says. The silent modem receives the same three
        // characters, so the 0 comes from the missing answer and not from a failed write.
        EXPECT_EQ(SendModemCommand(handle, "AT\r", 3), echo ? 1 : 0);
        EXPECT_EQ(modem.Received(), "AT\r");
        PortClose(handle);
    }
}
} // namespace
