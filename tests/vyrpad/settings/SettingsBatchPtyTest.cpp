/*
 * Runs whole upload and download batches over a pseudo-terminal and checks how the port is treated
 * as well as what the user is told. The fixture chains the sheet model, the record transfers and
 * the proxy link, and puts a watcher between the batch and the transfers. Before each page the
 * watcher counts the descriptors open on the line, so a test can tell a port held for the batch
 * from one opened per page. Messages and questions go into a list instead of dialogs.
 */
#include "vyrpad/link/ProxySettingsLink.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/SettingsTransfers.h"

#include "vyrpad/link/CommPort.h"
#include "vyrpad/link/VyrProtocolProxy.h"

#include "quorel/records/CommPortInfo.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "tests/support/FakeVyrRecordContext.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The settings sheet's batches through the plug-in's protocol proxy and the real VYR protocol library, on a
// pseudo-terminal to the simulated VYR relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;

// Counts this process's open descriptors by the targets of the links in /proc/self/fd. A link that
// cannot be read, say because its descriptor closed meanwhile, yields an empty path through the
// error_code overload and is not counted, where the other overload would throw.
int DescriptorsOn(const std::string& device)
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == device)
            ++n;
    }
    return n;
}

// The record transfers, noting before each page how many ports are open on the relay's line and which one.
class CPortWatchingTransfers : public ISettingsPageTransfers
{
public:
    CPortWatchingTransfers(ISettingsPageTransfers& transfers, const CVyrProtocolProxy& proxy,
                           std::function<int()> fnOpened)
        : m_transfers(transfers), m_proxy(proxy), m_fnOpened(std::move(fnOpened))
    {
    }
    bool DownloadToRelay(int nPage, const std::string& password, const std::string& newPassword,
                         bool bSinglePage) override
    {
        Watch();
        return m_transfers.DownloadToRelay(nPage, password, newPassword, bSinglePage);
    }
    bool UploadFromRelay(int nPage, bool bSinglePage) override
    {
        Watch();
        return m_transfers.UploadFromRelay(nPage, bSinglePage);
    }

    std::vector<int> m_anOpened;
    // A set, so five pages on one handle leave one element.
    std::set<int> m_handles;

private:
    // Runs before the page is passed on, so a port opened only inside the transfer would show as 0
    // on the first page; a 1 there means that the batch opened it beforehand.
    void Watch()
    {
        m_anOpened.push_back(m_fnOpened());
        m_handles.insert(m_proxy.GetPort().GetHandle());
    }

    ISettingsPageTransfers& m_transfers;
    const CVyrProtocolProxy& m_proxy;
    std::function<int()> m_fnOpened;
};

class SettingsBatchPtyTest : public CPtyFixture
{
protected:
    SettingsBatchPtyTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        m_blocks = CVyrBlockDataSets::Install(*m_sim);
        // Direct access: the plug-in opens the port itself.
        PortClose(m_hPort);
        m_hPort = kInvalidPortHandle;
        // Taken after the fixture's own port is closed, so descriptors that others hold on the
        // line are subtracted: with a base of 1, a count of 2 makes Opened() 1.
        m_nBase = DescriptorsOn(m_sim->SlavePath());
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        m_port.m_strFrame = "None, 8, 1";
        m_port.m_nUnitAddress = 1;
        m_proxy.SetRecordContext(&m_context);
        ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
        for (int nTab : {kTabPrimary, kTabConfiguration, kTabCounters, kTabAlarmThresholds, kTabAlternate2})
            m_model.m_anSelected[nTab] = 1;
        m_prompts.m_fnText = &LoadVyrString;
        m_prompts.m_fnShow = [this](const std::string& text) { m_shown.push_back(text); };
        // The comma expression notes the question and then answers No to it.
        m_prompts.m_fnAskYes = [this](const std::string& text) { return m_shown.push_back(text), false; };
    }
    int Opened() const { return DescriptorsOn(m_sim->SlavePath()) - m_nBase; }

    std::shared_ptr<CVyrBlockDataSets> m_blocks;
    CFakeVyrRecordContext m_context{2, 2.4f, "831V0402-61110"};
    CCommPortInfo m_port;
    CVyrProtocolProxy m_proxy;
    int m_nBase = 0;
    // The order of declaration matters from here on: the model takes the context and the outputs,
    // the link the proxy, the transfers the model's records and the link, and the watcher the
    // transfers.
    CVyrPgmOutputs m_outputs;
    CSettingsSheetModel m_model{m_context, m_outputs};
    CProxySettingsLink m_link{m_proxy};
    CSettingsRecordTransfers m_transfers{m_model.Records(), m_link};
    CPortWatchingTransfers m_watch{m_transfers, m_proxy, [this] { return Opened(); }};
    CTransferPrompts m_prompts;
    std::vector<std::string> m_shown;
};

TEST_F(SettingsBatchPtyTest, AnUploadBatchOpensThePortOnceForEveryPage)
{
    ASSERT_EQ(Opened(), 0);
    RunBatchUpload(m_model, m_watch, m_link, m_prompts);
    EXPECT_THAT(m_shown, ElementsAre("Upload from the relay was successful."));
    EXPECT_THAT(m_watch.m_anOpened, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(m_watch.m_handles.size(), 1u) << "one open port for the whole batch";
    EXPECT_EQ(Opened(), 0) << "released afterwards";
    for (int nTab : {kTabPrimary, kTabConfiguration, kTabCounters, kTabAlarmThresholds, kTabAlternate2})
        EXPECT_EQ(m_model.GetPageState(nTab), kStateFromRelay) << nTab;
}

TEST_F(SettingsBatchPtyTest, ADownloadBatchWithTheRelaysPasswordIsTakenWhole)
{
    m_sim->SetPassword("ABCD");
    RunBatchDownload(m_model, m_watch, m_link, m_prompts, "ABCD", {});
    EXPECT_THAT(m_shown, ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_watch.m_handles.size(), 1u);
    EXPECT_EQ(Opened(), 0);
}

TEST_F(SettingsBatchPtyTest, AWrongPasswordFailsThePageAndNoEndsTheBatch)
{
    m_sim->SetPassword("ABCD");
    RunBatchDownload(m_model, m_watch, m_link, m_prompts, "WXYZ", {});
    // The first ticked page fails, the question gets No, and the summary closes the batch, so one
    // of the five pages was tried.
    EXPECT_THAT(m_shown, ElementsAre("Failed to Download the Primary Settings!",
                                     "Check Password or Communication ERROR.\nWant to Continue?", "Download Failed!"));
    EXPECT_EQ(m_watch.m_anOpened.size(), 1u) << "nothing sent after No";
    EXPECT_EQ(Opened(), 0);
}
} // namespace
