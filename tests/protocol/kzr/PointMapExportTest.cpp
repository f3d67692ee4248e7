// KzrProtocol's point-map exports as the program calls them: its own modal progress window and message boxes,
// offscreen, against a simulated relay.

#include "protocol/common/PointMapFiles.h"
#include "protocol/common/PointMapTransfers.h"
#include "protocol/kzr/PointMapExports.h"
#include "quorel/progress/ProgressWnd.h"
#include "tests/protocol/common/PointMapFolder.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/PointMapDataSets.h"

#include "platform/SharedLibrary.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Profile.h"
#include "tests/support/BindExport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
// The progress window on the screen, or nullptr.
QWidget* ProgressWindow()
{
    // A hidden progress window may still be listed among the top-level windows, so the cancel
    // button has to be found and its window visible. The null return covers the moments before the
    // window opens and after it closes.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (QWidget* cancel = FindControl(window, CProgressWnd::kIdCancel); cancel && cancel->window()->isVisible())
            return cancel->window();
    return nullptr;
}

// Runs a check on every pass of the events that the transfer pumps between its chunks.
class CWhilePumping
{
public:
    // The check is connected without a context object, so it lives exactly as long as the timer.
    // Everything it captures by reference must outlive this object, which is why the tests put the
    // watcher in an inner block around the transfer.
    explicit CWhilePumping(std::function<void()> check)
    {
        QObject::connect(&m_timer, &QTimer::timeout, std::move(check));
        // A zero interval fires whenever the event loop runs. It needs no thread of its own, so
        // the check may touch widgets and fixture members freely.
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

// Fills bytes with i * 13 + 5 modulo 256; index 20 gives 265, stored as 9. As 13 is odd, 256
// consecutive bytes all differ, and data shifted by one 220-byte chunk starts 44 higher, so
// swapped or repeated chunks show up in a comparison.
Bytes Pattern(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 13 + 5);
    return bytes;
}

// Loads KzrProtocol, points it at the simulated relay and gives it a main window to disable.
// Members are destroyed in reverse order, so the library goes before the time service, message
// boxes and profile folder declared ahead of it.
class PointMapExportTest : public CPtyFixture, protected CPointMapFolder
{
protected:
    PointMapExportTest() : CPointMapFolder("quorel-pointmap-export-") {}

    void SetUp() override
    {
        // The base comes first because the port handle and the relay used below belong to it.
        CPtyFixture::SetUp();
        ASSERT_TRUE(m_library.Load("KzrProtocol")) << m_library.ErrorText();
        m_pGet = BIND_EXPORT(m_library, GetDNP_PointMap);
        m_pSend = BIND_EXPORT(m_library, SendDNP_PointMap);
        auto* setHandle = m_library.Function<int(int)>("SetCommPortHandle");
        auto* setAddress = m_library.Function<int(int)>("SetUnitAddress");
        ASSERT_TRUE(m_pGet && m_pSend && setHandle && setAddress);
        setHandle(m_hPort);
        setAddress(1);
        m_map = CPointMapDataSets::Install(*m_sim);

        m_main.setGeometry(100, 80, 600, 400);
        m_main.show();
        // The pointer refers to a fixture member, so TearDown has to clear it before that member
        // is destroyed.
        SetMainWindow(&m_main);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion ended SetUp early, so the setter is looked up again
        // and tested rather than assumed. The library gives up the port handle before the base is
        // torn down.
        if (auto* setHandle = m_library.Function<int(int)>("SetCommPortHandle"))
            setHandle(kInvalidPortHandle);
        SetMainWindow(nullptr);
        CPtyFixture::TearDown();
    }

    void SetRelayFile(const Bytes& bytes)
    {
        CPointMapDataSets::CFile file;
        file.m_bytes = bytes;
        file.m_strName = "relay.dnp";
        m_map->SetFile(file);
    }

    CTempProfileFolder m_profileFolder;
    CScriptedMessageBoxes m_boxes;
    CFakeTimeService m_time;
    CSharedLibrary m_library;
    decltype(&GetDNP_PointMap) m_pGet = nullptr;
    decltype(&SendDNP_PointMap) m_pSend = nullptr;
    std::shared_ptr<CPointMapDataSets> m_map;
    QWidget m_main;
};

TEST_F(PointMapExportTest, AFileGoesToTheRelayAndComesBackUnderAModalProgressWindow)
{
    const Bytes bytes = Pattern(700); // four chunks
    const std::string sent = PathOf("sent.dnp");
    Write(sent, bytes);

    std::string caption, status;
    bool mainDisabled = false;
    {
        // Each pass overwrites the captured values, so what remains after the call is the last
        // state seen while the window was open. That is how the caption can be expected to read
        // 100%.
        CWhilePumping watch(
            [&]
            {
                if (QWidget* window = ProgressWindow())
                {
                    caption = window->windowTitle().toStdString();
                    status =
                        static_cast<QLabel*>(FindControl(window, CProgressWnd::kIdStatusText))->text().toStdString();
                    // This has to be sampled during the transfer, because the main window is
                    // enabled again by the time the export returns.
                    mainDisabled = !m_main.isEnabled();
                }
            });
        ASSERT_EQ(m_pSend(sent.c_str(), "not read"), 1);
    }
    EXPECT_EQ(m_map->File().m_bytes, bytes);
    EXPECT_EQ(m_map->PropertiesTaken(), 1);
    // 700 bytes: four chunks, range 0 to 700 / 220 + 1 = 4, one step before each chunk.
    EXPECT_EQ(caption, "DNP Point Map -  [100%]");
    // Sending to the relay shows the downloading text, and the fetch further down shows the
    // uploading one: the directions are named as seen from the relay's side of a load.
    EXPECT_EQ(status, kTextDownloadingPointMap);
    EXPECT_TRUE(mainDisabled);

    const std::string received = PathOf("received.dnp");
    {
        CWhilePumping watch(
            [&]
            {
                if (QWidget* window = ProgressWindow())
                    status =
                        static_cast<QLabel*>(FindControl(window, CProgressWnd::kIdStatusText))->text().toStdString();
            });
        ASSERT_EQ(m_pGet(received.c_str()), 1);
    }
    EXPECT_EQ(Read(received), bytes);
    EXPECT_EQ(status, kTextUploadingPointMap);
    // The request list covers both transfers: four chunks and then the properties for the send,
    // the properties and then four chunks for the fetch, ten in total.
    EXPECT_EQ(m_map->Requests().size(), 4u + 1 + 1 + 4);

    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(m_main.isEnabled());
    // The window's place is kept in the library's own profile, not the program's.
    EXPECT_NE(CProfile("Norvale Quorel", "KzrProtocol").GetProfileInt("Settings", "X", -1), -1);
    EXPECT_EQ(CProfile::App().GetProfileInt("Settings", "X", -1), -1);
}

TEST_F(PointMapExportTest, CancelOrEscInTheMiddleStopsCleanly)
{
    const Bytes bytes = Pattern(1000); // five chunks
    SetRelayFile(bytes);
    const std::string received = PathOf("received.dnp");
    {
        // Cancel once the properties and two chunks have been asked for.
        CWhilePumping watch(
            [&]
            {
                QWidget* window = ProgressWindow();
                // The fetch asks for the properties first, so three requests mean two chunks. The
                // count of exactly three afterwards shows that the click takes effect before
                // another chunk is requested.
                if (window && m_map->Requests().size() >= 3)
                    static_cast<QPushButton*>(FindControl(window, CProgressWnd::kIdCancel))->click();
            });
        EXPECT_EQ(m_pGet(received.c_str()), 0);
    }
    EXPECT_EQ(m_map->Requests().size(), 3u);
    // A cancelled fetch must not leave a partial file in the folder.
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_TRUE(m_main.isEnabled());

    const std::string sent = PathOf("sent.dnp");
    Write(sent, bytes);
    {
        CWhilePumping watch(
            [&]
            {
                QWidget* window = ProgressWindow();
                // The request list still holds the three from the cancelled fetch, so five means
                // that two chunks of this send have gone out.
                if (window && m_map->Requests().size() >= 3 + 2)
                {
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    // The key event is delivered straight to the window and handled before the
                    // call returns, so the test does not depend on keyboard focus.
                    QApplication::sendEvent(window, &esc);
                }
            });
        EXPECT_EQ(m_pSend(sent.c_str(), ""), 0);
    }
    EXPECT_EQ(m_map->Requests().size(), 3u + 2);
    // A send hands over the properties after its last chunk, so one stopped after two of five
    // chunks does not get that far.
    EXPECT_EQ(m_map->PropertiesTaken(), 0);
    EXPECT_EQ(m_map->File().m_bytes, bytes) << "the relay keeps its map";
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(m_main.isEnabled());
}

TEST_F(PointMapExportTest, OversizeAndChecksumMismatchFailWithAMessageAndNoFile)
{
    const Bytes bytes = Pattern(300);
    struct Row
    {
        // Applied after the file is set, so the relay announces something that disagrees with its
        // 300 bytes. The checksum row adds one and narrows to a byte, so even 255 becomes a
        // different value, 0.
        std::function<void(CPointMapDataSets&)> m_relay;
        std::string m_strMessage;
    } rows[] = {
        // Fault mended: the relay's announced size is refused beyond the 18432-byte buffer.
        {[](CPointMapDataSets& map) { map.AnnounceSize(0xFFFF); },
         "Error in uploading DNP Point Map File: the relay announces 65535 bytes, more than 18432."},
        // Fault mended: a checksum mismatch fails the upload and writes nothing.
        {[&](CPointMapDataSets& map) { map.AnnounceChecksum(uint8_t(PointMapChecksum(bytes) + 1)); },
         kTextPointMapChecksumMismatch},
    };
    const std::string received = PathOf("received.dnp");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_strMessage);
        // A fresh data set keeps the size announced for the first row from reaching the second.
        m_map = CPointMapDataSets::Install(*m_sim);
        SetRelayFile(bytes);
        row.m_relay(*m_map);
        // A recorder per row lets each row expect exactly one box.
        CScriptedMessageBoxes boxes;
        EXPECT_EQ(m_pGet(received.c_str()), 0);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].m_strText, row.m_strMessage);
        EXPECT_EQ(boxes.Shown()[0].m_nType, unsigned(MB_OK));
        EXPECT_THAT(Names(), IsEmpty());
        EXPECT_TRUE(m_main.isEnabled());
    }
}

TEST_F(PointMapExportTest, NoPathNoTransfer)
{
    // A null path is turned down before any frame is sent, and without a message.
    EXPECT_EQ(m_pGet(nullptr), 0);
    EXPECT_EQ(m_pSend(nullptr, nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}
} // namespace
