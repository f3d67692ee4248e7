/*
 * Tests the phone book and the modem dial without a dialog or a real port. The file tests build
 * and compare books byte by byte in a temporary folder, and the row tests follow how list rows map
 * to stored entries while sorting, editing and deleting. The dial tests replace line and timer by
 * recording classes, so a dial moves on only when the test calls Tick(). The dial writes its
 * settings into the document's port record, which must return to its old values on each failure or
 * cancel and keep the new ones after a connection.
 */
#include "quorel/connect/model/ModemDial.h"
#include "quorel/connect/model/PhoneBook.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/RegularFile.h"
#include "tests/support/FakeTimeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;
using testing::ElementsAre;

using Bytes = std::vector<uint8_t>;

// A folder of its own for each test, removed afterwards.
class PhoneBookTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quorel-phonebook-XXXXXX").string();
        // mkdtemp() writes the chosen name over the X characters, so it needs a buffer it may
        // change. m_folder is set only after that succeeded.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Path(const std::string& name = "telephone.tel") const { return (m_folder / name).string(); }
    // A file that cannot be opened also reads as no bytes, so a test that cares about the
    // difference checks existence separately.
    Bytes Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Opening for output cuts an existing file to nothing first, so one test can write several
    // books under the same name.
    void Write(const std::string& path, const Bytes& bytes) const
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    fs::path m_folder;
};

// Hex digits with blanks between groups, as a worked example prints them.
Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    // Takes the digits in pairs, so the blanks may group them freely: 79000000 and 79 00 00 00
    // give the same four bytes. An odd last digit would be dropped without notice.
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Writes the short form of a stored text, one length byte and then the characters. It holds for
// texts below 255 characters only, as the byte FF opens the three-byte length.
void AppendText(Bytes& bytes, const std::string& text)
{
    bytes.push_back(uint8_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Stores the low byte first: 121 becomes 79 00 00 00. The cast to unsigned comes before the shift,
// so a negative count such as -1 gives four FF bytes on any compiler.
void AppendInt(Bytes& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
}

// Leaves the record number and the switch at their defaults; Add() and Edit() supply the number,
// so the tests can tell where it came from.
CModemData Entry(const std::string& phone, const std::string& unit = "1", const std::string& description = {})
{
    CModemData e;
    e.m_strPhoneNumber = phone;
    e.m_strDescription = description;
    e.m_strUnitAddress = unit;
    e.m_strBaud = "9600";
    e.m_strFrame = "None, 8, 1";
    e.m_strPort = "COM1";
    return e;
}

TEST_F(PhoneBookTest, AMissingBookIsCreatedEmptyAndSavedAsVersionAndCount)
{
    CPhoneBook book;
    EXPECT_EQ(book.Load(Path()), "");
    EXPECT_TRUE(fs::exists(Path()));
    EXPECT_EQ(fs::file_size(Path()), 0u);
    EXPECT_EQ(book.GetCount(), 0);
    EXPECT_EQ(book.Save(Path()), "");
    // Loading leaves a file of no bytes, but saving the same empty book writes eight: the version
    // 121, which is 0x79, and the count 0.
    EXPECT_EQ(Read(Path()), Hex("79 00 00 00 00 00 00 00"));
}

TEST_F(PhoneBookTest, AnEntryIsStoredInTheCurrentLayoutAndReadBack)
{
    CPhoneBook book;
    book.Load(Path());
    CModemData entry = Entry("5551234", "1F", "Sub A");
    entry.m_nCos = 1;
    entry.m_strPort = "COM2";
    ASSERT_TRUE(book.Add(-1, entry));
    ASSERT_EQ(book.Save(Path()), "");
    // In order: version, count and record number as four-byte integers, then phone number,
    // description, unit address, baud and frame, each behind its length byte, then the switch as
    // an integer and the port as a text. The frame text None, 8, 1 has ten characters, hence the
    // 0A.
    EXPECT_EQ(Read(Path()), Hex("79000000 01000000 01000000 07 35353531323334 05 5375622041 02 3146 04 39363030 0A "
                                "4E6F6E652C20382C2031 01000000 04 434F4D32"));

    // A fresh book, so the values can only come from the file.
    CPhoneBook again;
    ASSERT_EQ(again.Load(Path()), "");
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.Entry(0).m_strDescription, "Sub A");
    EXPECT_EQ(again.CellText(0, CPhoneBook::kColumnCos), "On");
    EXPECT_EQ(again.CellText(0, CPhoneBook::kColumnPort), "COM2");

    // A long text takes the three-byte length.
    CModemData longEntry = Entry("1");
    longEntry.m_strDescription = std::string(300, 'd');
    CPhoneBook book300;
    book300.Add(-1, longEntry);
    ASSERT_EQ(book300.Save(Path()), "");
    const Bytes bytes = Read(Path());
    // Version, count and record number take 12 bytes and the phone number 1 takes two, so the
    // description starts at offset 14. After the FF, 2C 01 is the length with the low byte first:
    // 44 + 256 = 300.
    EXPECT_EQ(Bytes(bytes.begin() + 14, bytes.begin() + 17), Hex("FF 2C 01"));
}

TEST_F(PhoneBookTest, AnOldBookLoadsWithoutSwitchAndOnCom1AndIsSavedInTheNewLayout)
{
    Bytes old;
    // The old layout has no version: its first word is the count itself. Each entry then holds a
    // record number and five texts, with neither switch nor port.
    AppendInt(old, 3);
    for (int i = 1; i <= 3; ++i)
    {
        AppendInt(old, i);
        for (const std::string& text : {"555000" + std::to_string(i), std::string("Site"), std::string("1"),
                                        std::string("2400"), std::string("Even, 7, 1")})
            AppendText(old, text);
    }
    Write(Path(), old);
    CPhoneBook book;
    ASSERT_EQ(book.Load(Path()), "");
    ASSERT_EQ(book.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(book.Entry(i).m_nCos, 0);
        EXPECT_EQ(book.Entry(i).m_strPort, "COM1");
        EXPECT_EQ(book.CellText(i, CPhoneBook::kColumnCos), "Off");
    }
    EXPECT_EQ(book.Entry(2).m_strPhoneNumber, "5550003");
    ASSERT_EQ(book.Save(Path()), "");
    const Bytes saved = Read(Path());
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 8), Hex("79000000 03000000"));
    // The new layout adds four bytes for the version and, for each entry, four for the switch and
    // five for COM1 with its length byte: 4 + 3 * 9 = 31 bytes more than the old file.
    EXPECT_EQ(saved.size(), old.size() + 4 + 3 * (4 + 5));
    CPhoneBook again;
    ASSERT_EQ(again.Load(Path()), "");
    EXPECT_EQ(again.Entry(1).m_strFrame, "Even, 7, 1");
    EXPECT_EQ(again.Entry(1).m_strPort, "COM1");
}

// Mended: the count of a file sized the table of entries unchecked.
TEST_F(PhoneBookTest, ACountOutsideTheBookIsRefusedAndACutFileKeepsWhatWasRead)
{
    // A book holds at most 100 entries, so 101 is the first count too high, and -1 stands for the
    // negative ones.
    for (int32_t count : {101, 255, -1})
    {
        Bytes bytes;
        AppendInt(bytes, 121);
        AppendInt(bytes, count);
        Write(Path(), bytes);
        CPhoneBook book;
        EXPECT_THAT(book.Load(Path()), testing::HasSubstr("It was not read.")) << count;
        EXPECT_EQ(book.GetCount(), 0);
        EXPECT_EQ(Read(Path()), bytes) << "the file is left as it was";
    }
    // An old-format file whose first word is negative announces a negative count.
    Write(Path(), Hex("FEFFFFFF"));
    CPhoneBook negative;
    EXPECT_NE(negative.Load(Path()), "");

    // Two entries announced, one and a half there: what was read stays, the rest of the second is blank.
    Bytes cut;
    AppendInt(cut, 121);
    AppendInt(cut, 2);
    AppendInt(cut, 1);
    for (const char* text : {"5551", "A", "1", "9600", "None, 8, 1"})
        AppendText(cut, text);
    AppendInt(cut, 0);
    AppendText(cut, "COM3");
    // The second entry ends after its phone number; description, unit address, baud, frame, switch
    // and port are absent.
    AppendInt(cut, 2);
    AppendText(cut, "55");
    Write(Path(), cut);
    CPhoneBook book;
    // A cut file is no error: the load reports nothing and the count stays at the two announced,
    // so the unread fields must come out blank.
    EXPECT_EQ(book.Load(Path()), "");
    EXPECT_EQ(book.GetCount(), 2);
    EXPECT_EQ(book.Entry(0).m_strPort, "COM3");
    EXPECT_EQ(book.CellText(1, CPhoneBook::kColumnPhoneNumber), "55");
    EXPECT_EQ(book.CellText(1, CPhoneBook::kColumnDescription), "");

    // A text that announces more than the file holds ends the reading there too.
    Bytes lying;
    AppendInt(lying, 121);
    AppendInt(lying, 1);
    AppendInt(lying, 1);
    // These three bytes are a long length with no characters behind it. The phone number stays
    // empty and the load still reports no error.
    lying.push_back(0xFF);
    lying.push_back(0xFE);
    lying.push_back(0xFF);
    Write(Path(), lying);
    CPhoneBook lyingBook;
    EXPECT_EQ(lyingBook.Load(Path()), "");
    EXPECT_EQ(lyingBook.Entry(0).m_strPhoneNumber, "");
}

TEST_F(PhoneBookTest, SpecialFilesUnderTheNameAreRefusedAndLeftAlone)
{
    const std::string fifo = Path("fifo.tel");
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that did not
    // look at the kind of file first could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = Path("folder.tel");
    fs::create_directory(folder);
    for (const std::string& path : {fifo, folder})
    {
        // The refusal text is taken from the file class itself, so the book is held to pass on
        // that reason unchanged, on loading and on saving.
        CRegularFile probe;
        ASSERT_FALSE(probe.Open(path));
        CPhoneBook book;
        EXPECT_EQ(book.Load(path), probe.ErrorText());
        book.Add(-1, Entry("1"));
        EXPECT_EQ(book.Save(path), probe.ErrorText());
    }
    struct stat status
    {
    };
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(fs::is_directory(folder));
    // Also shows that the refused save left no file of its own inside the folder.
    EXPECT_TRUE(fs::is_empty(folder));

    // A folder that cannot be written: the old book stays, the save says so.
    EXPECT_EQ(CPhoneBook().Save(Path("missing/telephone.tel")), "File not found");
}

TEST(PhoneBookRowsTest, AddInsertsBeforeTheFocusedEntryAndKeepsRecordNumbers)
{
    CPhoneBook book;
    book.ShowStoredOrder();
    // A new entry gets its position plus one as record number: A takes 1, B takes 2, and C, put in
    // at position 0, takes 1 again. Record numbers are therefore not unique and do not identify an
    // entry.
    ASSERT_TRUE(book.Add(-1, Entry("A")));
    ASSERT_TRUE(book.Add(50, Entry("B"))); // a blank row appends
    ASSERT_TRUE(book.Add(0, Entry("C")));  // before the first entry
    EXPECT_EQ(book.GetCurrentRow(), 0);
    EXPECT_EQ(book.CellText(0, CPhoneBook::kColumnPhoneNumber), "C");
    EXPECT_EQ(book.CellText(1, CPhoneBook::kColumnPhoneNumber), "A");
    // The cell shows the entry's place in stored order plus one, here 3, although the record
    // number stored in that entry is 2.
    EXPECT_EQ(book.CellText(2, CPhoneBook::kColumnRecord), "3");
    EXPECT_EQ(book.Entry(0).m_nRecord, 1);
    EXPECT_EQ(book.Entry(1).m_nRecord, 1) << "moved entries keep their record numbers";
    EXPECT_EQ(book.Entry(2).m_nRecord, 2);
    EXPECT_EQ(book.CellText(3, CPhoneBook::kColumnRecord), "") << "rows after the last entry are blank";
    // A row behind the last entry gives a blank entry, so a caller may ask for any row of the list
    // that is shown.
    EXPECT_EQ(book.RowEntry(3).m_strPhoneNumber, "");

    // Three entries are in already, so 97 more fill the book to its limit of 100.
    for (int i = 3; i < CPhoneBook::kMaxEntries; ++i)
        ASSERT_TRUE(book.Add(-1, Entry("x")));
    EXPECT_FALSE(book.Add(-1, Entry("101st")));
    EXPECT_EQ(book.GetCount(), 100);
}

TEST(PhoneBookRowsTest, SortingOrdersRowsByColumnAndCommandsActOnTheRowsEntry)
{
    CPhoneBook book;
    book.ShowStoredOrder();
    book.Add(-1, Entry("300", "1A", "beta"));
    book.Add(-1, Entry("100", "FF", "alpha"));
    book.Add(-1, Entry("200", "1", "gamma"));
    book.Add(-1, Entry("250", "2", "delta"));
    // The phone numbers of the first five rows, as the list shows them.
    auto phones = [&]
    {
        std::vector<std::string> texts;
        for (int r = 0; r < 5; ++r)
            texts.push_back(book.CellText(r, CPhoneBook::kColumnPhoneNumber));
        return texts;
    };
    book.SortByColumn(CPhoneBook::kColumnUnitAddress);
    // Rows sort in descending order, and the unit address counts by its leading decimal digits: 2
    // comes first, 1A and 1 both count 1, and FF counts 0. Equal rows keep their stored order, so
    // 300 stands before 200.
    EXPECT_THAT(phones(), ElementsAre("250", "300", "200", "100", "")) << "1A and 1 are equal, FF counts 0";
    book.SortByColumn(CPhoneBook::kColumnRecord);
    EXPECT_THAT(phones(), ElementsAre("250", "200", "100", "300", ""));
    book.SortByColumn(CPhoneBook::kColumnCos);
    // All four switches are equal, and the rows come out in stored order, not in the order the
    // record sort left. Each sort thus starts afresh from the stored entries.
    EXPECT_THAT(phones(), ElementsAre("300", "100", "200", "250", ""));
    book.SortByColumn(CPhoneBook::kColumnDescription);
    EXPECT_THAT(phones(), ElementsAre("200", "250", "300", "100", ""));

    // Edit after a sort changes the entry the row shows, and the list returns to stored order.
    ASSERT_TRUE(book.Edit(1, Entry("999", "3", "delta")));
    EXPECT_EQ(book.Entry(3).m_strPhoneNumber, "999");
    EXPECT_EQ(book.Entry(3).m_nRecord, 4);
    EXPECT_EQ(book.GetCurrentRow(), 3);
    EXPECT_EQ(book.CellText(3, CPhoneBook::kColumnPhoneNumber), "999");
    // Four entries fill rows 0 to 3, so row 4 is blank and there is nothing to edit.
    EXPECT_FALSE(book.Edit(4, Entry("x")));

    // Deleting the last entry makes the one before it current.
    ASSERT_TRUE(book.Delete(3));
    EXPECT_EQ(book.GetCurrentRow(), 2);
    ASSERT_TRUE(book.Delete(0));
    EXPECT_EQ(book.GetCurrentRow(), 0);
    EXPECT_EQ(book.CellText(0, CPhoneBook::kColumnPhoneNumber), "100");
    EXPECT_FALSE(book.Delete(60));
}

TEST(ModemReplyTest, TheFirstWordOfTheTableDecides)
{
    struct CCase
    {
        const char* m_pszReply;
        const char* m_pszFailure; // nullptr: connected; "-": nothing decided
    };
    // NO CARRIER also contains CARRIER, a word that means connected, so the longer reply must be
    // found first or a failed call would pass for a connection. Small letters match nothing, and a
    // partial word such as CONN leaves the dial waiting for more.
    const CCase cases[] = {
        {"\r\nCONNECT 9600\r\n", nullptr},
        {"\r\nCARRIER 9600\r\n", nullptr},
        {"\r\nNO CARRIER\r\n", "No answer."},
        {"NO ANSWER", "No answer."},
        {"\r\nBUSY\r\n", "Busy."},
        {"NO DIALTONE", "Please check the phone line. Make sure the phone line is connected."},
        {"NO DIAL TONE", "Please check the phone line. Make sure the phone line is connected."},
        {"ERROR", "Error."},
        {"BUSY then CONNECT", "Busy."},
        {"connect 9600", "-"},
        {"CONN", "-"},
    };
    for (const CCase& c : cases)
    {
        const CModemDial::CReplyRow* row = CModemDial::FindReply(c.m_pszReply);
        // The null test comes first because building a std::string from a null pointer is
        // undefined.
        if (c.m_pszFailure && std::string(c.m_pszFailure) == "-")
            EXPECT_EQ(row, nullptr) << c.m_pszReply;
        else if (!c.m_pszFailure)
            EXPECT_TRUE(row && !row->m_pszFailure) << c.m_pszReply;
        else
            EXPECT_TRUE(row && row->m_pszFailure && std::string(row->m_pszFailure) == c.m_pszFailure) << c.m_pszReply;
    }
    // Mode 0 dials by tone and the other two by pulse. The carriage return is part of the command,
    // since the modem acts only once it arrives.
    EXPECT_EQ(CModemDial::DialCommand(0, "9,5551234"), "ATDT9,5551234\r");
    EXPECT_EQ(CModemDial::DialCommand(1, "5551234"), "ATDP5551234\r");
    EXPECT_EQ(CModemDial::DialCommand(-1, "5551234"), "ATDP5551234\r") << "no choice made dials by pulse";
}

// A modem on a line that answers from a script; every command sent is kept.
class CScriptedModemLine : public IModemLine
{
public:
    // Result 0 is the one that opens the line; with another value the attempt is still recorded
    // but IsOpen() stays false.
    int Open(const CCommPortInfo& info) override
    {
        m_opened.push_back(info.m_strPortName + " " + info.m_strBaud + " " + info.m_strFrame);
        m_bOpen = m_nOpenResult == 0;
        return m_nOpenResult;
    }
    bool IsOpen() const override { return m_bOpen; }
    void SetDialTimeouts() override { ++m_nDialTimeouts; }
    // The command is kept even when the modem is set not to answer, so a test can see what was
    // tried.
    bool SendCommand(const std::string& text) override
    {
        m_sent.push_back(text);
        return m_bAnswers;
    }
    // Hands out one reply for each call and silence once the script is used up, so the number of a
    // reply in the list is the number of the tick that reads it.
    std::string Read() override
    {
        ++m_nReads;
        if (m_replies.empty())
            return {};
        std::string reply = m_replies.front();
        m_replies.erase(m_replies.begin());
        return reply;
    }
    void HangUp() override
    {
        m_bOpen = false;
        ++m_nHangUps;
    }
    void OpenRelayLink(const CCommPortInfo& info) override { m_nRelayLinkAddress = info.m_nUnitAddress; }

    int m_nOpenResult = 0;
    bool m_bOpen = false;
    bool m_bAnswers = true;
    int m_nDialTimeouts = 0;
    int m_nReads = 0;
    int m_nHangUps = 0;
    // Stays -1 until the relay link is opened, which no unit address can be mistaken for.
    int m_nRelayLinkAddress = -1;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_sent;
    std::vector<std::string> m_replies; // one per read; empty texts are silence
};

// Records only whether it runs and at what period. It calls nobody back; the tests call Tick()
// themselves and so need no real waiting.
class CRecordingTimer : public IDialTimer
{
public:
    void StartTimer(unsigned nPeriodMs) override
    {
        m_bRunning = true;
        m_nPeriod = nPeriodMs;
    }
    void StopTimer() override { m_bRunning = false; }
    bool m_bRunning = false;
    unsigned m_nPeriod = 0;
};

class ModemDialTest : public testing::Test
{
protected:
    ModemDialTest()
    {
        // The document starts with settings that differ from the request in each field, so both
        // the takeover and the restore can be seen.
        doc.m_commPort.m_strPortName = "COM7";
        doc.m_commPort.m_strBaud = "4800";
        doc.m_commPort.m_strFrame = "Odd, 7, 1";
        doc.m_commPort.m_nUnitAddress = 0x2A;
        request.m_strDialString = "5551234";
        request.m_strBaud = "9600";
        request.m_strFrame = "None, 8, 1";
        request.m_strUnitAddress = "1F";
        request.m_strPortName = "COM2";
        request.m_strInitString = "AT&D0&K0q0&S0E1V1X4";
    }

    // Checks the fields and dials; the step the dial ended with.
    CModemDial::CStep Dial()
    {
        // Check() comes first, as it validates the fields and works out the unit address. Its
        // kWaiting means that the fields are accepted, not that a call is running.
        const CModemDial::CStep check = dial.Check(request);
        EXPECT_EQ(check.m_eEnd, CModemDial::kWaiting) << check.m_strMessage;
        return dial.Dial(request);
    }
    void ExpectRecordRestored()
    {
        EXPECT_EQ(doc.m_commPort.m_strPortName, "COM7");
        EXPECT_EQ(doc.m_commPort.m_strBaud, "4800");
        EXPECT_EQ(doc.m_commPort.m_nUnitAddress, 0x2A);
    }

    CFakeTimeService time;
    CQuorelDoc doc;
    CScriptedModemLine line;
    CRecordingTimer timer;
    // Declared after the document, the line and the timer because it is built from them and has to
    // be destroyed before them.
    CModemDial dial{doc, line, timer};
    CDialRequest request;
};

TEST_F(ModemDialTest, DialInitialisesTheModemDialsAndWaitsOnTheTimer)
{
    const CModemDial::CStep step = Dial();
    EXPECT_EQ(step.m_eEnd, CModemDial::kWaiting);
    EXPECT_THAT(line.m_opened, ElementsAre("COM2 9600 None, 8, 1"));
    EXPECT_EQ(doc.m_commPort.m_nUnitAddress, 0x1F);
    EXPECT_EQ(line.m_nDialTimeouts, 1);
    EXPECT_THAT(line.m_sent, ElementsAre("AT&D0&K0q0&S0E1V1X4\r", "ATS2=43\r", "ATDT5551234\r"));
    // The fake time service records the pauses instead of sleeping, so the two pauses of 250 cost
    // the test no time.
    EXPECT_THAT(time.Pauses(), ElementsAre(250u, 250u));
    EXPECT_EQ(doc.m_strTextBuffer, "5551234");
    EXPECT_TRUE(timer.m_bRunning);
    EXPECT_EQ(timer.m_nPeriod, 525u);

    // An empty init string sends none; pulse dials with ATDP.
    line.m_sent.clear();
    // Ends the first dial before the next starts, so the second one again saves and takes over the
    // document's own settings.
    dial.Cancel();
    request.m_strInitString.clear();
    request.m_nDialMode = 1;
    Dial();
    EXPECT_THAT(line.m_sent, ElementsAre("ATS2=43\r", "ATDP5551234\r"));
}

TEST_F(ModemDialTest, RepliesAndSilenceEndTheDialWithTheirTextAndTheRecordRestored)
{
    struct CCase
    {
        std::vector<std::string> m_replies;
        int m_nTicks; // the tick that decides
        std::string m_strMessage;
    };
    // A tick reads once. Silence takes tick 1 and Busy decides on tick 2; the echo of the dial
    // command holds no word of the table, so that case needs tick 3. Undecided text and silence
    // run out on tick 161, which at the period of 525 ms is about 84.5 seconds.
    const CCase cases[] = {
        {{"", "\r\nBUSY\r\n"}, 2, "Busy."},
        {{"ATDT5551234\r", "", "\r\nNO CARRIER\r\n"}, 3, "No answer."},
        {{"no carrier"}, 161, "Connection time out."},
        {{}, 161, "Connection time out."},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_strMessage);
        // Line and dial are shared by all the cases, so the count starts again for each one.
        line.m_nHangUps = 0;
        ASSERT_EQ(Dial().m_eEnd, CModemDial::kWaiting);
        line.m_replies = c.m_replies;
        CModemDial::CStep step;
        int nTick = 0;
        // The bound of 500 ends the loop if the dial should never decide; the comparison of the
        // tick count then fails instead of the test hanging.
        while (dial.IsWaiting() && nTick < 500)
        {
            ++nTick;
            step = dial.Tick();
        }
        EXPECT_EQ(nTick, c.m_nTicks);
        EXPECT_EQ(step.m_eEnd, CModemDial::kIdle);
        EXPECT_EQ(step.m_strMessage, c.m_strMessage);
        EXPECT_TRUE(step.m_bWarning);
        EXPECT_FALSE(timer.m_bRunning);
        EXPECT_EQ(line.m_nHangUps, 1);
        EXPECT_FALSE(line.IsOpen());
        EXPECT_EQ(doc.m_model.m_bOnLine, 0);
        EXPECT_EQ(doc.m_bRemote, 0);
        ExpectRecordRestored();
    }
}

TEST_F(ModemDialTest, AConnectionOnTheLastTickStandsAndGoesOnLineRemotely)
{
    int nIdentified = 0;
    // Stands in for the identification of the relay. It checks the document from inside the call,
    // because remote and on-line must already be set when the relay is asked over the link.
    dial.m_identify = [&]
    {
        ++nIdentified;
        EXPECT_EQ(doc.m_bRemote, 1) << "identified over the modem link";
        EXPECT_EQ(doc.m_model.m_bOnLine, 1);
        CModemDial::CStep step;
        step.m_eEnd = CModemDial::kConnected;
        return step;
    };
    Dial();
    // After 160 silent reads the connection arrives on tick 161, the same tick that times out on
    // silence. The reply has to be looked at before the time limit, or this call would be lost.
    line.m_replies.assign(160, "");
    line.m_replies.push_back("\r\nCONNECT 9600\r\n");
    CModemDial::CStep step;
    for (int i = 0; i < 161; ++i)
        step = dial.Tick();
    EXPECT_EQ(step.m_eEnd, CModemDial::kConnected);
    EXPECT_EQ(nIdentified, 1);
    EXPECT_EQ(line.m_nRelayLinkAddress, 0x1F);
    EXPECT_EQ(line.m_nHangUps, 0) << "the modem link stays up";
    EXPECT_EQ(doc.m_bRemote, 1);
    // A connection keeps the dialled settings in the document; only failures and Cancel() put the
    // old ones back.
    EXPECT_EQ(doc.m_commPort.m_strPortName, "COM2");
    EXPECT_EQ(dial.Tick().m_eEnd, CModemDial::kIdle) << "no dial waits any more";
}

TEST_F(ModemDialTest, ASwitchOrAMissingRelayAfterTheConnection)
{
    request.m_bCos = 1;
    Dial();
    line.m_replies = {"CONNECT 9600"};
    // With the switch set, the call ends as kSwitch: the document is remote and the relay link is
    // open, but it is not on line yet.
    EXPECT_EQ(dial.Tick().m_eEnd, CModemDial::kSwitch);
    EXPECT_EQ(doc.m_bRemote, 1);
    // Mended: the program went on line with the call alone, before any relay behind the switch had answered.
    EXPECT_EQ(doc.m_model.m_bOnLine, 0) << "on line only once the relay behind the switch answers";
    EXPECT_EQ(line.m_nRelayLinkAddress, 0x1F) << "the call is the link";

    dial.Cancel();
    request.m_bCos = 0;
    // An identification that returns a message and not kConnected counts as a failure: the dial
    // must hang up, take back remote and on-line and restore the port record, although the modem
    // had connected.
    dial.m_identify = []
    {
        CModemDial::CStep step;
        step.m_strMessage = "Please make sure that the unit is connected.";
        return step;
    };
    // Set back so that the count covers the second dial only and not the Cancel() above.
    line.m_nHangUps = 0;
    Dial();
    line.m_replies = {"CARRIER"};
    const CModemDial::CStep step = dial.Tick();
    EXPECT_EQ(step.m_eEnd, CModemDial::kIdle);
    EXPECT_EQ(step.m_strMessage, "Please make sure that the unit is connected.");
    EXPECT_EQ(line.m_nHangUps, 1);
    EXPECT_EQ(doc.m_bRemote, 0);
    EXPECT_EQ(doc.m_model.m_bOnLine, 0);
    ExpectRecordRestored();
}

TEST_F(ModemDialTest, PortAndModemFailuresEndTheDialAtOnce)
{
    // Any result but 0 means the port did not open, so the dial ends before a command is sent and
    // the timer is not started.
    line.m_nOpenResult = 2;
    CModemDial::CStep step = Dial();
    EXPECT_EQ(step.m_strMessage, "Open CommPort Failed. Please check the CommPort settings.");
    EXPECT_FALSE(timer.m_bRunning);
    ExpectRecordRestored();

    line.m_nOpenResult = 0;
    line.m_bAnswers = false;
    step = Dial();
    EXPECT_EQ(step.m_strMessage, "Can not initialize the modem.");
    // One hang-up over both dials: the port that never opened has nothing to hang up, while the
    // opened port with a silent modem is closed again.
    EXPECT_EQ(line.m_nHangUps, 1);
    ExpectRecordRestored();

    // The port closed under a waiting dial.
    line.m_bAnswers = true;
    Dial();
    // Closes the line behind the dial's back, without HangUp(). The next Tick() must notice this
    // from IsOpen() instead of reading on until the time limit.
    line.m_bOpen = false;
    step = dial.Tick();
    EXPECT_EQ(step.m_strMessage, "CommPort Error.");
    EXPECT_FALSE(dial.IsWaiting());
    ExpectRecordRestored();
}

TEST_F(ModemDialTest, CancelHangsUpAndPutsTheRecordBack)
{
    // No dial has saved any settings yet, so this Cancel() must leave the document's record alone
    // and not overwrite it with an empty one.
    dial.Cancel();
    ExpectRecordRestored();
    EXPECT_EQ(line.m_nHangUps, 0) << "nothing was open";
    Dial();
    dial.Cancel();
    EXPECT_EQ(line.m_nHangUps, 1);
    EXPECT_FALSE(timer.m_bRunning);
    EXPECT_FALSE(dial.IsWaiting());
    ExpectRecordRestored();
}

TEST_F(ModemDialTest, FieldsAreCheckedBeforeAnythingIsOpened)
{
    struct CCase
    {
        std::string m_strUnitAddress;
        std::string m_strDialString;
        std::string m_strMessage;
        bool m_bWarning;
    };
    // A unit address of four digits is refused with an empty message, so the caller has to go by
    // the end state and not by the text. The unit address faults are warnings, the dial string
    // faults are not. A carriage return in the dial string would end the modem's command early,
    // and 128 characters is one more than the length accepted below.
    const CCase cases[] = {
        {"1000", "5551234", "", true},
        {"", "5551234", "Please enter the Unit Address.", true},
        {"G1H", "5551234", "Invalid Unit Address input at position 3.", true},
        {"1", "", "Please Select a valid Dial String", false},
        // Mended: the dial string went into the modem's command line as it stood.
        {"1", "555\rATH", CModemDial::kBadDialStringText, false},
        {"1", "555;+++", CModemDial::kBadDialStringText, false},
        {"1", std::string(128, '5'), CModemDial::kLongDialStringText, false},
    };
    for (const CCase& c : cases)
    {
        request.m_strUnitAddress = c.m_strUnitAddress;
        request.m_strDialString = c.m_strDialString;
        const CModemDial::CStep step = dial.Check(request);
        EXPECT_EQ(step.m_eEnd, CModemDial::kIdle) << c.m_strDialString;
        EXPECT_EQ(step.m_strMessage, c.m_strMessage);
        EXPECT_EQ(step.m_bWarning, c.m_bWarning);
    }
    request.m_strUnitAddress = "FFF";
    // 120 digits and seven other permitted characters make 127, the longest string that passes.
    // The address FFF is the upper limit as well and gives 4095.
    request.m_strDialString = std::string(120, '5') + "*#,-W P";
    EXPECT_EQ(dial.Check(request).m_eEnd, CModemDial::kWaiting);
    EXPECT_EQ(dial.GetUnitAddress(), 4095);
    request.m_strDialString = "9,T555 12-34!@";
    request.m_strInitString = std::string(255, 'A');
    EXPECT_EQ(dial.Check(request).m_strMessage, CModemDial::kLongInitStringText);
    // None of the checks above has touched the port: fields are refused before the line is opened.
    EXPECT_TRUE(line.m_opened.empty());
}
} // namespace
